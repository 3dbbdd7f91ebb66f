// The stroke store: strokes in the order they were begun, with two rules built in: a point
// equal to the stroke's last point is not stored again, and a stroke of three points or
// fewer is emptied and reused when the next stroke begins.
#pragma once

#include <vector>

#include "geometry/Coord.h"

class AlberoPunti {
 public:
  AlberoPunti() = default;
  virtual ~AlberoPunti() = default;
  AlberoPunti(const AlberoPunti&) = default;
  AlberoPunti& operator=(const AlberoPunti&) = default;
  AlberoPunti(AlberoPunti&&) = default;
  AlberoPunti& operator=(AlberoPunti&&) = default;

  // Appends (x, y) to the last stroke, beginning one when there is none; nothing when the
  // last stroke already ends at (x, y).
  void AggiungiPunto(int x, int y);
  // Begins a new stroke; a last stroke of three points or fewer is emptied and reused.
  void NuovoTratto();
  // NuovoTratto, then AggiungiPunto for each point in order.
  void AggiungiTratto(const Tratto& punti);
  // Deletes every stroke.
  void Svuota();

  std::vector<Tratto>& Tratti() { return tratti; }
  const std::vector<Tratto>& Tratti() const { return tratti; }

 private:
  std::vector<Tratto> tratti;
};
