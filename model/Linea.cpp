// The single segment element.
#include "model/Linea.h"

#include <sstream>

#include "geometry/Numeri.h"

// Holds one segment as two end points and answers drawing, text and geometry requests from them,
// so Trasla is the one method here that changes what the others return.
Linea::Linea(int x1_, int y1_, int x2_, int y2_, const Penna& pen)
    : Elemento(pen), x1(x1_), y1(y1_), x2(x2_), y2(y2_) {}

void Linea::Disegna(Canvas& canvas, bool evidenzia) const {
  ScegliPenna(canvas, evidenzia);
  canvas.MuoviA(x1, y1);
  canvas.LineaA(x2, y2);
}

std::string Linea::Scrivi() const {
  std::ostringstream s;
  s << "Linea da " << Coord{x1, y1} << " a " << Coord{x2, y2} << ";";
  return s.str();
}

// A lone segment gives no list, where the polygons give one text per side, so a caller has to test
// the optional before reading it.
std::optional<std::vector<std::string>> Linea::ScriviSegmenti() const { return std::nullopt; }

int Linea::Tipo() const { return tipo::Linea; }

std::optional<std::vector<Retta>> Linea::Segmenti() const {
  return std::vector<Retta>{Retta(x1, y1, x2, y2)};
}

int Linea::NumeroSegmenti() const { return 1; }

void Linea::Trasla(int dx, int dy) {
  x1 = numeri::Somma(x1, dx);
  x2 = numeri::Somma(x2, dx);
  y1 = numeri::Somma(y1, dy);
  y2 = numeri::Somma(y2, dy);
}

ElementoPtr Linea::Clona() const { return std::make_unique<Linea>(*this); }
