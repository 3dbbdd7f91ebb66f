// A single straight segment between two free ends.
#pragma once

#include "model/Elemento.h"

// Stores a segment as four coordinates behind the Elemento interface; the polygon and rectangle
// elements also build temporary ones to word their sides.
class Linea : public Elemento {
 public:
  Linea(int x1, int y1, int x2, int y2, const Penna& pen);

  ElementoPtr Clona() const override;
  void Disegna(Canvas& canvas, bool evidenzia) const override;
  std::string Scrivi() const override;
  std::optional<std::vector<std::string>> ScriviSegmenti() const override;
  int Tipo() const override;
  std::optional<std::vector<Retta>> Segmenti() const override;
  int NumeroSegmenti() const override;
  void Trasla(int dx, int dy) override;

  Coord Primo() const { return {x1, y1}; }
  Coord Secondo() const { return {x2, y2}; }

 private:
  // The ends stay in the order given: nothing sorts them, and drawing starts from the first.
  std::int32_t x1, y1, x2, y2;
};
