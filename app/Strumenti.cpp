// The pencil, the eraser and the selection tool.
#include "app/Strumenti.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/AreaDisegno.h"
#include "app/Comandi.h"
#include "app/Documento.h"
#include "app/Vista.h"
#include "dialogs/Dialoghi.h"
#include "model/Aggancio.h"
#include "model/Penna.h"

namespace {

// Coordinates far outside the surface must not overflow the square's sides.
int Limitato(std::int64_t v) {
  // The clamp comes before the narrowing: the largest int plus 15 stays the largest int instead of
  // turning negative.
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The eraser square around (x, y) with half side h.
Riquadro QuadratoGomma(int x, int y, int h) {
  // Each coordinate is widened before the sum, otherwise it would overflow before Limitato sees
  // it. Around (100, 50) with h = 15 the square is 85, 35, 115, 65.
  return {Limitato(std::int64_t{x} - h), Limitato(std::int64_t{y} - h),
          Limitato(std::int64_t{x} + h), Limitato(std::int64_t{y} + h)};
}

}  // namespace

// ---- pencil

void StrumentoMatita::Premi(Coord p, Qt::KeyboardModifiers) {
  PianoLavoro* corrente = doc.PianiDisegno().PianoCorrente();
  if (!corrente) return;
  trascinando = true;
  // Registra finds the sketch by this index and not by whichever plane is current at that moment.
  piano = doc.PianiDisegno().Corrente();
  // Copied before NuovoTratto touches the sketch: this is the state before the stroke that the
  // command receives.
  prima = corrente->Schizzo();
  schizzo& s = corrente->Schizzo();
  s.NuovoTratto();
  s.AggiungiPunto(p.x, p.y);
  QtCanvas& tela = vista.Superficie()->Tela();
  tela.ImpostaPenna(PennaCorrente());
  tela.MuoviA(p.x, p.y);
  vista.Superficie()->MostraModifiche();
}

void StrumentoMatita::Muovi(Coord p) {
  if (!trascinando) return;
  PianoLavoro* corrente = doc.PianiDisegno().PianoCorrente();
  if (!corrente) return;
  corrente->Schizzo().AggiungiPunto(p.x, p.y);
  vista.Superficie()->Tela().LineaA(p.x, p.y);
  vista.Superficie()->MostraModifiche();
}

void StrumentoMatita::Rilascia(Coord p) {
  if (!trascinando) return;
  trascinando = false;
  if (PianoLavoro* corrente = doc.PianiDisegno().PianoCorrente())
    corrente->Schizzo().AggiungiPunto(p.x, p.y);
  // After the last point is in, because Registra copies the sketch as it stands.
  Registra();
}

void StrumentoMatita::Registra() {
  const PianoLavoro* disegnato = doc.PianiDisegno().Piano(piano);
  if (!disegnato) return;
  doc.Esegui(new ComandoSchizzo(doc, QCoreApplication::translate("Strumenti", "Tratto"), piano,
                                std::move(prima), disegnato->Schizzo()));
  // The move above emptied it. Taking the sketch again lets a drag that goes on after a recording
  // in its middle put only its later part in the next command.
  prima = disegnato->Schizzo();
}

void StrumentoMatita::Riprendi(QPoint puntatore) {
  if (!trascinando) return;
  if (const PianoLavoro* corrente = doc.PianiDisegno().PianoCorrente()) {
    // Plane and starting sketch are taken again together, so that the next command compares the
    // sketch with what the current plane holds now and not with the state at the press.
    piano = doc.PianiDisegno().Corrente();
    prima = corrente->Schizzo();
  }
  Prosegui(puntatore);
}

void StrumentoMatita::Prosegui(QPoint puntatore) {
  if (!trascinando) return;
  // The drag goes on from the pointer in the pencil's pen, not from wherever the repaint
  // left the canvas.
  QtCanvas& tela = vista.Superficie()->Tela();
  tela.ImpostaPenna(PennaCorrente());
  tela.MuoviA(puntatore.x(), puntatore.y());
}

// ---- eraser

// The new eraser square wipes the screen white, is outlined in black and is remembered, so
// that the next move can wipe its outline again.
void StrumentoGomma::MostraQuadrato(int x, int y) {
  QtCanvas& tela = vista.Superficie()->Tela();
  const Riquadro quadrato = QuadratoGomma(x, y, mezzoLato);
  tela.ImpostaPennello(colori::Bianco);
  tela.RiempiRettangolo(quadrato);
  tela.ImpostaColorePenna(colori::Nero);
  tela.DisegnaRettangolo(quadrato);
  ultimoQuadrato = quadrato;
}

void StrumentoGomma::Premi(Coord p, Qt::KeyboardModifiers) {
  const PianoLavoro* corrente = doc.PianiDisegno().PianoCorrente();
  if (!corrente) return;
  trascinando = true;
  // The sketch stays whole during the drag, which only gathers the path and paints over the
  // screen; the cut comes in Rilascia.
  prima = corrente->Schizzo();
  traccia.AggiungiPunto(p.x, p.y);
  MostraQuadrato(p.x, p.y);
  vista.Superficie()->MostraModifiche();
}

void StrumentoGomma::Muovi(Coord p) {
  if (!trascinando) return;
  traccia.AggiungiPunto(p.x, p.y);
  // The old square goes first: wiped after the new one, it would erase the new outline wherever
  // the two overlap.
  vista.Superficie()->Tela().RiempiRettangolo(ultimoQuadrato);  // with the brush as it is
  MostraQuadrato(p.x, p.y);
  vista.Superficie()->MostraModifiche();
}

void StrumentoGomma::Rilascia(Coord p) {
  if (!trascinando) return;
  QtCanvas& tela = vista.Superficie()->Tela();
  // Added before the cut, so that the path reaches the point of release.
  traccia.AggiungiPunto(p.x, p.y);
  tela.RiempiRettangolo(ultimoQuadrato);
  tela.ImpostaPennello(colori::Bianco);
  tela.RiempiRettangolo(QuadratoGomma(p.x, p.y, mezzoLato));
  Piani& piani = doc.PianiDisegno();
  const bool riuscita = piani.CancellaConGomma(traccia, mezzoLato);
  // Path and drag are closed before the notice of a failure, so the next press starts from an
  // empty path whatever the result.
  traccia.Svuota();
  trascinando = false;
  if (!riuscita) {
    QWidget* finestra = vista.Superficie()->window();
    DialoghiCorrenti().Avviso(finestra, finestra->windowTitle(),
                              QObject::tr("Memoria insufficiente: i tratti restano come erano."));
  }
  const PianoLavoro* corrente = piani.PianoCorrente();
  // An erasure that cut nothing changes nothing.
  if (corrente && corrente->Schizzo().Tratti() != prima.Tratti())
    doc.Esegui(new ComandoSchizzo(doc, QCoreApplication::translate("Strumenti", "Gomma"),
                                  piani.Corrente(), std::move(prima), corrente->Schizzo()));
  doc.Avvisa();
}

// ---- selection

std::optional<int> StrumentoSelezione::ElementoSotto(Coord p) const {
  const PianoLavoro* piano = doc.PianiDisegno().PianoCorrente();
  if (!piano) return std::nullopt;
  // Converted from screen pixels, so that the reach around the pointer looks the same at any zoom.
  const double tolleranza = vista.DaSchermo(Tolleranza);
  const auto& elementi = piano->Elementi();
  // Backwards, because later elements are painted over earlier ones and the first hit must be the
  // topmost. The signed index lets the loop end below 0, and an empty plane skips it.
  for (int i = static_cast<int>(elementi.size()) - 1; i >= 0; --i)
    if (elementi[static_cast<std::size_t>(i)]->Colpito(p, tolleranza)) return i;
  return std::nullopt;
}

void StrumentoSelezione::Premi(Coord p, Qt::KeyboardModifiers modificatori) {
  const PianoLavoro* piano = doc.PianiDisegno().PianoCorrente();
  if (!piano) return;
  trascinando = true;
  aggiungi = modificatori.testFlag(Qt::ShiftModifier);
  inizio = p;
  applicato = {0, 0};
  const std::optional<int> sotto = ElementoSotto(p);
  if (!sotto) {
    // With Shift the selection is kept, for Rilascia to add the band's elements to it.
    if (!aggiungi) doc.SvuotaSelezione();
    gesto = Gesto::Fascia;
    // The right and bottom sides lie one past the last point, so a band of a single point is one
    // unit wide.
    fascia = Riquadro{p.x, p.y, p.x + 1, p.y + 1};
    vista.Ridisegna(doc, fascia);
    return;
  }
  // With elements 2 and 5 selected, Shift on 5 leaves 2 alone, a plain press on 5 keeps both so
  // that they can be dragged together, and a plain press on 7 selects only 7.
  std::vector<int> selezione = doc.Selezione();
  if (aggiungi) {
    if (doc.Selezionato(*sotto))
      std::erase(selezione, *sotto);
    else
      selezione.push_back(*sotto);
  } else if (!doc.Selezionato(*sotto)) {
    selezione = {*sotto};
  }
  doc.ImpostaSelezione(selezione);
  // Shift may have removed the last selected element, which leaves nothing to drag.
  gesto = doc.Selezione().empty() ? Gesto::Nessuno : Gesto::Sposta;
  mossi = doc.Selezione();
  // Copied before anything moves, in the order of mossi: the two lists go to the command together
  // and must match item by item.
  prima = CopieDi(*piano, mossi);
  if (gesto == Gesto::Sposta)
    vista.IniziaTrascinamento(doc);
  else
    vista.Ridisegna(doc);
}

void StrumentoSelezione::Trasla(Coord delta) {
  PianoLavoro* piano = doc.PianiDisegno().PianoCorrente();
  if (!piano || (delta.x == applicato.x && delta.y == applicato.y)) return;
  // delta is the whole displacement since the press, and only what is still lacking is applied.
  // After (5, 0), a call with (8, 2) moves the elements by (3, 2), so repeating a call does no
  // harm.
  const int dx = delta.x - applicato.x, dy = delta.y - applicato.y;
  for (int i : mossi) piano->Elementi()[static_cast<std::size_t>(i)]->Trasla(dx, dy);
  applicato = delta;
}

void StrumentoSelezione::Muovi(Coord p) {
  if (!trascinando) return;
  switch (gesto) {
    case Gesto::Nessuno:
      return;
    case Gesto::Sposta:
      Trasla({p.x - inizio.x, p.y - inizio.y});
      vista.RidisegnaTrascinamento(doc);
      return;
    case Gesto::Fascia:
      // Sorted, so that the band can be dragged in any direction: from (10, 10) to (4, 20) it is
      // 4, 10, 11, 21.
      fascia = Riquadro{std::min(inizio.x, p.x), std::min(inizio.y, p.y),
                        std::max(inizio.x, p.x) + 1, std::max(inizio.y, p.y) + 1};
      vista.Ridisegna(doc, fascia);
      return;
  }
}

void StrumentoSelezione::Rilascia(Coord p) {
  if (!trascinando) return;
  trascinando = false;
  PianoLavoro* piano = doc.PianiDisegno().PianoCorrente();
  const Gesto fatto = gesto;
  // Reset before the early return, so that no gesture outlives its drag even when there is no
  // current plane.
  gesto = Gesto::Nessuno;
  if (!piano) return;
  switch (fatto) {
    case Gesto::Nessuno:
      return;
    case Gesto::Sposta: {
      vista.FineTrascinamento();
      // The release may lie beyond the last move received.
      Trasla({p.x - inizio.x, p.y - inizio.y});
      // Only after a real movement: a plain click to select must not make an element jump to a
      // neighbour.
      if (aggancia && (applicato.x != 0 || applicato.y != 0)) {
        if (const std::optional<Coord> scatto = Aggancio(*piano, mossi, vista.DaSchermo(Soglia)))
          Trasla({applicato.x + scatto->x, applicato.y + scatto->y});
      }
      // A click, or a drag that ends where it began, leaves no command behind.
      if (applicato.x == 0 && applicato.y == 0) {
        prima.clear();
        vista.Ridisegna(doc);
        return;
      }
      // The plane's own elements already stand at their new place here, moved by Trasla during the
      // drag; the command receives the copies from before and fresh ones from after.
      doc.Esegui(new ComandoSostituisci(doc, QCoreApplication::translate("Strumenti", "Sposta"),
                                        doc.PianiDisegno().Corrente(), mossi, std::move(prima),
                                        CopieDi(*piano, mossi), true));
      prima.clear();
      doc.Avvisa();
      return;
    }
    case Gesto::Fascia: {
      // Set whenever this gesture is: Premi assigns both together, and the band is emptied only
      // here.
      const Riquadro banda = *fascia;
      fascia.reset();
      // Without Shift the choice starts from nothing, so an empty band leaves nothing selected.
      std::vector<int> scelti = aggiungi ? doc.Selezione() : std::vector<int>{};
      const auto& elementi = piano->Elementi();
      for (std::size_t i = 0; i < elementi.size(); ++i)
        if (Contenuto(elementi[i]->Ingombro(), banda)) scelti.push_back(static_cast<int>(i));
      doc.ImpostaSelezione(std::move(scelti));
      vista.Ridisegna(doc);
      return;
    }
  }
}

void SpostaSelezione(TDocumento& doc, int dx, int dy) {
  PianoLavoro* piano = doc.PianiDisegno().PianoCorrente();
  if (!piano || doc.Selezione().empty() || (dx == 0 && dy == 0)) return;
  const std::vector<int> indici = doc.Selezione();
  std::vector<ElementoPtr> prima = CopieDi(*piano, indici);
  // Unlike a drag, only this second set of copies is shifted; the plane's own elements are
  // untouched until the command is executed.
  std::vector<ElementoPtr> dopo = CopieDi(*piano, indici);
  for (ElementoPtr& e : dopo) e->Trasla(dx, dy);
  doc.Esegui(new ComandoSostituisci(doc, QCoreApplication::translate("Strumenti", "Sposta"),
                                    doc.PianiDisegno().Corrente(), indici, std::move(prima),
                                    std::move(dopo), false, true));
}
