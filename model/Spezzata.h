// An open chain of straight segments through its vertices.
#pragma once

#include "model/Elemento.h"

class Spezzata : public Elemento {
 public:
  // Copies the points, in order.
  Spezzata(std::vector<Coord> punti, const Penna& pen);

  ElementoPtr Clona() const override;
  void Disegna(Canvas& canvas, bool evidenzia) const override;
  std::string Scrivi() const override;
  std::optional<std::vector<std::string>> ScriviSegmenti() const override;
  int Tipo() const override;
  std::optional<std::vector<Retta>> Segmenti() const override;
  int NumeroSegmenti() const override;
  void Trasla(int dx, int dy) override;

  const std::vector<Coord>& Punti() const { return punti; }

 private:
  std::vector<Coord> punti;
};
