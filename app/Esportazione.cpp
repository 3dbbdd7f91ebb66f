// The export of a drawing as a PNG or SVG picture.
#include "app/Esportazione.h"

#include <QImage>
#include <QSaveFile>
#include <QSvgGenerator>

#include "app/QtCanvas.h"

void DisegnaPerEsportazione(const Piani& piani, Canvas& canvas) {
  canvas.ImpostaPennello(colori::Bianco);
  canvas.RiempiRettangolo(canvas.RettangoloClip());
  canvas.PennelloVuoto();
  const auto& lista = piani.ListaPiani();
  for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
    if (lista[i]->Visibile() || i == piani.Corrente()) lista[i]->DisegnaElementi(canvas, false);
  }
}

QImage ImmagineDelDisegno(const Piani& piani, QSize dimensione) {
  dimensione = dimensione.expandedTo(QSize(1, 1));
  QImage immagine(dimensione, QImage::Format_RGB32);
  immagine.fill(Qt::white);
  {
    QtCanvas canvas(&immagine, Riquadro{0, 0, dimensione.width(), dimensione.height()});
    DisegnaPerEsportazione(piani, canvas);
  }
  return immagine;
}

bool EsportaPNG(const Piani& piani, QSize dimensione, const QString& nomeFile) {
  QSaveFile file(nomeFile);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!ImmagineDelDisegno(piani, dimensione).save(&file, "PNG")) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool EsportaSVG(const Piani& piani, QSize dimensione, const QString& nomeFile) {
  dimensione = dimensione.expandedTo(QSize(1, 1));
  QSaveFile file(nomeFile);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(dimensione);
    svg.setViewBox(QRect(QPoint(0, 0), dimensione));
    svg.setTitle(QStringLiteral("Quila Sketch Editor"));
    QtCanvas canvas(&svg, Riquadro{0, 0, dimensione.width(), dimensione.height()});
    DisegnaPerEsportazione(piani, canvas);
  }
  return file.commit();
}
