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

class Elemento;
using ElementoPtr = std::unique_ptr<Elemento>;

class Elemento {
 public:
  virtual ~Elemento() = default;

  // A new element equal to this one: same outline, pen and moved flag.
  virtual ElementoPtr Clona() const = 0;
  // The smallest box that holds the outline: left and top inclusive, right and bottom one
  // pixel beyond the outline. Built from the straight sides; an element with none gives an
  // empty box at the origin unless it overrides this.
  virtual Riquadro Ingombro() const;
  // Whether the point lies within tolleranza pixels of the outline (not of the inside: a
  // closed outline is hit on its sides only).
  virtual bool Colpito(Coord p, double tolleranza) const;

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
  // Gives the element another pen of its own (a restyle of existing elements).
  void ImpostaPenna(const Penna& p) { penna = p; }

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

// The distance in pixels from p to the segment, the segment's ends included.
double DistanzaDaSegmento(Coord p, const Retta& r);
// The smallest box holding every point given; an empty box at the origin for none.
Riquadro RiquadroDiPunti(const std::vector<Coord>& punti);
// Whether the two boxes share at least one pixel; whether the first lies wholly in the second.
bool Sovrapposti(const Riquadro& a, const Riquadro& b);
bool Contenuto(const Riquadro& dentro, const Riquadro& fuori);
