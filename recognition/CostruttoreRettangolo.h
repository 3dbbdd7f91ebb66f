// The rectangle construction: four hand-drawn corners are squared into a true rectangle by
// giving both diagonals, about their crossing, one common length.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/Elemento.h"
#include "model/Penna.h"
#include "model/Rettangolo.h"

// The rectangle of the starting points of exactly four runs; none for any other number of
// runs, and none for corners that cannot be squared (see Squadrabile).
std::unique_ptr<Rettangolo> CostruisciRettangolo(const std::vector<Retta>& runs, const Penna& pen);

// Where the line through p0 and p2 meets the line through p1 and p3, each coordinate to the
// nearest pixel; none when the two lines are parallel or one of them has two equal points.
std::optional<Coord> CentroDiagonali(Coord p0, Coord p1, Coord p2, Coord p3);

// Moves both ends of one diagonal onto its own line through the centre, at distance lunghezza
// (pixels) on either side of it: primo on the side of decreasing x (of decreasing y for a
// vertical diagonal), secondo on the other. The direction is taken from secondo.
void RaddrizzaDiagonale(Coord& primo, Coord& secondo, Coord centro, double lunghezza);

// True when the diagonals cross at a centre that is none of the four corners, so that both
// diagonals keep a direction; otherwise the four-corner rectangle has no meaning.
bool Squadrabile(Coord p0, Coord p1, Coord p2, Coord p3);
