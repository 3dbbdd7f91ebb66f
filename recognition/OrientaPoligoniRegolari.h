// The orientation of a regular polygon onto a preferred angle, and its steps.
#pragma once

#include <memory>

#include "geometry/Coord.h"
#include "model/Penna.h"
#include "model/PoligonoRegolare.h"

// Turns a regular polygon onto the nearest enabled preferred angle, when that moves no
// vertex further than the largest allowed displacement.
void Orienta(PoligonoRegolare& poligono);
// A regular polygon made by recognition: with more than two sides and the polygon
// adjustment on, turned onto a preferred orientation (Orienta), which may replace the vertex.
std::unique_ptr<PoligonoRegolare> PoligonoOrientato(int cx, int cy, int vx, int vy, int lati,
                                                    const Penna& pen);

namespace orienta {

// One side of the outline with its best preferred angle.
struct Lato {
  Coord primo;
  Coord secondo;
  double scostamento = 1000.0;  // whole degrees from preferito; 1000 when no angle is enabled
  double preferito = 0.0;       // degrees
};

// The side's direction in degrees: 90 for a vertical side, otherwise in (-90, 90).
double AngoloLato(Coord primo, Coord secondo);
// Whole degrees between two directions, each first folded into (-90, 90).
double ScostamentoAngolare(double preferito, double direzione);
// p turned about the centre by gradi (clockwise on the screen for a positive angle),
// to the nearest pixel.
Coord RuotaPunto(Coord p, Coord centro, double gradi);

}  // namespace orienta
