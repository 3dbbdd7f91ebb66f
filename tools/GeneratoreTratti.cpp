// The stroke generator: an ideal outline, then a pen that travels it the way a hand does.
#include "tools/GeneratoreTratti.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace generatore {

namespace {

constexpr double Pi = 3.14159265358979323846;

struct P {
  double x = 0.0;
  double y = 0.0;
};

P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double k, P a) { return {k * a.x, k * a.y}; }
double Lunghezza(P a) { return std::hypot(a.x, a.y); }
// With y growing downward, as Colloca's box assumes, a positive angle turns clockwise on screen:
// (1, 0) by Pi / 2 becomes (0, 1), pointing down.
P Ruota(P a, double radianti) {
  const double c = std::cos(radianti);
  const double s = std::sin(radianti);
  return {c * a.x - s * a.y, s * a.x + c * a.y};
}

// splitmix64: a small generator whose sequence is the same everywhere.
class Caso {
 public:
  explicit Caso(std::uint64_t seme) : stato(seme ^ 0x9e3779b97f4a7c15ULL) {}
  std::uint64_t Prossimo() {
    // The increment is odd, so the state passes through all 2^64 values before it repeats. Each
    // draw moves it on: adding, removing or reordering draws changes what follows for the same
    // seed.
    std::uint64_t z = (stato += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Uniforme() { return static_cast<double>(Prossimo() >> 11) * 0x1.0p-53; }
  double Tra(double a, double b) { return a + (b - a) * Uniforme(); }
  // From 0 to n - 1 for a positive n, because Uniforme stays below 1 and the cast cuts the
  // fraction: 0.99 * 12 = 11.88 gives 11.
  int Intero(int n) { return static_cast<int>(Uniforme() * n); }
  bool Moneta(double p) { return Uniforme() < p; }
  // Standard normal (Box-Muller).
  double Normale() {
    // Uniforme can return 0, whose logarithm is infinite. The floor also bounds the result to
    // about 7.4 in size. Each call uses two draws.
    const double u = std::max(Uniforme(), 1e-12);
    const double v = Uniforme();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * Pi * v);
  }

 private:
  std::uint64_t stato;
};

// An outline to be travelled: its guide points and which of them are corners.
struct Guida {
  std::vector<P> punti;
  std::vector<bool> angolo;  // one flag per guide point
};

void Aggiungi(Guida& g, P p, bool angolo) {
  g.punti.push_back(p);
  g.angolo.push_back(angolo);
}

// A closed polygon from vertex `partenza`, once round and one more side for an overshoot.
Guida Poligono(std::vector<P> vertici, int partenza, bool inverso) {
  // Reversing comes before rotating, so `partenza` counts along the reversed list when `inverso`
  // is set. It wraps: 6 on four vertices starts at index 2.
  if (inverso) std::reverse(vertici.begin(), vertici.end());
  const std::size_t n = vertici.size();
  std::rotate(vertici.begin(), vertici.begin() + static_cast<std::ptrdiff_t>(partenza % n),
              vertici.end());
  Guida g;
  // A triangle gives v0 v1 v2 v0 v1. The first v0 is no corner since the pen starts there, but the
  // second is, so the n-th flag marks the return to the start. PoligonoChiuso relies on this.
  for (std::size_t i = 0; i <= n + 1; ++i) Aggiungi(g, vertici[i % n], i > 0);
  return g;
}

// Only inner vertices are corners. The two ends need no flag, as Percorri slows down near the ends
// of the path anyway.
Guida Aperta(const std::vector<P>& vertici, bool inverso) {
  Guida g;
  const std::size_t n = vertici.size();
  for (std::size_t i = 0; i < n; ++i) {
    Aggiungi(g, vertici[inverso ? n - 1 - i : i], i > 0 && i + 1 < n);
  }
  return g;
}

// A smooth closed curve from its parametric form, one and a quarter times round.
template <class F>
Guida Liscia(F f, double inizio, bool inverso, double giri = 1.25) {
  Guida g;
  const int passi = 360;
  const int totale = static_cast<int>(passi * giri);
  for (int i = 0; i <= totale; ++i) {
    const double t = inizio + (inverso ? -1.0 : 1.0) * 2.0 * Pi * i / passi;
    Aggiungi(g, f(t), false);
  }
  return g;
}

// Rounds every corner with a fillet of radius r (pixels, capped at a third of each side).
Guida Arrotonda(const Guida& g, double r) {
  if (r <= 0.0) return g;
  Guida out;
  const std::size_t n = g.punti.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Both end points are copied as they are, since a fillet needs a side before and a side after.
    if (!g.angolo[i] || i == 0 || i + 1 >= n) {
      Aggiungi(out, g.punti[i], g.angolo[i]);
      continue;
    }
    const P a = g.punti[i - 1];
    const P v = g.punti[i];
    const P b = g.punti[i + 1];
    const double la = Lunghezza(v - a);
    const double lb = Lunghezza(b - v);
    // The distance from the corner at which the curve leaves each side. With the cap at a third,
    // fillets at both ends of a side cannot overlap: on a side of 30 each takes at most 10.
    const double rr = std::min({r, la / 3.0, lb / 3.0});
    // A repeated point makes a side of length zero, and the divisions below would fail. The corner
    // is kept sharp and flagged.
    if (la <= 0.0 || lb <= 0.0 || rr <= 0.0) {
      Aggiungi(out, v, true);
      continue;
    }
    const P p0 = v + (rr / la) * (a - v);
    const P p2 = v + (rr / lb) * (b - v);
    // A quadratic Bezier through the corner's neighbourhood.
    for (int k = 0; k <= 8; ++k) {
      const double t = k / 8.0;
      const P q = ((1 - t) * (1 - t)) * p0 + (2 * (1 - t) * t) * v + (t * t) * p2;
      // Only the middle of the nine points is flagged, so each corner still yields exactly one
      // flag and corners can be found by their order after rounding. The middle lies at p0 / 4 + v
      // / 2 + p2 / 4.
      Aggiungi(out, q, k == 4);
    }
  }
  return out;
}

