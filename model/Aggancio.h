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

// The whole-pixel shift to add to the elements at the indices (already moved) so that an
// end of theirs lands on another element within soglia pixels: on the nearest snap point of
// the others when one lies within reach, otherwise on the nearest point of one of their
// straight sides. None when nothing lies within soglia.
std::optional<Coord> Aggancio(const PianoLavoro& piano, const std::vector<int>& mossi,
                              double soglia);
