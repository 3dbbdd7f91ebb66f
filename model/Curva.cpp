// The curve element: a chain of circular arcs from a first to a last point.
#include "model/Curva.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"

Curva::Curva(std::vector<Arco> a, Coord inizio_, Coord fine_, const Penna& pen)
    : Elemento(pen), archi(std::move(a)), inizio(inizio_), fine(fine_) {}

void Curva::Disegna(Canvas& canvas, bool evidenzia) const {
  ScegliPenna(canvas, evidenzia);
  canvas.MuoviA(inizio.x, inizio.y);
  // The box of the arc's circle.
  const auto riquadro = [](const Arco& a) {
    return Riquadro{numeri::Somma(a.Centro.x, -static_cast<std::int64_t>(a.Raggio)),
                    numeri::Somma(a.Centro.y, -static_cast<std::int64_t>(a.Raggio)),
                    numeri::Somma(a.Centro.x, a.Raggio), numeri::Somma(a.Centro.y, a.Raggio)};
  };
  // One arc whose ends nearly meet is a whole circle, and the curve ends there.
  if (archi.size() == 1 && Distanza(archi[0].Inizio, archi[0].Fine) < 2.0) {
    canvas.PennelloVuoto();
    const Riquadro r = riquadro(archi[0]);
    canvas.Ellisse(r.left, r.top, r.right, r.bottom);
    return;
  }
  for (const Arco& a : archi) {
    canvas.LineaA(a.Inizio.x, a.Inizio.y);
    const Riquadro r = riquadro(a);
    // The canvas draws counter-clockwise on the screen from the first ray to the second, so
    // a clockwise arc is given from its end back to its start.
    const Coord primo = a.Orario ? a.Fine : a.Inizio;
    const Coord secondo = a.Orario ? a.Inizio : a.Fine;
    canvas.DisegnaArco(r.left, r.top, r.right, r.bottom, primo.x, primo.y, secondo.x, secondo.y);
    canvas.MuoviA(a.Fine.x, a.Fine.y);
  }
  canvas.LineaA(fine.x, fine.y);
}

std::string Curva::Scrivi() const {
  std::ostringstream s;
  s << "Curva da " << inizio << " a " << fine << ",";
  for (std::size_t i = 0; i < archi.size(); ++i) {
    const Arco& a = archi[i];
    s << (i > 0 ? "-" : "") << "{" << a.Centro << " - " << a.Raggio << "da" << a.Inizio << "a"
      << a.Fine << (a.Orario ? "- 1}" : "- 0}");
  }
  s << ";";
  return s.str();
}

std::optional<std::vector<std::string>> Curva::ScriviSegmenti() const { return std::nullopt; }

int Curva::Tipo() const { return tipo::NonRetto; }

std::optional<std::vector<Retta>> Curva::Segmenti() const { return std::nullopt; }

int Curva::NumeroSegmenti() const { return static_cast<int>(archi.size()); }

void Curva::Trasla(int dx, int dy) {
  const auto sposta = [dx, dy](Coord& p) { p = {numeri::Somma(p.x, dx), numeri::Somma(p.y, dy)}; };
  sposta(inizio);
  sposta(fine);
  for (Arco& a : archi) {
    sposta(a.Centro);
    sposta(a.Inizio);
    sposta(a.Fine);
  }
}

ElementoPtr Curva::Clona() const { return std::make_unique<Curva>(*this); }

namespace {

// The polar angle of p about c in radians, in [0, 2 pi), growing clockwise on the screen.
long double AngoloAttorno(Coord c, Coord p) {
  const long double a =
      std::atan2(static_cast<long double>(p.y) - c.y, static_cast<long double>(p.x) - c.x);
  return a < 0 ? a + 2 * std::acos(static_cast<long double>(-1)) : a;
}

long double Giro(long double a) {
  const long double giro = 2 * std::acos(static_cast<long double>(-1));
  a = std::fmod(a, giro);
  return a < 0 ? a + giro : a;
}

// Whether the direction of p about the arc's centre lies on the arc as it is drawn. Equal
// rays give the whole circle, as the canvas draws them.
bool SullArco(const Arco& a, bool cerchio, Coord p) {
  if (cerchio) return true;
  const long double i = AngoloAttorno(a.Centro, a.Inizio);
  const long double f = AngoloAttorno(a.Centro, a.Fine);
  const long double t = AngoloAttorno(a.Centro, p);
  const long double ampiezza = a.Orario ? Giro(f - i) : Giro(i - f);
  if (ampiezza == 0) return true;  // exactly equal rays
  return (a.Orario ? Giro(t - i) : Giro(i - t)) <= ampiezza;
}

}  // namespace

bool Curva::Colpito(Coord p, double tolleranza) const {
  const bool cerchio = archi.size() == 1 && Distanza(archi[0].Inizio, archi[0].Fine) < 2.0;
  Coord da = inizio;
  for (const Arco& a : archi) {
    if (!cerchio && DistanzaDaSegmento(p, Retta(da, a.Inizio)) <= tolleranza) return true;
    const long double d = std::hypot(static_cast<long double>(p.x) - a.Centro.x,
                                     static_cast<long double>(p.y) - a.Centro.y);
    if (std::fabs(d - a.Raggio) <= tolleranza && SullArco(a, cerchio, p)) return true;
    da = a.Fine;
  }
  return !cerchio && DistanzaDaSegmento(p, Retta(da, fine)) <= tolleranza;
}

Riquadro Curva::Ingombro() const {
  const bool cerchio = archi.size() == 1 && Distanza(archi[0].Inizio, archi[0].Fine) < 2.0;
  std::vector<Coord> punti;
  if (!cerchio) {
    punti.push_back(inizio);
    punti.push_back(fine);
  }
  for (const Arco& a : archi) {
    punti.push_back(a.Inizio);
    punti.push_back(a.Fine);
    // The circle's four extreme points that the arc passes.
    const Coord estremi[] = {{numeri::Somma(a.Centro.x, a.Raggio), a.Centro.y},
                             {a.Centro.x, numeri::Somma(a.Centro.y, a.Raggio)},
                             {numeri::Somma(a.Centro.x, -std::int64_t{a.Raggio}), a.Centro.y},
                             {a.Centro.x, numeri::Somma(a.Centro.y, -std::int64_t{a.Raggio})}};
    for (Coord e : estremi)
      if (SullArco(a, cerchio, e)) punti.push_back(e);
  }
  return RiquadroDiPunti(punti);
}
