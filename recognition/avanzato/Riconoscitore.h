// The advanced recogniser: a stroke, or strokes joined end to end, described as the shape a
// person meant, at any position, size and rotation.
//
// Steps, each with tolerances relative to the stroke's own size:
//  1. resampling at a spacing of a fixed fraction of the stroke's bounding-box diagonal;
//  2. removal of hooks at the two ends; closing when the end comes back near the start
//     (a gap up to a quarter of the extent) or passes it (an overshoot, cut off);
//  3. corners by "straws" (ShortStraw, Wolin, Eoff and Hammond 2008), kept only where the
//     direction turns clearly at a scale relative to the neighbouring corners (as IStraw,
//     Xiong and LaViola 2009, filters by angle), then split and merge of the sides;
//  4. least-squares fits: a line per side (total least squares), a circle (Kasa), an
//     ellipse (Fitzgibbon, Pilu and Fisher 1999, in Halir and Flusser's stable form);
//  5. the choice between the hypotheses by their root mean square residuals relative to the
//     size: the description with fewer parts wins unless one with more fits clearly better;
//     a stroke that nothing fits well enough stays a stroke.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "geometry/Coord.h"
#include "model/Elemento.h"
#include "model/Penna.h"

namespace avanzato {

// The element of one path of points in drawing order; none when nothing fits it.
ElementoPtr RiconosciPercorso(std::span<const Coord> percorso, const Penna& pen);

// Strokes whose ends nearly meet, relative to their sizes, joined in the order they were
// drawn: each group holds the indices of its strokes and the joined path.
struct Gruppo {
  std::vector<std::size_t> tratti;
  std::vector<Coord> percorso;
};
std::vector<Gruppo> Unisci(const std::vector<Tratto>& tratti);

}  // namespace avanzato
