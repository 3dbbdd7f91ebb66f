// The parts of the element interface shared by every element class.
#include "model/Elemento.h"

#include <algorithm>

bool Retta::DentroRiquadro(int x, int y) const {
  return std::min(Inizio.x, Fine.x) < x && x < std::max(Inizio.x, Fine.x) &&
         std::min(Inizio.y, Fine.y) < y && y < std::max(Inizio.y, Fine.y);
}

std::ostream& operator<<(std::ostream& os, const Retta& r) {
  return os << r.Inizio << '-' << r.Fine;
}

void Elemento::ScegliPenna(Canvas& canvas, bool evidenzia) const {
  canvas.ImpostaPenna(evidenzia ? PennaEvidenza() : penna);
}
