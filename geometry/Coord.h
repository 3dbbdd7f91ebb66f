// A point of the drawing surface and the stroke, an ordered run of points.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

// One point of the drawing surface, in pixels: x grows to the right, y downward.
struct Coord {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend bool operator==(const Coord&, const Coord&) = default;
};

// The points of one stroke in the order they were drawn.
using Tratto = std::vector<Coord>;

// Writes "(x,y)", the point notation of both file formats.
std::ostream& operator<<(std::ostream& os, const Coord& c);
