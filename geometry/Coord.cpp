// Printing of points.
#include "geometry/Coord.h"

std::ostream& operator<<(std::ostream& os, const Coord& c) {
  return os << '(' << c.x << ',' << c.y << ')';
}
