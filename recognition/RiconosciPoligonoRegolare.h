// The regular polygon that best fits a closed stroke whose straight runs have nearly equal
// lengths: centre and circumradius from the stroke, each corner tried as the first vertex.
#pragma once

#include <memory>
#include <vector>

#include "model/Elemento.h"
#include "model/Penna.h"
#include "model/PoligonoRegolare.h"

// runs: the stroke's straight runs in order, at least three, the stroke closed. The polygon
// has one side per run; its constructor may turn it onto a preferred angle.
std::unique_ptr<PoligonoRegolare> RiconosciPoligonoRegolare(const std::vector<Retta>& runs,
                                                            const Penna& pen);

// The steps of the fit, on integer pixel points.
namespace poligono_regolare {
// The mean of the points, each coordinate to the nearest pixel.
Coord Baricentro(const std::vector<Coord>& punti);
// The fan of triangles (P(i), P(i+1), C) and the closing (P(0), P(n-1), C), by Heron's
// formula, to the nearest integer.
long long AreaVentaglio(const std::vector<Coord>& punti, Coord centro);
// The circumradius of a regular n-gon of that area, to the nearest integer.
int RaggioDaArea(long long area, int lati);
// The point at distance raggio from the centre towards p.
Coord ProiettaSuCerchio(Coord p, Coord centro, int raggio);
// Sum of |dx| + |dy| between the candidate outline and the stroke corners walked backwards
// from corner inizio.
long long Scarto(const std::vector<Coord>& candidato, const std::vector<Coord>& punti, int inizio);
}  // namespace poligono_regolare
