// The tools of the drawing surface: each turns the pointer events of a drag, in drawing
// coordinates, into live feedback on the view and, at the end, a command on the document.
#pragma once

#include <QList>
#include <QPoint>
#include <Qt>
#include <optional>
#include <vector>

#include "geometry/Coord.h"
#include "model/AlberoPunti.h"
#include "model/Canvas.h"
#include "model/Elemento.h"
#include "model/Schizzo.h"

class TDocumento;
class TVista;

class Strumento {
 public:
  virtual ~Strumento() = default;
  // A press of the left (or middle) button; the right button belongs to the recognition.
  virtual void Premi(Coord p, Qt::KeyboardModifiers modificatori) = 0;
  // Nothing unless a drag is under way.
  virtual void Muovi(Coord p) = 0;
  virtual void Rilascia(Coord p) = 0;
  bool Trascinando() const { return trascinando; }

 protected:
  Strumento(TDocumento& d, TVista& v) : doc(d), vista(v) {}
  TDocumento& doc;
  TVista& vista;
  bool trascinando = false;
};

// The pencil: a stroke in the current plane's sketch, drawn live with PennaCorrente.
class StrumentoMatita : public Strumento {
 public:
  StrumentoMatita(TDocumento& d, TVista& v) : Strumento(d, v) {}
  void Premi(Coord p, Qt::KeyboardModifiers modificatori) override;
  void Muovi(Coord p) override;
  void Rilascia(Coord p) override;
  // Records the stroke drawn so far as a command and goes on from the sketch as it will be
  // (a recognition in the middle of a drag takes the stroke along).
  void Registra();
  void Riprendi(QPoint puntatore);
  // Goes on with the same stroke from the pointer after something else drew on the canvas.
  void Prosegui(QPoint puntatore);
  // Ends the drag without adding a point: its stroke has been recorded already.
  void Termina() { trascinando = false; }

 private:
  int piano = 0;
  schizzo prima;
};

// The eraser: a square dragged over the screen; at release the strokes under its path are cut.
class StrumentoGomma : public Strumento {
 public:
  StrumentoGomma(TDocumento& d, TVista& v) : Strumento(d, v) {}
  void Premi(Coord p, Qt::KeyboardModifiers modificatori) override;
  void Muovi(Coord p) override;
  void Rilascia(Coord p) override;

  int mezzoLato = 15;
  const AlberoPunti& Traccia() const { return traccia; }
  Riquadro UltimoQuadrato() const { return ultimoQuadrato; }

 private:
  void MostraQuadrato(int x, int y);

  AlberoPunti traccia;
  Riquadro ultimoQuadrato;
  schizzo prima;
};

// The selection: a click picks the topmost element under the pointer on the current plane
// (Shift adds or removes it), a drag from an element moves the selection, a drag from empty
// space selects the elements wholly inside its band.
class StrumentoSelezione : public Strumento {
 public:
  StrumentoSelezione(TDocumento& d, TVista& v) : Strumento(d, v) {}
  void Premi(Coord p, Qt::KeyboardModifiers modificatori) override;
  void Muovi(Coord p) override;
  void Rilascia(Coord p) override;

  // Ends of moved elements snap onto the others.
  bool aggancia = false;
  // The hit tolerance and the snap threshold, in screen pixels.
  static constexpr double Tolleranza = 4.0;
  static constexpr double Soglia = 8.0;

  // The topmost element of the current plane whose outline passes within the tolerance.
  std::optional<int> ElementoSotto(Coord p) const;
  std::optional<Riquadro> Fascia() const { return fascia; }

 private:
  enum class Gesto { Nessuno, Sposta, Fascia };
  void Trasla(Coord delta);

  Gesto gesto = Gesto::Nessuno;
  bool aggiungi = false;
  Coord inizio{};
  Coord applicato{};
  std::vector<int> mossi;
  std::vector<ElementoPtr> prima;
  std::optional<Riquadro> fascia;
};

// Moves the selection of the current plane by (dx, dy); steps that follow each other on the
// same selection are one command. Nothing without a selection.
void SpostaSelezione(TDocumento& doc, int dx, int dy);
