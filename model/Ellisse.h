// An ellipse: a centre, two semi-axes and the direction of the first of them.
#pragma once

#include "model/Angolo.h"
#include "model/Elemento.h"

class Ellisse : public Elemento {
 public:
  // semiasseA lies along the direction angolo (degrees, clockwise on the screen, as a
  // rectangle's base), semiasseB across it.
  Ellisse(Coord centro, int semiasseA, int semiasseB, Angolo angolo, const Penna& pen);

  // Axis-parallel ellipses through the canvas's own ellipse, others as a closed chain of
  // short chords.
  ElementoPtr Clona() const override;
  // The box and the hit test follow the chain Contorno traces.
  Riquadro Ingombro() const override;
  bool Colpito(Coord p, double tolleranza) const override;
  void Disegna(Canvas& canvas, bool evidenzia) const override;
  std::string Scrivi() const override;
  std::optional<std::vector<std::string>> ScriviSegmenti() const override;
  int Tipo() const override;
  std::optional<std::vector<Retta>> Segmenti() const override;
  int NumeroSegmenti() const override;
  // Moves the centre.
  void Trasla(int dx, int dy) override;

  // The points of the chain Disegna traces for a turned ellipse, the first one repeated at
  // the end.
  std::vector<Coord> Contorno() const;

  Coord Centro() const { return centro; }
  int SemiasseA() const { return semiasseA; }
  int SemiasseB() const { return semiasseB; }
  Angolo Direzione() const { return angolo; }

  // The most chords a turned ellipse is traced with.
  static constexpr int MassimoCorde = 1024;

 private:
  Coord centro;
  std::int32_t semiasseA = 0;
  std::int32_t semiasseB = 0;
  Angolo angolo;
};
