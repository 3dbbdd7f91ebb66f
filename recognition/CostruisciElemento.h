// The element builder: the straight runs of one polygonal stroke become one line, polyline,
// irregular polygon, regular polygon or rectangle.
#pragma once

#include <vector>

#include "model/Elemento.h"
#include "model/Penna.h"

// One element for the runs, copying pen; none for an empty list. A closed figure tries the
// regular polygon first, then the rectangle, then takes the runs' starting points as an
// irregular polygon; an open stroke takes the first start and every end as its vertices.
ElementoPtr CostruisciElemento(const std::vector<Retta>& runs, const Penna& pen);

// At least three runs and the last end closer than 10 pixels (strictly) to the first start.
bool FiguraChiusa(const std::vector<Retta>& runs);
// The longest and the shortest run differ by at most the mean length times 0.08 per run,
// that factor capped at 0.7.
bool SembraRegolare(const std::vector<Retta>& runs);
// Exactly four runs, and each pair of opposite runs agrees in length within 30 percent
// (lengths truncated to whole pixels).
bool SembraRettangolo(const std::vector<Retta>& runs);
