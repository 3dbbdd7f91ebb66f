// The reader of the point format: "Start", one stroke per line of points ending in
// "Pen Up", "End". Gives the strokes in file order, the last one always empty.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "geometry/Coord.h"

namespace FilePTI {

// The strokes of the text, or none on a syntax error, a number outside 32 signed bits or a
// failure of the stream. Every stroke line gives one stroke; an empty one follows the last,
// so "Start" and "End" alone give just that empty stroke. The text is read as a stream:
// memory grows with the strokes read, not with the size of the text.
std::optional<std::vector<Tratto>> Leggi(std::istream& in);
// The same for a file; none when it cannot be opened.
std::optional<std::vector<Tratto>> Leggi(const std::string& nomeFile);

}  // namespace FilePTI
