// Whether the elements a recognition made of a generated drawing are the shape it shows.
#pragma once

#include <vector>

#include "model/Elemento.h"
#include "tools/GeneratoreTratti.h"

namespace giudizio {

// True when the elements are exactly the one element the drawer meant: its kind, for
// polygons and chains the number of sides, for rectangles the aspect, and where it lies
// (each edge of its box within an eighth of the size of the ideal outline's box).
bool Giusto(const generatore::Disegno& disegno, const std::vector<ElementoPtr>& elementi);

}  // namespace giudizio
