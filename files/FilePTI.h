// The reader of the point format: "Start", one stroke per line of points ending in
// "Pen Up", "End". Gives the strokes in file order, the last one always empty.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "geometry/Coord.h"
#include "model/EsitoLettura.h"
#include "model/Schizzo.h"

namespace FilePTI {

// The strokes of the text, or none on a syntax error, a number outside 32 signed bits or a
// failure of the stream. Every stroke line gives one stroke; an empty one follows the last,
// so "Start" and "End" alone give just that empty stroke. The text is read as a stream:
// memory grows with the strokes read, not with the size of the text.
std::optional<std::vector<Tratto>> Leggi(std::istream& in);
// The same for a file; none when it cannot be opened.
std::optional<std::vector<Tratto>> Leggi(const std::string& nomeFile);

// A read that tells a lack of memory from a text that is not a point file; the strokes are
// there only when it was read.
struct Lettura {
  EsitoLettura esito = EsitoLettura::NonValido;
  std::vector<Tratto> tratti;
};
Lettura LeggiConEsito(std::istream& in);
// NonValido also when the file cannot be opened.
Lettura LeggiConEsito(const std::string& nomeFile);

}  // namespace FilePTI

// Adds the non-empty strokes of a point file to the sketch: the number of strokes added, or
// none (and nothing changed) when the file cannot be read or is not a valid point file.
std::optional<int> ImportaFilePunti(schizzo& s, const std::string& nomeFile);
// The same, telling a lack of memory (nothing changed either) from a file that cannot be
// read or is not a point file; aggiunti is set when the strokes were added.
EsitoLettura ImportaFilePunti(schizzo& s, const std::string& nomeFile, int& aggiunti);
// The same, true only when at least one stroke was added.
bool ImportaPunti(schizzo& s, const std::string& nomeFile);
