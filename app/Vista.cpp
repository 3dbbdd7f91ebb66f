// The view: zoom, scrolling and the painting of the drawing.
#include "app/Vista.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/AreaDisegno.h"
#include "app/Documento.h"
#include "model/Penna.h"

namespace {

// The zoom ladder of the zoom-in and zoom-out steps.
constexpr std::array<double, 17> Gradini{0.1, 0.25, 0.5, 0.75, 1.0,  1.5,  2.0,  2.5, 3.0,
                                         4.0, 6.0,  8.0, 12.0, 16.0, 20.0, 24.0, 32.0};

// The colour and size of the handles at the corners of a selected element's box.
constexpr Colore ColoreManiglia{255, 128, 0};
constexpr double LatoManiglia = 5.0;  // screen pixels

// Above this zoom the repaint leaves out the elements outside the area shown, with a margin
// of screen pixels for the widest pen (8) and the handles.
constexpr double SogliaScarto = 1.5;
constexpr double MargineScarto = 16.0;

// Screen pixels the scroll range reaches beyond the drawing.
constexpr int Margine = 40;

// Draws through another canvas with one pen whatever the element asks for: a selected
// element in the colour of the selection, with its own line type.
class TelaSelezione : public Canvas {
 public:
  TelaSelezione(Canvas& base_, Colore colore_) : base(base_), colore(colore_) {}
  void ImpostaPenna(const Penna& p) override {
    Penna forzata = p;
    forzata.colore = colore;
    forzata.larghezza = std::max(1, p.larghezza);
    base.ImpostaPenna(forzata);
  }
  void ImpostaColorePenna(Colore) override { base.ImpostaColorePenna(colore); }
  Penna PennaAttuale() const override { return base.PennaAttuale(); }
  void ImpostaPennello(Colore c) override { base.ImpostaPennello(c); }
  void PennelloVuoto() override { base.PennelloVuoto(); }
  void MuoviA(int x, int y) override { base.MuoviA(x, y); }
  void LineaA(int x, int y) override { base.LineaA(x, y); }
  void RiempiRettangolo(const Riquadro& r) override { base.RiempiRettangolo(r); }
  void DisegnaRettangolo(const Riquadro& r) override { base.DisegnaRettangolo(r); }
  void Ellisse(int x1, int y1, int x2, int y2) override { base.Ellisse(x1, y1, x2, y2); }
  void DisegnaArco(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    base.DisegnaArco(x1, y1, x2, y2, x3, y3, x4, y4);
  }
  Riquadro RettangoloClip() const override { return base.RettangoloClip(); }

 private:
  Canvas& base;
  Colore colore;
};

}  // namespace

TVista::TVista(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Vista"));
  superficie = new TPaintBox(this);
  barraH = new QScrollBar(Qt::Horizontal, this);
  barraH->setObjectName(QStringLiteral("BarraOrizzontale"));
  barraV = new QScrollBar(Qt::Vertical, this);
  barraV->setObjectName(QStringLiteral("BarraVerticale"));
  auto* griglia = new QGridLayout(this);
  griglia->setContentsMargins(0, 0, 0, 0);
  griglia->setSpacing(0);
  griglia->addWidget(superficie, 0, 0);
  griglia->addWidget(barraV, 0, 1);
  griglia->addWidget(barraH, 1, 0);
  barraH->hide();
  barraV->hide();
  connect(barraH, &QScrollBar::valueChanged, this, &TVista::BarraMossa);
  connect(barraV, &QScrollBar::valueChanged, this, &TVista::BarraMossa);
}

Coord TVista::ADisegno(QPoint schermo) const {
  // At 100% with a whole-pixel origin this is the surface pixel itself.
  const long double x = std::floor(static_cast<long double>(schermo.x()) / zoom + origine.x());
  const long double y = std::floor(static_cast<long double>(schermo.y()) / zoom + origine.y());
  const auto limita = [](long double v) {
    return static_cast<int>(std::clamp<long double>(v, INT32_MIN, INT32_MAX));
  };
  return {limita(x), limita(y)};
}

QPointF TVista::ASchermo(QPointF disegno) const { return (disegno - origine) * zoom; }

Riquadro TVista::AreaVisibile() const {
  const QSize s = superficie->size();
  const auto giu = [](double v) { return static_cast<int>(std::floor(v)); };
  const auto su = [](double v) { return static_cast<int>(std::ceil(v)); };
  return {giu(origine.x()), giu(origine.y()), su(origine.x() + s.width() / zoom),
          su(origine.y() + s.height() / zoom)};
}

void TVista::ImpostaZoom(double fattore, QPoint perno) {
  fattore = std::clamp(fattore, ZoomMinimo, ZoomMassimo);
  const QPointF fermo = QPointF(perno) / zoom + origine;
  zoom = fattore;
  // The scroll position is a whole number of screen pixels.
  const QPointF alto = (fermo - QPointF(perno) / zoom) * zoom;
  origine = QPointF(std::round(alto.x()), std::round(alto.y())) / zoom;
  ApplicaAllaSuperficie();
}

