// A seeded generator of strokes drawn the way people draw with a mouse or a pen: sampled at
// 60 to 200 Hz with the pen slowing down at corners, with tremor, slow drift, closing gaps
// and overshoots, rounded corners, hooks at the start and end, any rotation, sizes from 30
// to 600 pixels, and drawings in two strokes. The same shape, difficulty and seed always
// give the same points, on every machine: no library distribution is used.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "geometry/Coord.h"

namespace generatore {

enum class Forma {
  Linea,
  Spunta,  // a check mark: a short stroke down and a long one up, in one movement
  Zigzag,  // an open chain of four sides
  Triangolo,
  Rettangolo,
  Quadrato,
  Rombo,  // a diamond: a rhombus standing on a corner
  Pentagono,
  Esagono,
  Cerchio,
  Ellisse,
  Arco,                 // an open circular arc of 90 to 240 degrees
  Onda,                 // an S: two arcs turning opposite ways
  RettangoloDueTratti,  // a rectangle drawn as two L-shaped strokes
  Scarabocchio,         // handwriting loops, a spiral or a wandering scrawl: not a shape
};

enum class Difficolta { Facile, Media, Difficile };

std::span<const Forma> TutteLeForme();
std::span<const Difficolta> TutteLeDifficolta();
std::string Nome(Forma forma);
std::string Nome(Difficolta difficolta);

// The ideal shape behind a drawing, for judging what a recogniser made of it.
struct Disegno {
  std::vector<Tratto> tratti;  // in the order they were drawn
  Forma forma = Forma::Linea;
  double dimensione = 0.0;  // the shape's size in pixels (its longer extent)
  double aspetto = 1.0;     // longer over shorter side or semi-axis
  int lati = 0;             // sides of a polygon, segments of an open chain
  double rotazione = 0.0;   // degrees, clockwise on the screen
  // The box of the ideal outline, in pixels (before tremor, gaps, hooks and drift).
  double sinistra = 1e300, alto = 1e300, destra = -1e300, basso = -1e300;
};

// A drawing of the shape, as a person of that difficulty draws it.
Disegno Genera(Forma forma, Difficolta difficolta, std::uint64_t seme);

// How a drawing of the shape is drawn. Genera picks one of these from the seed and the
// difficulty; tests set them directly.
struct Maniera {
  double dimensione = 200.0;    // pixels
  double rotazione = 0.0;       // degrees
  double x = 500.0, y = 400.0;  // where the shape's centre lies
  double frequenza = 100.0;     // samples per second
  double tremore = 0.0;         // pixels
  double deriva = 0.0;          // slow drift, fraction of the size
  double vuoto = 0.0;           // closing gap, fraction of the size (negative: overshoot)
  double arrotondamento = 0.0;  // corner radius, fraction of the shorter side
  double uncinoInizio = 0.0;    // hook at the start, fraction of the size
  double uncinoFine = 0.0;      // hook at the end, fraction of the size
  int partenza = 0;             // the corner (or angle step) where the pen starts
  bool inverso = false;         // drawn the other way round
  double aspetto = 1.6;         // rectangles, ellipses, rhombi
  double ampiezza = 180.0;      // degrees of an arc
};

Disegno Genera(Forma forma, const Maniera& maniera, std::uint64_t seme);

}  // namespace generatore