struct Campione {
  P p;
  double s;  // arc length
};

// The guide densified to steps of at most half a pixel, with the arc length of each point.
std::vector<Campione> Densa(const Guida& g, std::vector<double>& angoli) {
  std::vector<Campione> out;
  double s = 0.0;
  for (std::size_t i = 0; i < g.punti.size(); ++i) {
    if (i > 0) {
      const P a = g.punti[i - 1];
      const P b = g.punti[i];
      const double l = Lunghezza(b - a);
      // A side of 1.2 gives ceil(2.4) = 3 steps of 0.4. A side of length zero still gives one
      // sample, repeating the point at the same arc length.
      const int k = std::max(1, static_cast<int>(std::ceil(l / 0.5)));
      for (int j = 1; j <= k; ++j)
        out.push_back({a + (static_cast<double>(j) / k) * (b - a), s + l * j / k});
      s += l;
    } else {
      out.push_back({g.punti[0], 0.0});
    }
    if (g.angolo[i]) angoli.push_back(s);
  }
  return out;
}

// Linear interpolation by arc length, held to the ends outside the range. `d` must not be empty.
P PuntoA(const std::vector<Campione>& d, double s) {
  if (s <= 0.0) return d.front().p;
  if (s >= d.back().s) return d.back().p;
  // The two returns above leave s strictly between the first and last arc lengths, so the search
  // finds neither begin nor end, and the sample before it exists.
  const auto it =
      std::lower_bound(d.begin(), d.end(), s, [](const Campione& c, double v) { return c.s < v; });
  const Campione& b = *it;
  const Campione& a = *(it - 1);
  const double t = b.s > a.s ? (s - a.s) / (b.s - a.s) : 0.0;
  return a.p + t * (b.p - a.p);
}

