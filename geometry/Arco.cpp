// Printing of arcs.
#include "geometry/Arco.h"

// Gives for example {(10,10) r5 (15,10)->(10,15) cw} when Orario is true, without a line end.
std::ostream& operator<<(std::ostream& os, const Arco& a) {
  return os << "{" << a.Centro << " r" << a.Raggio << " " << a.Inizio << "->" << a.Fine
            << (a.Orario ? " cw}" : " ccw}");
}
