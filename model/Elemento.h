// The element interface: the abstract element with its seven operations, the outline kind
// codes, and the segment record in which elements hand out their straight sides.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/Coord.h"
#include "model/Canvas.h"
#include "model/Penna.h"

// A straight segment of the drawing surface.
struct Retta {
  Coord Inizio;
  Coord Fine;

  Retta() = default;
  Retta(int x1, int y1, int x2, int y2) : Inizio{x1, y1}, Fine{x2, y2} {}
  Retta(Coord inizio, Coord fine) : Inizio(inizio), Fine(fine) {}

  // True when (x, y) lies strictly inside the axis-parallel box the segment spans.
  bool DentroRiquadro(int x, int y) const;

  friend bool operator==(const Retta&, const Retta&) = default;
};

std::ostream& operator<<(std::ostream& os, const Retta& r);

// Outline kind codes returned by Elemento::Tipo; the plane adjustment relies on them.
namespace tipo {
inline constexpr int Linea = 0;     // a single segment with two free ends
inline constexpr int Chiuso = 1;    // a closed chain: the last side ends where the first begins
inline constexpr int Aperto = 2;    // an open chain of segments
inline constexpr int NonRetto = 3;  // not made of straight segments
}  // namespace tipo

class Elemento {
 public:
  virtual ~Elemento() = default;

  // Draws the element: with PennaEvidenza when evidenzia is true, its own pen otherwise.
  virtual void Disegna(Canvas& canvas, bool evidenzia) const = 0;
  // The element's statement of the drawing language, without indentation or line end.
  virtual std::string Scrivi() const = 0;
  // One line statement per straight side, or none.
  virtual std::optional<std::vector<std::string>> ScriviSegmenti() const = 0;
  virtual int Tipo() const = 0;
  // One record per straight side, or none.
  virtual std::optional<std::vector<Retta>> Segmenti() const = 0;
  virtual int NumeroSegmenti() const = 0;
  // Moves the element by (dx, dy) pixels.
  virtual void Trasla(int dx, int dy) = 0;

  void SegnaSpostato() { spostato = true; }
  bool Spostato() const { return spostato; }
  const Penna& PennaPropria() const { return penna; }

 protected:
  // Copies colour, width, mode and style of the given pen; later changes to it do not
  // reach the element.
  explicit Elemento(const Penna& p) : penna(p) {}
  Elemento(const Elemento&) = default;
  Elemento& operator=(const Elemento&) = default;

  // Selects PennaEvidenza or the element's own pen on the canvas.
  void ScegliPenna(Canvas& canvas, bool evidenzia) const;

 private:
  bool spostato = false;
  Penna penna;
};

using ElementoPtr = std::unique_ptr<Elemento>;