// Travels the outline up to arc length `fine` as a hand does and returns the samples.
Tratto Percorri(const Guida& guida, double fine, const Maniera& m, Caso& caso, bool liscia) {
  std::vector<double> angoli;
  const std::vector<Campione> d = Densa(guida, angoli);
  // A huge `fine` such as 1e300 means the whole guide. std::clamp needs its lower bound not above
  // the upper, so the guide must be at least one pixel long.
  const double totale = std::clamp(fine, 1.0, d.back().s);
  // In seconds, and growing with length only up to 2400 pixels: a path of 1200 adds 0.55 to the
  // random base.
  const double durata = caso.Tra(0.45, 0.75) + 1.1 * std::min(totale, 2400.0) / 2400.0;
  // The pen is below this speed near ends and corners, so `durata` is a rough target and not the
  // exact time taken.
  const double vmax = totale / durata * 1.35;
  const double rampa = std::max(4.0, 0.07 * totale);
  // The share of vmax kept at ends and corners. It must stay above zero: at s = 0 the distance to
  // the end is zero, and the pen would never move off.
  const double fmin = liscia ? 0.55 : 0.22;
  // Speed rises linearly with the distance to the nearest end or corner, until it is `rampa` away.
  // With rampa 40, distance 10 and fmin 0.22 it is 0.22 + 0.78 * 0.25 = 0.415 of vmax.
  const auto velocita = [&](double s) {
    double dist = std::min(s, totale - s);
    for (double a : angoli) dist = std::min(dist, std::abs(s - a));
    return vmax * (fmin + (1.0 - fmin) * std::min(1.0, std::max(0.0, dist) / rampa));
  };

  // Tremor: two slow waves and a little white noise on each axis.
  std::array<double, 4> fase{};
  std::array<double, 4> freq{};
  for (int i = 0; i < 4; ++i) {
    fase[static_cast<std::size_t>(i)] = caso.Tra(0.0, 2 * Pi);
    freq[static_cast<std::size_t>(i)] = caso.Tra(4.0, 11.0);
  }
  const P derivaA = Ruota({1.0, 0.0}, caso.Tra(0.0, 2 * Pi));
  const P derivaB = Ruota({1.0, 0.0}, caso.Tra(0.0, 2 * Pi));

  std::vector<P> punti;
  double s = 0.0;
  double t = 0.0;
  for (;;) {
    P p = PuntoA(d, s);
    const double u = s / totale;
    // The A part grows steadily to the end of the stroke; the B part is a bulge that vanishes at
    // both ends. With deriva 0.02 and dimensione 300 the stroke ends 6 pixels off, with a bulge of
    // 3 pixels halfway.
    p = p + (m.deriva * m.dimensione) * (u * derivaA + (0.5 * std::sin(Pi * u)) * derivaB);
    const auto onda = [&](int k) {
      const auto i = static_cast<std::size_t>(k);
      return std::sin(2 * Pi * freq[i] * t + fase[i]);
    };
    // `tremore` is an amplitude in pixels, whatever the size of the shape. Braces evaluate from
    // left to right, so the draw for x comes before the one for y.
    p = p + m.tremore * P{0.8 * onda(0) + 0.5 * onda(1) + 0.35 * caso.Normale(),
                          0.8 * onda(2) + 0.5 * onda(3) + 0.35 * caso.Normale()};
    punti.push_back(p);
    // Tested after the sample is stored, so the end point is included. The min below makes s reach
    // `totale` exactly.
    if (s >= totale) break;
    s = std::min(totale, s + velocita(s) / m.frequenza);
    t += 1.0 / m.frequenza;
  }

  // Hooks: the pen lands and lifts with a short flick aside.
  const auto uncino = [&](P base, P tangente, double lunghezza) {
    std::vector<P> u;
    const double l = Lunghezza(tangente);
    if (lunghezza <= 0.0 || l <= 0.0) return u;
    const double verso = caso.Moneta(0.5) ? 1.0 : -1.0;
    const P dir = Ruota((1.0 / l) * tangente, verso * caso.Tra(2.0, 2.7));
    for (int k = 3; k >= 1; --k) u.push_back(base + (lunghezza * m.dimensione * k / 3.0) * dir);
    return u;
  };
  // The tangents are taken across three samples, so a shorter stroke gets no hooks.
  if (punti.size() >= 3) {
    const std::vector<P> testa = uncino(punti.front(), punti[2] - punti[0], m.uncinoInizio);
    std::vector<P> coda =
        uncino(punti.back(), punti[punti.size() - 3] - punti.back(), m.uncinoFine);
    std::reverse(coda.begin(), coda.end());
    punti.insert(punti.begin(), testa.begin(), testa.end());
    punti.insert(punti.end(), coda.begin(), coda.end());
  }

  Tratto tratto;
  for (const P& p : punti) {
    // Halves go up for negative values too: -2.5 becomes -2, where std::round would give -3.
    const Coord c{static_cast<std::int32_t>(std::floor(p.x + 0.5)),
                  static_cast<std::int32_t>(std::floor(p.y + 0.5))};
    // Drops only consecutive repeats; a stroke may still come back to a pixel it visited before.
    if (tratto.empty() || !(tratto.back() == c)) tratto.push_back(c);
  }
  return tratto;
}

