// Snapping moved elements onto the others: the shift that brings an end of a moved element
// onto an end or a side of another element of the plane.
#pragma once

#include <optional>
#include <vector>

#include "geometry/Coord.h"
#include "model/PianoDiLavoro.h"

// The points of an element that snap: the two ends of an open outline, every vertex of a
// closed one, the first and last point of a curve (none for a whole circle).
std::vector<Coord> EstremiDi(const Elemento& elemento);

// The whole-pixel shift to add to the elements at the indices (already moved) so that the
// end nearest to another element lands on it: on one of its snap points, or else on the
// nearest point of one of its straight sides, within soglia pixels. Snap points win over
// sides at equal distance. None when nothing lies within soglia.
std::optional<Coord> Aggancio(const PianoLavoro& piano, const std::vector<int>& mossi,
                              double soglia);
