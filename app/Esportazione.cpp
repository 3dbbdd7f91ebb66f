// The export of a drawing as a PNG, SVG or PDF picture. The elements are recorded once
// into a QPicture through the canvas; its bounds give the exported area, and it is played
// back onto each kind of file, moved so that the area begins at the file's origin.
#include "app/Esportazione.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>

#include "app/QtCanvas.h"

namespace {

struct Figura {
  QPicture figura;
  QRect area;  // what it covers, plus the margin
};

// The elements of the visible planes; a hidden plane is left out even when current.
Figura Registra(const Piani& piani) {
  Figura f;
  QRect disegnata;
  {
    QtCanvas canvas(&f.figura, Riquadro{0, 0, 0, 0});
    canvas.PennelloVuoto();
    for (const auto& piano : piani.ListaPiani()) {
      if (piano->Visibile()) piano->DisegnaElementi(canvas, false);
    }
    // The area drawn holds each line with its pen's width.
    disegnata = canvas.PrendiAreaModificata();
  }
  if (disegnata.isEmpty())
    f.area = QRect(0, 0, 2 * MargineEsportazione, 2 * MargineEsportazione);
  else
    f.area = disegnata.adjusted(-MargineEsportazione, -MargineEsportazione, MargineEsportazione,
                                MargineEsportazione);
  return f;
}

// Plays the picture so that the area's top left corner lands at the device's origin,
// on the background asked for, scala device pixels a drawing pixel.
void Riproduci(QPaintDevice& dispositivo, const QPicture& figura, QRect area, double scala,
               bool trasparente) {
  QPainter pittore(&dispositivo);
  if (!trasparente)
    pittore.fillRect(QRectF(0, 0, area.width() * scala, area.height() * scala), Qt::white);
  pittore.scale(scala, scala);
  pittore.translate(-area.left(), -area.top());
  pittore.drawPicture(0, 0, figura);
}

int ScalaPNG(const OpzioniEsportazione& opzioni) { return std::clamp(opzioni.scala, 1, 4); }

template <typename Scrittura>
bool ScriviAttraverso(const QString& nomeFile, Scrittura scrittura) {
  QSaveFile file(nomeFile);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!scrittura(file)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

QRect AreaEsportata(const Piani& piani) { return Registra(piani).area; }

QImage ImmagineDelDisegno(const Piani& piani, const OpzioniEsportazione& opzioni) {
  const Figura registrata = Registra(piani);
  const QPicture& figura = registrata.figura;
  const QRect area = registrata.area;
  const int scala = ScalaPNG(opzioni);
  const long long larghezza = (static_cast<long long>(area.right()) - area.left() + 1) * scala;
  const long long altezza = (static_cast<long long>(area.bottom()) - area.top() + 1) * scala;
  if (larghezza <= 0 || altezza <= 0 || larghezza > PixelMassimiPNG / altezza) return QImage();
  QImage immagine(area.size() * scala, QImage::Format_ARGB32_Premultiplied);
  immagine.fill(Qt::transparent);
  Riproduci(immagine, figura, area, scala, opzioni.sfondoTrasparente);
  if (!opzioni.sfondoTrasparente) return immagine.convertToFormat(QImage::Format_RGB32);
  return immagine;
}

bool EsportaPNG(const Piani& piani, const QString& nomeFile, const OpzioniEsportazione& opzioni) {
  const QImage immagine = ImmagineDelDisegno(piani, opzioni);
  if (immagine.isNull()) return false;
  // The real size rides along as the picture's resolution.
  QImage conRisoluzione = immagine;
  const int puntiPerMetro = static_cast<int>(PuntiPerPollice * ScalaPNG(opzioni) / 0.0254 + 0.5);
  conRisoluzione.setDotsPerMeterX(puntiPerMetro);
  conRisoluzione.setDotsPerMeterY(puntiPerMetro);
  return ScriviAttraverso(nomeFile,
                          [&](QSaveFile& file) { return conRisoluzione.save(&file, "PNG"); });
}

bool EsportaSVG(const Piani& piani, const QString& nomeFile, const OpzioniEsportazione& opzioni) {
  const Figura registrata = Registra(piani);
  const QPicture& figura = registrata.figura;
  const QRect area = registrata.area;
  return ScriviAttraverso(nomeFile, [&](QSaveFile& file) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    // At 96 dpi the width and height in millimetres are the drawing's real size.
    svg.setResolution(PuntiPerPollice);
    svg.setSize(area.size());
    svg.setViewBox(QRect(QPoint(0, 0), area.size()));
    svg.setTitle(QStringLiteral("Quila Sketch Editor"));
    Riproduci(svg, figura, area, 1.0, opzioni.sfondoTrasparente);
    return true;
  });
}

bool EsportaPDF(const Piani& piani, const QString& nomeFile, const OpzioniEsportazione& opzioni) {
  const Figura registrata = Registra(piani);
  const QPicture& figura = registrata.figura;
  const QRect area = registrata.area;
  return ScriviAttraverso(nomeFile, [&](QSaveFile& file) {
    QPdfWriter pdf(&file);
    pdf.setResolution(PuntiPerPollice);
    pdf.setTitle(QStringLiteral("Quila Sketch Editor"));
    pdf.setCreator(QStringLiteral("Quila Sketch Editor"));
    // One page of the drawing's size at 96 dpi, without margins.
    const QSizeF punti(area.width() * 72.0 / PuntiPerPollice,
                       area.height() * 72.0 / PuntiPerPollice);
    pdf.setPageLayout(
        QPageLayout(QPageSize(punti, QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    Riproduci(pdf, figura, area, 1.0, opzioni.sfondoTrasparente);
    return true;
  });
}