void TVista::ImpostaZoom(double fattore) { ImpostaZoom(fattore, QPoint(0, 0)); }

void TVista::ZoomAvanti(QPoint perno) {
  for (double g : Gradini) {
    if (g > zoom * 1.0001) {
      ImpostaZoom(g, perno);
      return;
    }
  }
}

void TVista::ZoomIndietro(QPoint perno) {
  for (auto g = Gradini.rbegin(); g != Gradini.rend(); ++g) {
    if (*g < zoom / 1.0001) {
      ImpostaZoom(*g, perno);
      return;
    }
  }
}

void TVista::Adatta(const Riquadro& disegno) {
  const QSize s = superficie->size();
  const double larghezza = std::max(1, disegno.right - disegno.left);
  const double altezza = std::max(1, disegno.bottom - disegno.top);
  // A little room around the drawing.
  const double fattore = std::clamp(0.95 * std::min(s.width() / larghezza, s.height() / altezza),
                                    ZoomMinimo, ZoomMassimo);
  zoom = fattore;
  const QPointF centro((disegno.left + disegno.right) / 2.0, (disegno.top + disegno.bottom) / 2.0);
  const QPointF alto = (centro - QPointF(s.width(), s.height()) / (2 * zoom)) * zoom;
  origine = QPointF(std::round(alto.x()), std::round(alto.y())) / zoom;
  ApplicaAllaSuperficie();
}

void TVista::Riparti() {
  zoom = 1.0;
  origine = QPointF(0, 0);
  ApplicaAllaSuperficie();
}

void TVista::Scorri(QPoint pixel) {
  origine += QPointF(pixel) / zoom;
  const QPointF alto = origine * zoom;
  origine = QPointF(std::round(alto.x()), std::round(alto.y())) / zoom;
  ApplicaAllaSuperficie();
}

bool TVista::Scorrevole() const { return barraH->isVisible() || barraV->isVisible(); }

void TVista::ImpostaAntialias(bool attivo) {
  if (attivo == antialias) return;
  antialias = attivo;
  ApplicaAllaSuperficie();
}

void TVista::ImpostaEstensione(const Riquadro& contenuto) {
  if (contenuto == estensione) return;
  estensione = contenuto;
  AggiornaBarre();
}

void TVista::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  AggiornaBarre();
}

// The scroll range holds the drawing and the area shown now, so that showing the bars never
// moves the view.
void TVista::AggiornaBarre() {
  if (aggiornando) return;
  aggiornando = true;
  const QSize s = superficie->size();
  const double sinistra = origine.x() * zoom, alto = origine.y() * zoom;
  const bool vuoto = estensione.right <= estensione.left || estensione.bottom <= estensione.top;
  const double xMin = vuoto ? sinistra : std::min(sinistra, estensione.left * zoom - Margine);
  const double yMin = vuoto ? alto : std::min(alto, estensione.top * zoom - Margine);
  const double xMax =
      vuoto ? sinistra : std::max(sinistra, estensione.right * zoom + Margine - s.width());
  const double yMax =
      vuoto ? alto : std::max(alto, estensione.bottom * zoom + Margine - s.height());
  const auto imposta = [](QScrollBar* barra, double minimo, double massimo, double valore,
                          int pagina) {
    const QSignalBlocker blocco(barra);
    barra->setRange(static_cast<int>(std::floor(minimo)), static_cast<int>(std::ceil(massimo)));
    barra->setPageStep(std::max(1, pagina));
    barra->setSingleStep(20);
    barra->setValue(static_cast<int>(std::round(valore)));
    barra->setVisible(barra->maximum() > barra->minimum());
  };
  imposta(barraH, xMin, xMax, sinistra, s.width());
  imposta(barraV, yMin, yMax, alto, s.height());
  aggiornando = false;
}

void TVista::BarraMossa() {
  if (aggiornando) return;
  origine = QPointF(barraH->isVisible() ? barraH->value() : origine.x() * zoom,
                    barraV->isVisible() ? barraV->value() : origine.y() * zoom) /
            zoom;
  ApplicaAllaSuperficie();
}

void TVista::ApplicaAllaSuperficie() {
  AggiornaBarre();
  superficie->ImpostaVista(VistaTela{zoom, origine, antialias}, AreaVisibile());
  emit VistaCambiata();
}

void TVista::Ridisegna(const TDocumento& doc, const std::optional<Riquadro>& fascia) {
  fondo.reset();
  superficie->ImpostaVista(VistaTela{zoom, origine, antialias}, AreaVisibile());
  DisegnaDisegno(doc, false);
  DisegnaSelezione(doc, fascia);
  superficie->MostraModifiche();
}

void TVista::IniziaTrascinamento(const TDocumento& doc) {
  vistaFondo = VistaTela{zoom, origine, antialias};
  superficie->ImpostaVista(vistaFondo, AreaVisibile());
  DisegnaDisegno(doc, true);
  superficie->Tela().Scarica();
  fondo = superficie->Immagine().copy();
  DisegnaSelezione(doc, std::nullopt);
  superficie->MostraModifiche();
}

