// A circular arc of a stroke: the record a curve keeps, and the fitted arc with its error.
#pragma once

#include <ostream>

#include "geometry/Coord.h"

struct Arco {
  Coord Centro;    // the fitted circle's centre, rounded to a pixel
  Coord Inizio;    // the stroke point where the arc begins
  Coord Fine;      // the stroke point where the arc ends
  int Raggio = 0;  // the fitted radius in pixels, rounded
  bool Orario =
      false;  // the polar angle about Centro grows from Inizio to Fine (clockwise on screen)

  friend bool operator==(const Arco&, const Arco&) = default;
};

// An arc found along a stroke, with its fit error: deviation sum / budget, in [0, 1).
struct ArcoStat : Arco {
  double Errore = 0.0;
};

std::ostream& operator<<(std::ostream& os, const Arco& a);
