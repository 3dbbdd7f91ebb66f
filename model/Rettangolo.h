// A rectangle held as a corner, the lengths of its two sides and the direction of its base.
#pragma once

#include <array>

#include "model/Angolo.h"
#include "model/Elemento.h"

class Rettangolo : public Elemento {
 public:
  // The order in which the drawing file gives the values.
  Rettangolo(int x, int y, int base, int altezza, Angolo angolo, const Penna& pen);
  // Squares four corners into a true rectangle; p0, p2 and p1, p3 are opposite corners.
  // Defined with the rectangle construction of the recogniser.
  Rettangolo(Coord p0, Coord p1, Coord p2, Coord p3, const Penna& pen);

  ElementoPtr Clona() const override;
  void Disegna(Canvas& canvas, bool evidenzia) const override;
  std::string Scrivi() const override;
  std::optional<std::vector<std::string>> ScriviSegmenti() const override;
  int Tipo() const override;
  std::optional<std::vector<Retta>> Segmenti() const override;
  int NumeroSegmenti() const override;
  void Trasla(int dx, int dy) override;

  // The corners A, B, C, D, computed afresh on every call.
  std::array<Coord, 4> Vertici() const;

  Coord Angolo0() const { return {x, y}; }
  int Base() const { return base; }
  int Altezza() const { return altezza; }
  Angolo Direzione() const { return angolo; }

 private:
  std::int32_t x = 0, y = 0;
  std::int32_t altezza = 0;
  std::int32_t base = 0;
  Angolo angolo;
};