void TVista::RidisegnaTrascinamento(const TDocumento& doc) {
  const VistaTela ora{zoom, origine, antialias};
  if (!fondo || !(ora == vistaFondo) || fondo->size() != superficie->Immagine().size()) {
    IniziaTrascinamento(doc);
    return;
  }
  superficie->ImpostaVista(ora, AreaVisibile());
  superficie->Tela().CopiaSfondo(*fondo);
  DisegnaSelezione(doc, std::nullopt);
  superficie->MostraModifiche();
}

// The repaint: the pen green and the brush white, the area filled, the current plane's
// strokes, then the elements of the visible planes and of the current one, a later plane
// over an earlier one and the current plane highlighted.
void TVista::DisegnaDisegno(const TDocumento& doc, bool senzaSelezione) {
  QtCanvas& tela = superficie->Tela();
  const Piani& piani = doc.PianiDisegno();
  tela.ImpostaColorePenna(colori::Verde);
  tela.ImpostaPennello(colori::Bianco);
  tela.RiempiRettangolo(tela.RettangoloClip());
  if (const PianoLavoro* piano = piani.PianoCorrente()) {
    if (const std::vector<Tratto>* tratti = piano->Schizzo().TrattiDaDisegnare()) {
      for (const Tratto& tratto : *tratti) {
        if (tratto.empty()) continue;
        tela.MuoviA(tratto.front().x, tratto.front().y);
        for (std::size_t i = 1; i < tratto.size(); ++i) tela.LineaA(tratto[i].x, tratto[i].y);
      }
    }
  }
  // Zoomed in, the area shown is a small part of the drawing: elements whose box lies
  // wholly outside it (widened by the widest pen) are not drawn, which changes no pixel.
  // At 100% and below nearly everything is shown and the boxes would cost more than they
  // save.
  const bool scarta = zoom > SogliaScarto;
  if ((!senzaSelezione || doc.Selezione().empty()) && !scarta) {
    piani.DisegnaTutti(tela);
    return;
  }
  const Riquadro clip = tela.RettangoloClip();
  const int bordo = static_cast<int>(std::ceil(DaSchermo(MargineScarto))) + 1;
  const Riquadro area{clip.left - bordo, clip.top - bordo, clip.right + bordo, clip.bottom + bordo};
  for (int i = 0; i < piani.NumeroPiani(); ++i) {
    const PianoLavoro& piano = *piani.ListaPiani()[static_cast<std::size_t>(i)];
    const bool corrente = i == piani.Corrente();
    if (!piano.Visibile() && !corrente) continue;
    for (std::size_t k = 0; k < piano.Elementi().size(); ++k) {
      const Elemento& e = *piano.Elementi()[k];
      if (senzaSelezione && corrente && doc.Selezionato(static_cast<int>(k))) continue;
      if (scarta && !Sovrapposti(e.Ingombro(), area)) continue;
      e.Disegna(tela, corrente);
    }
  }
}

void TVista::DisegnaSelezione(const TDocumento& doc, const std::optional<Riquadro>& fascia) {
  QtCanvas& tela = superficie->Tela();
  const PianoLavoro* piano = doc.PianiDisegno().PianoCorrente();
  if ((!piano || doc.Selezione().empty()) && !fascia) return;
  // The selection's marks: drawn over the elements in a pen of their own, and the pen of
  // the drawing put back afterwards.
  const Penna pennaDisegno = tela.PennaAttuale();
  Penna segno;
  segno.colore = ColoreManiglia;
  const int mezzo = std::max(1, static_cast<int>(std::lround(DaSchermo(LatoManiglia) / 2)));
  if (piano) {
    for (int i : doc.Selezione()) {
      if (i >= static_cast<int>(piano->Elementi().size())) break;
      const Elemento& e = *piano->Elementi()[static_cast<std::size_t>(i)];
      TelaSelezione evidenziata(tela, ColoreManiglia);
      e.Disegna(evidenziata, false);
      const Riquadro r = e.Ingombro();
      tela.ImpostaPenna(segno);
      tela.ImpostaPennello(ColoreManiglia);
      for (const Coord c : {Coord{r.left, r.top}, Coord{r.right - 1, r.top},
                            Coord{r.left, r.bottom - 1}, Coord{r.right - 1, r.bottom - 1}})
        tela.RiempiRettangolo({c.x - mezzo, c.y - mezzo, c.x + mezzo + 1, c.y + mezzo + 1});
    }
  }
  if (fascia) {
    Penna tratteggio = segno;
    tratteggio.stile = StilePenna::Punto;
    tela.ImpostaPenna(tratteggio);
    tela.PennelloVuoto();
    tela.DisegnaRettangolo(*fascia);
  }
  tela.ImpostaPenna(pennaDisegno);
  tela.ImpostaPennello(colori::Bianco);
}