// Scale, rotation and position of the maniera applied to unit-size guide points; the box
// of the drawing grows to hold them.
void Colloca(Guida& g, const Maniera& m, Disegno& d) {
  const double r = m.rotazione * Pi / 180.0;
  for (P& p : g.punti) {
    p = P{m.x, m.y} + m.dimensione * Ruota(p, r);
    d.sinistra = std::min(d.sinistra, p.x);
    d.destra = std::max(d.destra, p.x);
    d.alto = std::min(d.alto, p.y);
    d.basso = std::max(d.basso, p.y);
  }
}

// `fino` counts segments, not points, and is cut to what the guide has.
double LunghezzaGuida(const Guida& g, std::size_t fino) {
  double l = 0.0;
  for (std::size_t i = 1; i <= fino && i < g.punti.size(); ++i) {
    l += Lunghezza(g.punti[i] - g.punti[i - 1]);
  }
  return l;
}

// Vertices lie on a circle of radius 0.5, the first at the top because y grows downward.
std::vector<P> Regolare(int n) {
  std::vector<P> v;
  for (int i = 0; i < n; ++i) {
    const double a = -Pi / 2 + 2 * Pi * i / n;
    v.push_back({0.5 * std::cos(a), 0.5 * std::sin(a)});
  }
  return v;
}

// A closed polygon drawn in one stroke, its gap or overshoot taken along the outline.
Tratto PoligonoChiuso(const std::vector<P>& vertici, const Maniera& m, Caso& caso, Disegno& d) {
  Guida g = Poligono(vertici, m.partenza, m.inverso);
  Colloca(g, m, d);
  // The rounding radius is a share of the shortest side, so it has to be known before the corners
  // are rounded.
  double latoMinimo = 1e300;
  for (std::size_t i = 1; i < g.punti.size(); ++i) {
    latoMinimo = std::min(latoMinimo, Lunghezza(g.punti[i] - g.punti[i - 1]));
  }
  const double perimetro = LunghezzaGuida(g, vertici.size());
  g = Arrotonda(g, m.arrotondamento * latoMinimo);
  std::vector<double> angoli;
  Densa(g, angoli);
  // The arc length where the pen is back at the start: the corner after the last side.
  double ritorno = perimetro;
  // Fillets shorten the path, so the perimeter measured before rounding would be too long. The
  // start is not flagged, so entry n - 1 is the n-th corner: angoli[2] for a triangle.
  if (angoli.size() >= vertici.size()) ritorno = angoli[vertici.size() - 1];
  // A positive `vuoto` leaves a gap and a negative one overshoots into the extra side. With
  // dimensione 200, 0.05 stops 10 pixels short and -0.1 goes 20 pixels past.
  return Percorri(g, ritorno - m.vuoto * m.dimensione, m, caso, false);
}

}  // namespace

// The array is static, so the span stays valid after the return. The list is kept by hand: a new
// Forma has to be added here too.
std::span<const Forma> TutteLeForme() {
  static constexpr Forma forme[] = {Forma::Linea,       Forma::Spunta,
                                    Forma::Zigzag,      Forma::Triangolo,
                                    Forma::Rettangolo,  Forma::Quadrato,
                                    Forma::Rombo,       Forma::Pentagono,
                                    Forma::Esagono,     Forma::Cerchio,
                                    Forma::Ellisse,     Forma::Arco,
                                    Forma::Onda,        Forma::RettangoloDueTratti,
                                    Forma::Scarabocchio};
  return forme;
}

std::span<const Difficolta> TutteLeDifficolta() {
  static constexpr Difficolta d[] = {Difficolta::Facile, Difficolta::Media, Difficolta::Difficile};
  return d;
}

std::string Nome(Forma forma) {
  switch (forma) {
    case Forma::Linea:
      return "linea";
    case Forma::Spunta:
      return "spunta";
    case Forma::Zigzag:
      return "zigzag";
    case Forma::Triangolo:
      return "triangolo";
    case Forma::Rettangolo:
      return "rettangolo";
    case Forma::Quadrato:
      return "quadrato";
    case Forma::Rombo:
      return "rombo";
    case Forma::Pentagono:
      return "pentagono";
    case Forma::Esagono:
      return "esagono";
    case Forma::Cerchio:
      return "cerchio";
    case Forma::Ellisse:
      return "ellisse";
    case Forma::Arco:
      return "arco";
    case Forma::Onda:
      return "onda";
    case Forma::RettangoloDueTratti:
      return "rettangolo in due tratti";
    case Forma::Scarabocchio:
      return "scarabocchio";
  }
  // Reached only by a value that matches no case above.
  return "?";
}

std::string Nome(Difficolta difficolta) {
  switch (difficolta) {
    case Difficolta::Facile:
      return "facile";
    case Difficolta::Media:
      return "media";
    case Difficolta::Difficile:
      return "difficile";
  }
  return "?";
}

// Builds the outline in unit size around the origin, places it with Colloca and lets Percorri draw
// it. The same shape, maniera and seed give the same drawing.
Disegno Genera(Forma forma, const Maniera& m, std::uint64_t seme) {
  // The multiplier is odd, so with 64-bit wraparound different seeds always give different
  // starting states.
  Caso caso(seme * 0x2545f4914f6cdd1dULL + 17);
  Disegno d;
  d.forma = forma;
  d.dimensione = m.dimensione;
  d.rotazione = m.rotazione;
  switch (forma) {
    case Forma::Linea:
    case Forma::Spunta:
    case Forma::Zigzag: {
      std::vector<P> v;
      if (forma == Forma::Linea) {
        v = {{-0.5, 0.0}, {0.5, 0.0}};
      } else if (forma == Forma::Spunta) {
        v = {{-0.45, -0.05}, {-0.2, 0.25}, {0.5, -0.5}};
      } else {
        v = {{-0.5, 0.2}, {-0.25, -0.2}, {0.0, 0.2}, {0.25, -0.2}, {0.5, 0.2}};
      }
      // One side fewer than vertices: the zigzag has five points and four sides.
      d.lati = static_cast<int>(v.size()) - 1;
      Guida g = Aperta(v, m.inverso);
      Colloca(g, m, d);
      // The radius is in pixels, hence after Colloca: arrotondamento 0.1 at dimensione 200 gives
      // 6.
      g = Arrotonda(g, m.arrotondamento * 0.3 * m.dimensione);
      d.tratti.push_back(Percorri(g, 1e300, m, caso, false));
      break;
    }
    case Forma::Triangolo: {
      // A scalene triangle: its apex off the middle, no two sides alike.
      const double apice = 0.25 + 0.25 * (m.aspetto - 1.25) / 1.75;
      const std::vector<P> v = {{-0.5, 0.3}, {0.5, 0.3}, {apice, -0.45}};
      d.lati = 3;
      d.tratti.push_back(PoligonoChiuso(v, m, caso, d));
      break;
    }
    case Forma::Rettangolo:
    case Forma::Quadrato:
    case Forma::RettangoloDueTratti: {
      const double a = forma == Forma::Quadrato ? 1.0 : m.aspetto;
      d.aspetto = a;
      d.lati = 4;
      const double w = 0.5;
      // The width stays 1 and the height shrinks: an aspect of 2 gives 1 by 0.5 before scaling.
      const double h = 0.5 / a;
      const std::vector<P> v = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
      if (forma != Forma::RettangoloDueTratti) {
        d.tratti.push_back(PoligonoChiuso(v, m, caso, d));
        break;
      }
      // Two L-shaped strokes: the top and right side, then the bottom and left side.
      const int k = m.partenza % 4;
      const auto vert = [&](int i) { return v[static_cast<std::size_t>((k + i) % 4)]; };
      Guida primo = Aperta({vert(0), vert(1), vert(2)}, false);
      // Both strokes join the same two opposite vertices, 0 and 2. `inverso` changes only the
      // direction of the second.
      Guida secondo = m.inverso ? Aperta({vert(0), vert(3), vert(2)}, false)
                                : Aperta({vert(2), vert(3), vert(0)}, false);
      Colloca(primo, m, d);
      Colloca(secondo, m, d);
      // Moves the whole second stroke in a random direction, so that its ends miss those of the
      // first: vuoto 0.1 at dimensione 200 shifts it 10 pixels. The box was taken before the
      // shift.
      const P scarto = (m.vuoto * 0.5 * m.dimensione) * Ruota({1.0, 0.0}, caso.Tra(0.0, 2 * Pi));
      for (P& p : secondo.punti) p = p + scarto;
      d.tratti.push_back(Percorri(primo, 1e300, m, caso, false));
      d.tratti.push_back(Percorri(secondo, 1e300, m, caso, false));
      break;
    }
    case Forma::Rombo: {
      d.aspetto = m.aspetto;
      d.lati = 4;
      // Here aspetto is the ratio of the diagonals, the vertical one being the longer when it is
      // above 1.
      const std::vector<P> v = {
          {0.0, -0.5}, {0.5 / m.aspetto, 0.0}, {0.0, 0.5}, {-0.5 / m.aspetto, 0.0}};
      d.tratti.push_back(PoligonoChiuso(v, m, caso, d));
      break;
    }
    case Forma::Pentagono:
    case Forma::Esagono: {
      d.lati = forma == Forma::Pentagono ? 5 : 6;
      d.tratti.push_back(PoligonoChiuso(Regolare(d.lati), m, caso, d));
      break;
    }
    case Forma::Cerchio:
    case Forma::Ellisse: {
      const double a = 0.5;
      const double b = forma == Forma::Cerchio ? 0.5 : 0.5 / m.aspetto;
      d.aspetto = a / b;
      // A start angle in radians; values beyond a full turn simply wrap round.
      const double inizio = m.partenza * 0.7;
      Guida g = Liscia(
          [&](double t) {
            return P{a * std::cos(t), b * std::sin(t)};
          },
          inizio, m.inverso);
      Colloca(g, m, d);
      // The way round: the first 361 guide points.
      const double giro = LunghezzaGuida(g, 360);
      d.tratti.push_back(Percorri(g, giro - m.vuoto * m.dimensione, m, caso, true));
      break;
    }
    case Forma::Arco: {
      Guida g;
      const double inizio = m.partenza * 0.7;
      const int passi = 120;
      for (int i = 0; i <= passi; ++i) {
        // `ampiezza` is the sweep in degrees: with 90, step 60 of 120 is 45 degrees from the
        // start.
        const double t = inizio + (m.inverso ? -1 : 1) * (m.ampiezza * Pi / 180.0) * i / passi;
        Aggiungi(g, {0.5 * std::cos(t), 0.5 * std::sin(t)}, false);
      }
      Colloca(g, m, d);
      d.tratti.push_back(Percorri(g, 1e300, m, caso, true));
      break;
    }
    case Forma::Onda: {
      Guida g;
      const int passi = 200;
      for (int i = 0; i <= passi; ++i) {
        const double t = static_cast<double>(i) / passi;
        // Two half circles side by side, the second turning the other way.
        const double ang = Pi * (t < 0.5 ? 1.0 - 2 * t : 2 * t - 1.0);
        const P p = t < 0.5 ? P{-0.25 + 0.25 * std::cos(ang), -0.25 * std::sin(ang)}
                            : P{0.25 - 0.25 * std::cos(ang), 0.25 * std::sin(ang)};
        Aggiungi(g, p, false);
      }
      // Reversing the points alone is enough, since every flag here is false.
      if (m.inverso) std::reverse(g.punti.begin(), g.punti.end());
      Colloca(g, m, d);
      d.tratti.push_back(Percorri(g, 1e300, m, caso, true));
      break;
    }
    case Forma::Scarabocchio: {
      Guida g;
      // Over the twelve starts 0 to 11 each scrawl gets four: 2, 5, 8, 11 wander, 0, 4, 6, 10 make
      // loops and 1, 3, 7, 9 a spiral.
      if (m.partenza % 3 == 2) {
        // A wandering scrawl: the pen turns this way and that, a little more each time.
        P p{-0.4, 0.0};
        double direzione = caso.Tra(-0.5, 0.5);
        double svolta = 0.0;
        for (int i = 0; i <= 300; ++i) {
          // The turn per step holds for 25 steps, so one stretch bends by at most 3 radians.
          if (i % 25 == 0) svolta = caso.Tra(-0.12, 0.12);
          direzione += svolta;
          p = p + 0.01 * P{std::cos(direzione), std::sin(direzione)};
          Aggiungi(g, p, false);
        }
      } else if (m.partenza % 2 == 0) {
        // Cursive loops, as in "llll".
        const int passi = 400;
        // The remainder is 0 or 1 here, as 2 went to the branch above: four or five loops.
        const double anelli = 4.0 + (m.partenza % 3);
        for (int i = 0; i <= passi; ++i) {
          const double t = static_cast<double>(i) / passi;
          const double w = 2 * Pi * anelli * t;
          // Loops form because the sine outruns the steady advance: with four, 0.1 * 2 * Pi * 4 is
          // about 2.5 against 1, so x runs backward for part of each turn.
          Aggiungi(g, {-0.5 + t - 0.1 * std::sin(w), 0.15 - 0.3 * (0.5 - 0.5 * std::cos(w))},
                   false);
        }
      } else {
        // A spiral of three turns.
        const int passi = 540;
        for (int i = 0; i <= passi; ++i) {
          const double t = 6 * Pi * i / passi;
          // The radius grows evenly from 0.05 to 0.5, by 0.15 a turn.
          const double rr = 0.05 + 0.45 * t / (6 * Pi);
          Aggiungi(g, {rr * std::cos(t), rr * std::sin(t)}, false);
        }
      }
      Colloca(g, m, d);
      d.tratti.push_back(Percorri(g, 1e300, m, caso, true));
      break;
    }
  }
  return d;
}

// Draws a maniera within the limits of the difficulty, then hands over to the other Genera. Fields
// that a case does not set keep their defaults from Maniera.
Disegno Genera(Forma forma, Difficolta difficolta, std::uint64_t seme) {
  Caso caso(seme);
  Maniera m;
  // These shapes stay close to the axes when easy, and about half the time at medium difficulty.
  const bool allineata = forma == Forma::Rettangolo || forma == Forma::Quadrato ||
                         forma == Forma::RettangoloDueTratti || forma == Forma::Rombo;
  switch (difficolta) {
    case Difficolta::Facile:
      m.dimensione = caso.Tra(80, 300);
      m.frequenza = caso.Tra(100, 200);
      m.tremore = caso.Tra(0.3, 0.7);
      m.vuoto = caso.Tra(0.0, 0.05);
      m.arrotondamento = caso.Tra(0.0, 0.03);
      m.rotazione = allineata ? caso.Tra(-2.5, 2.5) : caso.Tra(-180, 180);
      break;
    case Difficolta::Media:
      m.dimensione = caso.Tra(50, 450);
      m.frequenza = caso.Tra(60, 200);
      m.tremore = caso.Tra(0.7, 1.3);
      m.deriva = caso.Tra(0.0, 0.015);
      // About three in ten overshoot, by way of a negative value; the others leave a gap.
      m.vuoto = caso.Moneta(0.3) ? -caso.Tra(0.0, 0.1) : caso.Tra(0.0, 0.15);
      m.arrotondamento = caso.Tra(0.0, 0.08);
      m.uncinoInizio = caso.Moneta(0.3) ? caso.Tra(0.02, 0.04) : 0.0;
      m.uncinoFine = caso.Moneta(0.3) ? caso.Tra(0.02, 0.04) : 0.0;
      // The coin is tossed only for aligned shapes, so the same seed gives other shapes a
      // different sequence from here on.
      m.rotazione = allineata && caso.Moneta(0.5) ? caso.Tra(-5, 5) : caso.Tra(-180, 180);
      break;
    case Difficolta::Difficile:
      m.dimensione = caso.Tra(30, 600);
      m.frequenza = caso.Tra(60, 120);
      m.tremore = caso.Tra(1.5, 2.0);
      m.deriva = caso.Tra(0.01, 0.03);
      m.vuoto = caso.Moneta(0.3) ? -caso.Tra(0.0, 0.15) : caso.Tra(0.0, 0.25);
      m.arrotondamento = caso.Tra(0.0, 0.15);
      m.uncinoInizio = caso.Moneta(0.6) ? caso.Tra(0.03, 0.06) : 0.0;
      m.uncinoFine = caso.Moneta(0.6) ? caso.Tra(0.03, 0.06) : 0.0;
      m.rotazione = caso.Tra(-180, 180);
      break;
  }
  // Keeps the centre one full size away from the edges of a 2000 by 1500 area. At dimensione 600,
  // y falls between 600 and 900; a size above 750 would turn that range round.
  m.x = caso.Tra(m.dimensione, 2000 - m.dimensione);
  m.y = caso.Tra(m.dimensione, 1500 - m.dimensione);
  // Twelve is a multiple of 3, 4 and 6, so each start vertex is equally likely there; a pentagon
  // slightly favours its first two.
  m.partenza = caso.Intero(12);
  m.inverso = caso.Moneta(0.5);
  // One draw is made whichever range applies, even for shapes that ignore the aspect, so the draws
  // after it stay in step.
  m.aspetto = forma == Forma::Ellisse ? caso.Tra(1.5, 3.0)
              : forma == Forma::Rombo ? caso.Tra(1.4, 2.0)
                                      : caso.Tra(1.25, 3.0);
  m.ampiezza = caso.Tra(90, 240);
  return Genera(forma, m, caso.Prossimo());
}

}  // namespace generatore
