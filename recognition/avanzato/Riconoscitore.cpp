// The advanced recogniser: resampling, closing, corners, fits and the choice of a shape.
#include "recognition/avanzato/Riconoscitore.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "geometry/Numeri.h"
#include "model/Angolo.h"
#include "model/Curva.h"
#include "model/Ellisse.h"
#include "model/Impostazioni.h"
#include "model/Linea.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"
#include "recognition/OrientaPoligoniRegolari.h"
#include "recognition/avanzato/Adattamenti.h"

namespace avanzato {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Samples per bounding-box diagonal after resampling, and the most samples a path keeps.
constexpr double CampioniPerDiagonale = 32.0;
constexpr std::size_t CampioniMassimi = 3000;
// Half-width of a straw, in samples.
constexpr int Straw = 3;
// The largest closing gap, as a fraction of the larger extent.
constexpr double VuotoChiusura = 0.26;
// Angles (degrees) within which a rectangle or a line snaps to the axes, a corner counts as
// right, and a direction change counts as a corner.
constexpr double GradiAllineamento = 6.0;
constexpr double GradiRetto = 16.0;
constexpr double GradiSpigolo = 38.0;
// A richer description must fit this much better (ratio of residuals) to win.
constexpr double Vantaggio = 0.55;
// The most sides of a polygon or polyline and the most arcs of a curve.
constexpr std::size_t LatiMassimi = 12;
constexpr std::size_t ArchiMassimi = 6;

double Gradi(double radianti) { return radianti * 180.0 / Pi; }

// atan2(y, x) to within 1e-5 radians by a polynomial, several times faster than the
// library's; the recogniser compares and adds turns, it never needs them to the last bit.
double AngoloRapido(double y, double x) {
  const double ax = std::abs(x);
  const double ay = std::abs(y);
  const double grande = std::max(ax, ay);
  if (grande == 0.0) return 0.0;
  const double a = std::min(ax, ay) / grande;
  const double s = a * a;
  double r = ((-0.0464964749 * s + 0.15931422) * s - 0.327622764) * s * a + a;
  if (ay > ax) r = 1.5707963267948966 - r;
  if (x < 0.0) r = Pi - r;
  return y < 0.0 ? -r : r;
}

// The angle between two directions, 0 to π.
double AngoloTra(Punto a, Punto b) {
  return std::abs(AngoloRapido(Vettoriale(a, b), Scalare(a, b)));
}

// The signed turn from direction a to direction b, −π to π.
double Svolta(Punto a, Punto b) { return AngoloRapido(Vettoriale(a, b), Scalare(a, b)); }

// The cosine of the angle between two directions; 1 for a null one.
double Coseno(Punto a, Punto b) {
  const double nn = Scalare(a, a) * Scalare(b, b);
  return nn > 0.0 ? Scalare(a, b) / std::sqrt(nn) : 1.0;
}

// A residual that fits, for a path of extent e: a fraction of the size with a floor for
// the tremor of a hand at the smallest sizes.
double Tolleranza(double e, double frazione) { return frazione * e + 0.6; }

// Points every passo along the path; each drawn segment is measured once and its samples
// are placed along it.
std::vector<Punto> Ricampiona(std::span<const Coord> punti, double passo, double lunghezza) {
  std::vector<Punto> out;
  out.reserve(static_cast<std::size_t>(lunghezza / passo) + 4);
  Punto a{static_cast<double>(punti[0].x), static_cast<double>(punti[0].y)};
  out.push_back(a);
  double accumulo = 0.0;  // path length since the last sample
  for (std::size_t i = 1; i < punti.size(); ++i) {
    const Punto b{static_cast<double>(punti[i].x), static_cast<double>(punti[i].y)};
    const Punto d = b - a;
    const double l = Norma(d);
    double s = passo - accumulo;  // where along this segment the next sample falls
    if (s <= l) {
      const double inverso = 1.0 / l;
      do {
        out.push_back(a + (s * inverso) * d);
        s += passo;
      } while (s <= l);
    }
    accumulo = l - (s - passo);
    a = b;
  }
  if (Distanza(out.back(), a) > 0.4 * passo) {
    out.push_back(a);
  } else if (out.size() > 1) {
    out.back() = a;
  }
  return out;
}

// Drops a short flick at either end: a nearly straight piece of at most 6% of the path
// that turns sharply into the rest of the stroke. A smooth bend, such as the tip of a
// slender ellipse where the pen began, is no hook: its piece is not straight.
void TogliUncini(std::vector<Punto>& r) {
  const std::size_t n = r.size();
  if (n < 16) return;
  const std::size_t m = std::max<std::size_t>(2, n * 6 / 100);
  const double sogliaCoseno = std::cos(60.0 * Pi / 180.0);
  const auto migliore = [&](auto punto) -> std::size_t {
    std::size_t k = 0;
    double minimo = 1.0;
    for (std::size_t i = 2; i <= m; ++i) {
      const double c = Coseno(punto(i) - punto(0), punto(std::min(i + m, n - 1)) - punto(i));
      if (c < minimo) {
        minimo = c;
        k = i;
      }
    }
    if (minimo >= sogliaCoseno) return 0;
    const Punto corda = punto(k) - punto(0);
    const double l = Norma(corda);
    for (std::size_t i = 1; i < k; ++i) {
      if (std::abs(Vettoriale(corda, punto(i) - punto(0))) > 0.15 * l * l) return 0;
    }
    return k;
  };
  const std::size_t testa = migliore([&](std::size_t i) { return r[i]; });
  const std::size_t coda = migliore([&](std::size_t i) { return r[n - 1 - i]; });
  r.erase(r.end() - static_cast<std::ptrdiff_t>(coda), r.end());
  r.erase(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(testa));
}

struct Scatola {
  double minx = 0.0, miny = 0.0, maxx = 0.0, maxy = 0.0;
  double Estensione() const { return std::max(maxx - minx, maxy - miny); }
  double Diagonale() const {
    return std::sqrt((maxx - minx) * (maxx - minx) + (maxy - miny) * (maxy - miny));
  }
};

template <class P>
Scatola Ingombro(std::span<const P> p) {
  Scatola q{static_cast<double>(p[0].x), static_cast<double>(p[0].y), static_cast<double>(p[0].x),
            static_cast<double>(p[0].y)};
  for (const P& c : p) {
    q.minx = std::min(q.minx, static_cast<double>(c.x));
    q.maxx = std::max(q.maxx, static_cast<double>(c.x));
    q.miny = std::min(q.miny, static_cast<double>(c.y));
    q.maxy = std::max(q.maxy, static_cast<double>(c.y));
  }
  return q;
}

// Whether the path comes back to its start; cuts an overshoot off.
bool Chiudi(std::vector<Punto>& r, double estensione) {
  const std::size_t n = r.size();
  if (n < 12) return false;
  std::size_t migliore = n - 1;
  const auto quadrato = [&](std::size_t i) { return Scalare(r[i] - r[0], r[i] - r[0]); };
  double dMin = quadrato(n - 1);
  for (std::size_t i = n * 55 / 100; i < n; ++i) {
    const double d = quadrato(i);
    if (d < dMin) {
      dMin = d;
      migliore = i;
    }
  }
  if (dMin > VuotoChiusura * VuotoChiusura * estensione * estensione) return false;
  // A closed outline is at least twice as long as its extent.
  double lunghezza = 0.0;
  for (std::size_t i = 1; i <= migliore; ++i) lunghezza += Distanza(r[i - 1], r[i]);
  if (lunghezza < 2.0 * estensione) return false;
  // An overshoot is a short run past the start, not a drawing of its own.
  double oltre = 0.0;
  for (std::size_t i = migliore + 1; i < n; ++i) oltre += Distanza(r[i - 1], r[i]);
  if (oltre > 0.3 * lunghezza) return false;
  r.resize(migliore + 1);
  return true;
}

// Corner indices (ascending, inside the path) by straws, kept where the direction turns.
std::vector<std::size_t> Spigoli(const std::vector<Punto>& r) {
  const std::size_t n = r.size();
  std::vector<std::size_t> candidati;
  if (n < 2 * Straw + 3) return candidati;
  std::vector<double> straw(n, 1e300);
  std::vector<double> valori;
  valori.reserve(n);
  for (std::size_t i = Straw; i + Straw < n; ++i) {
    straw[i] = Distanza(r[i - Straw], r[i + Straw]);
    valori.push_back(straw[i]);
  }
  const auto mezzo = valori.begin() + static_cast<std::ptrdiff_t>(valori.size() / 2);
  std::nth_element(valori.begin(), mezzo, valori.end());
  const double soglia = 0.95 * *mezzo;
  for (std::size_t i = Straw; i + Straw < n; ++i) {
    if (straw[i] >= soglia) continue;
    // The lowest straw of the run below the threshold.
    std::size_t minimo = i;
    while (i + Straw < n && straw[i] < soglia) {
      if (straw[i] < straw[minimo]) minimo = i;
      ++i;
    }
    candidati.push_back(minimo);
  }
  // Keep a candidate only where the direction turns clearly over a window that reaches
  // half way to its neighbours; drop the weakest first, then look again at its neighbours.
  // The turn is kept as its cosine: the weakest turn has the largest.
  const double sogliaCoseno = std::cos(GradiSpigolo * Pi / 180.0);
  const auto cosenoDi = [&](std::size_t j) {
    const std::size_t c = candidati[j];
    const std::size_t prima = j > 0 ? candidati[j - 1] : 0;
    const std::size_t dopo = j + 1 < candidati.size() ? candidati[j + 1] : n - 1;
    const std::size_t w = std::clamp<std::size_t>(std::min(c - prima, dopo - c) / 2, 2, 3 * Straw);
    return Coseno(r[c] - r[c >= w ? c - w : 0], r[std::min(n - 1, c + w)] - r[c]);
  };
  std::vector<double> coseni;
  coseni.reserve(candidati.size());
  for (std::size_t j = 0; j < candidati.size(); ++j) coseni.push_back(cosenoDi(j));
  while (!candidati.empty()) {
    const auto debole = std::max_element(coseni.begin(), coseni.end());
    if (*debole <= sogliaCoseno) break;
    const auto j = static_cast<std::size_t>(debole - coseni.begin());
    candidati.erase(candidati.begin() + static_cast<std::ptrdiff_t>(j));
    coseni.erase(debole);
    // The two neighbours now reach farther.
    if (j > 0) coseni[j - 1] = cosenoDi(j - 1);
    if (j < candidati.size()) coseni[j] = cosenoDi(j);
  }
  return candidati;
}

struct Lato {
  std::size_t da = 0;  // breakpoint where the side begins (index into the path)
  std::size_t a = 0;   // breakpoint where it ends; below da when it runs across the closing
  RettaFit retta;      // its direction oriented along the path
  double lunghezza = 0.0;
  double sommaQuadrati = 0.0;
  std::size_t campioni = 0;
};

// The line through the points of a side, leaving out a sixth at each end where a rounded
// corner bends. A side of a closed path may run across its closing, from da round to a.
std::optional<Lato> AdattaLato(const std::vector<Punto>& r, std::size_t da, std::size_t a,
                               std::vector<Punto>& appoggio) {
  appoggio.clear();
  if (a > da) {
    appoggio.assign(r.begin() + static_cast<std::ptrdiff_t>(da),
                    r.begin() + static_cast<std::ptrdiff_t>(a) + 1);
  } else {
    appoggio.assign(r.begin() + static_cast<std::ptrdiff_t>(da), r.end());
    appoggio.insert(appoggio.end(), r.begin(), r.begin() + static_cast<std::ptrdiff_t>(a) + 1);
  }
  const std::size_t n = appoggio.size();
  if (n < 2) return std::nullopt;
  const std::size_t taglio = n >= 9 ? n / 6 : 0;
  const std::optional<RettaFit> f =
      AdattaRetta(std::span<const Punto>(appoggio.data() + taglio, n - 2 * taglio));
  if (!f) return std::nullopt;
  Lato l;
  l.da = da;
  l.a = a;
  l.retta = *f;
  const Punto corda = appoggio.back() - appoggio.front();
  if (Scalare(l.retta.direzione, corda) < 0.0) l.retta.direzione = -1.0 * l.retta.direzione;
  l.lunghezza = Norma(corda);
  l.campioni = n - 2 * taglio;
  l.sommaQuadrati = f->rms * f->rms * static_cast<double>(l.campioni);
  return l;
}

// The description of a path by its corners: the sides and the polygon's or chain's vertices.
struct Catena {
  std::vector<Lato> lati;
  std::vector<Punto> vertici;
  double rms = 0.0;
  bool valida = false;
};

// Sides between the breakpoints: for an open path from its first to its last point, for a
// closed one from each corner to the next and round the closing.
bool Lati(const std::vector<Punto>& r, const std::vector<std::size_t>& tagli, bool chiusa,
          std::vector<Lato>& lati, std::vector<Punto>& appoggio) {
  lati.clear();
  if (chiusa) {
    for (std::size_t i = 0; i < tagli.size(); ++i) {
      std::optional<Lato> l = AdattaLato(r, tagli[i], tagli[(i + 1) % tagli.size()], appoggio);
      if (!l) return false;
      lati.push_back(*l);
    }
    return true;
  }
  for (std::size_t i = 0; i + 1 < tagli.size(); ++i) {
    std::optional<Lato> l = AdattaLato(r, tagli[i], tagli[i + 1], appoggio);
    if (!l) return false;
    lati.push_back(*l);
  }
  return true;
}

// Corners that are no corners are taken away one at a time, the weakest first: where the
// two sides meeting there turn by little, or together still make one straight side.
// For an open path a short piece at either end that turns away is a hook and goes too.
Catena FaiCatena(const std::vector<Punto>& r, const std::vector<std::size_t>& angoli, bool chiusa,
                 double e, double lunghezza) {
  Catena c;
  // The start of a closed path is a breakpoint too: where the pen began may be a corner,
  // whose straw the closing gap spoils, or the middle of a side, and then it goes.
  std::vector<std::size_t> tagli{0};
  tagli.insert(tagli.end(), angoli.begin(), angoli.end());
  if (!chiusa) tagli.push_back(r.size() - 1);
  if (tagli.size() < 2) return c;
  std::vector<Punto> appoggio;
  const double dritto = Tolleranza(e, 0.012);
  // A side that bends holds a corner the straws missed (under tremor a soft corner barely
  // shortens its straw): split it where it lies farthest from its chord, as Douglas and
  // Peucker split a line. The merging below takes away what turns out to be no corner.
  for (std::size_t giro = 0; giro < 2 * LatiMassimi; ++giro) {
    if (!Lati(r, tagli, chiusa, c.lati, appoggio)) return c;
    bool diviso = false;
    for (const Lato& l : c.lati) {
      if (l.retta.rms <= 2.0 * dritto) continue;
      const std::size_t n = r.size();
      const std::size_t fine = l.a > l.da ? l.a : l.a + n;
      const Punto p0 = r[l.da];
      const Punto p1 = r[l.a];
      const Punto d = p1 - p0;
      const double nd = Norma(d);
      double lontano = 0.0;
      std::size_t dove = 0;
      for (std::size_t i = l.da + 1; i < fine; ++i) {
        const Punto q = r[i % n];
        const double dist = nd > 0.0 ? std::abs(Vettoriale(d, q - p0)) / nd : Distanza(q, p0);
        if (dist > lontano) {
          lontano = dist;
          dove = i % n;
        }
      }
      if (lontano <= 3.0 * dritto || dove == 0) continue;
      tagli.insert(std::upper_bound(tagli.begin(), tagli.end(), dove), dove);
      diviso = true;
      break;
    }
    if (!diviso) break;
  }
  for (;;) {
    if (!Lati(r, tagli, chiusa, c.lati, appoggio)) return c;
    const std::size_t k = c.lati.size();
    // Joint j lies between side j - 1 and side j (closed: cyclic; open: 1 .. k - 1).
    double minimo = 1e300;
    std::size_t scelto = 0;
    const std::size_t primo = chiusa ? 0 : 1;
    if (chiusa ? k > 2 : k > 1) {
      for (std::size_t j = primo; j < k; ++j) {
        const Lato& s1 = c.lati[(j + k - 1) % k];
        const Lato& s2 = c.lati[j];
        const double giro = Gradi(AngoloTra(s1.retta.direzione, s2.retta.direzione));
        if (giro < minimo) {
          minimo = giro;
          scelto = j;
        }
      }
    }
    bool togli = minimo < 25.0;
    if (!togli && minimo < 1e300) {
      // Still one straight side without the joint?
      const std::size_t da = c.lati[(scelto + k - 1) % k].da;
      const std::size_t a = c.lati[scelto].a;
      const std::optional<Lato> unito = AdattaLato(r, da, a, appoggio);
      togli = unito && unito->retta.rms <= dritto;
    }
    if (togli) {
      tagli.erase(tagli.begin() + static_cast<std::ptrdiff_t>(chiusa ? scelto : scelto));
      if (chiusa && tagli.size() < 3) return c;
      continue;
    }
    if (!chiusa && k >= 2) {
      // Hooks: a short end piece.
      const double corto = std::min(0.1 * lunghezza, 0.15 * e);
      if (c.lati.front().lunghezza < corto) {
        tagli.erase(tagli.begin());
        continue;
      }
      if (c.lati.back().lunghezza < corto) {
        tagli.pop_back();
        continue;
      }
    }
    if (chiusa && k > 3) {
      // A closed outline has no side much shorter than the others' share of it.
      double perimetro = 0.0;
      for (const Lato& l : c.lati) perimetro += l.lunghezza;
      std::size_t corto = 0;
      for (std::size_t j = 1; j < k; ++j) {
        if (c.lati[j].lunghezza < c.lati[corto].lunghezza) corto = j;
      }
      if (c.lati[corto].lunghezza < 0.05 * perimetro) {
        // Of its two ends, the one where the direction turns less goes.
        const double g0 =
            AngoloTra(c.lati[(corto + k - 1) % k].retta.direzione, c.lati[corto].retta.direzione);
        const double g1 =
            AngoloTra(c.lati[corto].retta.direzione, c.lati[(corto + 1) % k].retta.direzione);
        tagli.erase(tagli.begin() +
                    static_cast<std::ptrdiff_t>(g0 <= g1 ? corto : (corto + 1) % k));
        continue;
      }
    }
    break;
  }
  double somma = 0.0;
  std::size_t n = 0;
  for (const Lato& l : c.lati) {
    somma += l.sommaQuadrati;
    n += l.campioni;
  }
  c.rms = n > 0 ? std::sqrt(somma / static_cast<double>(n)) : 0.0;
  const std::size_t k = c.lati.size();
  if (chiusa) {
    if (k < 3) return c;
    for (std::size_t i = 0; i < k; ++i) {
      const std::optional<Punto> p = Intersezione(c.lati[(i + k - 1) % k].retta, c.lati[i].retta);
      if (!p) return c;
      c.vertici.push_back(*p);
    }
  } else {
    c.vertici.push_back(r[tagli.front()]);
    for (std::size_t i = 1; i < k; ++i) {
      const std::optional<Punto> p = Intersezione(c.lati[i - 1].retta, c.lati[i].retta);
      if (!p) return c;
      c.vertici.push_back(*p);
    }
    c.vertici.push_back(r[tagli.back()]);
  }
  c.valida = true;
  return c;
}

// The vertices of a chain must lie near the points where the stroke turned.
bool VerticiVicini(const Catena& c, const std::vector<Punto>& r, bool chiusa, double e) {
  const std::size_t k = c.lati.size();
  for (std::size_t i = 0; i < k; ++i) {
    if (!chiusa && i == 0) continue;
    if (Distanza(c.vertici[i], r[c.lati[i].da]) > 0.25 * e) return false;
  }
  return true;
}

Coord Pixel(Punto p) { return {numeri::ArrotondaInt(p.x), numeri::ArrotondaInt(p.y)}; }

double Direzione180(Punto d) {
  double g = Gradi(std::atan2(d.y, d.x));
  while (g <= -90.0) g += 180.0;
  while (g > 90.0) g -= 180.0;
  return g;
}

// An angle brought to the nearest axis when it lies within a few degrees of it.
double Allinea(double gradi, double periodo) {
  if (!ImpostazioniCorrenti().AllineaAgliAssi) return gradi;
  const double vicino = std::round(gradi / periodo) * periodo;
  return std::abs(gradi - vicino) <= GradiAllineamento ? vicino : gradi;
}

ElementoPtr FaiLinea(Punto p, Punto q, const Penna& pen) {
  const double g = Direzione180(q - p);
  const double allineato = Allinea(g, 90.0);
  if (allineato != g) {
    // Turned about its middle onto the axis.
    const Punto m = 0.5 * (p + q);
    const double l = 0.5 * Distanza(p, q);
    const double t = allineato * Pi / 180.0;
    const double verso = Scalare(q - p, {std::cos(t), std::sin(t)}) >= 0.0 ? 1.0 : -1.0;
    const Punto u = (verso * l) * Punto{std::cos(t), std::sin(t)};
    p = m - u;
    q = m + u;
  }
  const Coord a = Pixel(p);
  const Coord b = Pixel(q);
  return std::make_unique<Linea>(a.x, a.y, b.x, b.y, pen);
}

// A closed four-sided outline with near-right corners, as a rectangle of its own aspect.
ElementoPtr FaiRettangolo(const std::vector<Punto>& v, const std::vector<Lato>& lati,
                          const Penna& pen) {
  // The common direction of the sides, modulo a right angle, weighted by their lengths.
  double sx = 0.0;
  double sy = 0.0;
  for (const Lato& l : lati) {
    const double t = 4.0 * std::atan2(l.retta.direzione.y, l.retta.direzione.x);
    sx += l.lunghezza * std::cos(t);
    sy += l.lunghezza * std::sin(t);
  }
  double gradi = Gradi(std::atan2(sy, sx)) / 4.0;  // (-45, 45]
  gradi = Allinea(gradi, 90.0);
  gradi = std::round(gradi);
  const double t = gradi * Pi / 180.0;
  const Punto u{std::cos(t), std::sin(t)};
  const Punto w{-std::sin(t), std::cos(t)};
  // Side lengths along each direction: the mean of the two opposite sides.
  double lungoU = 0.0;
  double lungoW = 0.0;
  int nU = 0;
  int nW = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const Punto d = v[(i + 1) % 4] - v[i];
    if (std::abs(Scalare(d, u)) >= std::abs(Scalare(d, w))) {
      lungoU += std::abs(Scalare(d, u));
      ++nU;
    } else {
      lungoW += std::abs(Scalare(d, w));
      ++nW;
    }
  }
  if (nU != 2 || nW != 2) return nullptr;
  double base = lungoU / 2.0;
  double altezza = lungoW / 2.0;
  // A square only when the sides are nearly equal.
  if (std::abs(base - altezza) <= 0.08 * std::max(base, altezza)) {
    base = altezza = 0.5 * (base + altezza);
  }
  const Punto centro = 0.25 * (v[0] + v[1] + v[2] + v[3]);
  const Punto angolo = centro - (0.5 * base) * u - (0.5 * altezza) * w;
  const Coord a = Pixel(angolo);
  return std::make_unique<Rettangolo>(a.x, a.y, numeri::ArrotondaInt(base),
                                      numeri::ArrotondaInt(altezza), Angolo::DaGradi(gradi), pen);
}

// Sides and corners nearly equal: the regular polygon through their mean circle.
ElementoPtr FaiRegolare(const std::vector<Punto>& v, const Penna& pen) {
  const std::size_t k = v.size();
  Punto centro{0.0, 0.0};
  for (const Punto& p : v) centro = centro + p;
  centro = (1.0 / static_cast<double>(k)) * centro;
  double raggio = 0.0;
  for (const Punto& p : v) raggio += Distanza(p, centro);
  raggio /= static_cast<double>(k);
  // The turn of the vertex star that fits every vertex best: a circular mean of k·angle.
  double sx = 0.0;
  double sy = 0.0;
  for (const Punto& p : v) {
    const double a = static_cast<double>(k) * std::atan2(p.y - centro.y, p.x - centro.x);
    sx += std::cos(a);
    sy += std::sin(a);
  }
  const double fase = std::atan2(sy, sx) / static_cast<double>(k);
  const Punto vertice = centro + raggio * Punto{std::cos(fase), std::sin(fase)};
  const Coord c = Pixel(centro);
  const Coord q = Pixel(vertice);
  return PoligonoOrientato(c.x, c.y, q.x, q.y, static_cast<int>(k), pen);
}

// Sides within a fifth of their mean and corners within 12 degrees of the regular angle,
// each widened by what the tremor (the residual of the sides) can do to a side of this size.
bool SembraRegolare(const std::vector<Punto>& v, double rumore) {
  const std::size_t k = v.size();
  double minimo = 1e300;
  double massimo = 0.0;
  double somma = 0.0;
  for (std::size_t i = 0; i < k; ++i) {
    const double l = Distanza(v[i], v[(i + 1) % k]);
    minimo = std::min(minimo, l);
    massimo = std::max(massimo, l);
    somma += l;
  }
  const double media = somma / static_cast<double>(k);
  if (!(media > 0.0)) return false;
  const double interno = 180.0 - 360.0 / static_cast<double>(k);
  const double margine = 12.0 + Gradi(std::atan(2.0 * rumore / media));
  for (std::size_t i = 0; i < k; ++i) {
    const double angolo =
        180.0 - Gradi(AngoloTra(v[i] - v[(i + k - 1) % k], v[(i + 1) % k] - v[i]));
    if (std::abs(angolo - interno) > margine) return false;
  }
  return massimo - minimo <= 0.2 * media + 2.0 * rumore;
}

bool AngoliRetti(const std::vector<Punto>& v) {
  for (std::size_t i = 0; i < 4; ++i) {
    const double angolo = Gradi(AngoloTra(v[i] - v[(i + 3) % 4], v[(i + 1) % 4] - v[i]));
    if (std::abs(angolo - 90.0) > GradiRetto) return false;
  }
  return true;
}

ElementoPtr FaiPoligono(std::vector<Punto> v, const std::vector<Lato>& lati, double rumore,
                        const Penna& pen) {
  if (v.size() == 4 && AngoliRetti(v)) {
    if (ElementoPtr r = FaiRettangolo(v, lati, pen)) return r;
  }
  if (SembraRegolare(v, rumore)) return FaiRegolare(v, pen);
  std::vector<Coord> vertici;
  for (const Punto& p : v) vertici.push_back(Pixel(p));
  return std::make_unique<PoligonoIrregolare>(std::move(vertici), pen);
}

// The sense about a centre in which the points run: true when the polar angle grows
// (clockwise on the screen, whose y axis points down).
bool Orario(std::span<const Punto> p, Punto centro) {
  double s = 0.0;
  for (std::size_t i = 1; i < p.size(); ++i) s += Vettoriale(p[i - 1] - centro, p[i] - centro);
  return s > 0.0;
}

// The angle an arc of points sweeps about a centre, radians.
double Ampiezza(std::span<const Punto> p, Punto centro) {
  double s = 0.0;
  for (std::size_t i = 1; i < p.size(); ++i) {
    const Punto a = p[i - 1] - centro;
    const Punto b = p[i] - centro;
    s += Svolta(a, b);
  }
  return std::abs(s);
}

Arco FaiArco(const CerchioFit& c, Punto inizio, Punto fine, bool orario) {
  Arco a;
  a.Centro = Pixel(c.centro);
  a.Raggio = numeri::ArrotondaInt(c.raggio);
  a.Inizio = Pixel(inizio);
  a.Fine = Pixel(fine);
  a.Orario = orario;
  return a;
}

// Pieces of a smooth path that turn one way, cut where the turn changes sign: the
// direction of the path (over three samples, against tremor) is followed as one unwrapped
// angle, and a cut falls at each of its extremes from which it then swings back by more
// than 35 degrees (a hysteresis that tremor does not cross).
std::vector<std::size_t> Flessi(const std::vector<Punto>& r) {
  std::vector<std::size_t> tagli;
  const std::size_t k = 3;
  if (r.size() < 4 * k) return tagli;
  const double isteresi = 35.0 * Pi / 180.0;
  Punto prima = r[k] - r[0];
  double angolo = 0.0;
  double estremo = 0.0;
  std::size_t dove = 0;
  int verso = 0;  // +1 while the angle grows, -1 while it falls, 0 before either is clear
  for (std::size_t i = 1; i + k < r.size(); ++i) {
    const Punto d = r[i + k] - r[i];
    angolo += Svolta(prima, d);
    prima = d;
    const std::size_t centro = i + k / 2;
    if (verso == 0) {
      if (std::abs(angolo) > isteresi) {
        verso = angolo > 0.0 ? 1 : -1;
        estremo = angolo;
        dove = centro;
      }
      continue;
    }
    if ((verso > 0 && angolo > estremo) || (verso < 0 && angolo < estremo)) {
      estremo = angolo;
      dove = centro;
    } else if (std::abs(angolo - estremo) > isteresi) {
      tagli.push_back(dove);
      verso = -verso;
      estremo = angolo;
      dove = centro;
    }
  }
  return tagli;
}

// Total turn of a path, radians, at a scale of a thirty-second of it: coarse enough that
// tremor adds little, fine enough for every loop and corner.
double GiroTotale(const std::vector<Punto>& r) {
  const std::size_t w = std::max<std::size_t>(3, r.size() / 32);
  double s = 0.0;
  for (std::size_t i = w; i + w < r.size(); i += w) {
    s += std::abs(AngoloTra(r[i] - r[i - w], r[i + w] - r[i]));
  }
  return s;
}

ElementoPtr Cerchio(const CerchioFit& c, Punto inizio, const Penna& pen) {
  // One whole arc, from and to the circle's point nearest the drawn start.
  const Punto d = inizio - c.centro;
  const double l = Norma(d);
  const Punto p = l > 0.0 ? c.centro + (c.raggio / l) * d : c.centro + Punto{c.raggio, 0.0};
  const Arco a = FaiArco(c, p, p, true);
  return std::make_unique<Curva>(std::vector<Arco>{a}, a.Inizio, a.Fine, pen);
}

ElementoPtr FaiEllisse(const EllisseFit& e, const Penna& pen) {
  const double gradi =
      std::round(Allinea(Direzione180({std::cos(e.angolo), std::sin(e.angolo)}), 90.0));
  return std::make_unique<Ellisse>(Pixel(e.centro), numeri::ArrotondaInt(e.a),
                                   numeri::ArrotondaInt(e.b), Angolo::DaGradi(gradi), pen);
}

// A hook where a closed outline begins or ends shows as a short side at the start that
// turns sharply into the outline: the path loses it and is described again.
Catena CatenaChiusa(std::vector<Punto>& r, double e) {
  Catena catena = FaiCatena(r, Spigoli(r), true, e, 0.0);
  for (int giro = 0; giro < 2 && catena.valida && catena.lati.size() >= 4; ++giro) {
    double perimetro = 0.0;
    for (const Lato& l : catena.lati) perimetro += l.lunghezza;
    const std::size_t k = catena.lati.size();
    const Lato& primo = catena.lati.front();
    const Lato& ultimo = catena.lati.back();
    const double corto = 0.1 * perimetro;
    const bool testa = primo.da == 0 && primo.lunghezza < corto &&
                       AngoloTra(primo.retta.direzione, catena.lati[1].retta.direzione) > Pi / 4;
    const bool coda =
        ultimo.a == 0 && ultimo.lunghezza < corto &&
        AngoloTra(catena.lati[k - 2].retta.direzione, ultimo.retta.direzione) > Pi / 4;
    if (!testa && !coda) break;
    if (testa) {
      r.erase(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(primo.a));
    } else {
      r.resize(ultimo.da + 1);
    }
    catena = FaiCatena(r, Spigoli(r), true, e, 0.0);
  }
  return catena;
}

ElementoPtr Chiuso(std::vector<Punto> r, double e, const Penna& pen) {
  const Catena catena = CatenaChiusa(r, e);
  const bool poligono = catena.valida && catena.lati.size() >= 3 &&
                        catena.lati.size() <= LatiMassimi && VerticiVicini(catena, r, true, e) &&
                        catena.rms <= Tolleranza(e, 0.03);
  const std::optional<CerchioFit> cerchio = AdattaCerchio(r);
  std::optional<EllisseFit> ellisse;
  double liscio = 1e300;
  enum class Liscio { Nessuno, Cerchio, Ellisse } tipoLiscio = Liscio::Nessuno;
  // A circle that fits within 2% of its radius cannot be an ellipse whose axes differ by
  // 15% (its best circle strays by about a twentieth of the radius), so no ellipse is fitted.
  const bool rotondo = cerchio && cerchio->rms <= 0.02 * cerchio->raggio;
  if (rotondo && cerchio->raggio < e) {
    tipoLiscio = Liscio::Cerchio;
    liscio = cerchio->rms;
  } else if (GiroTotale(r) < 2.0 * 2.0 * Pi) {
    ellisse = AdattaEllisse(r);
    if (ellisse && ellisse->b > 0.0 && ellisse->a / ellisse->b >= 1.15 &&
        ellisse->rms <= Tolleranza(e, 0.03)) {
      tipoLiscio = Liscio::Ellisse;
      liscio = ellisse->rms;
    } else if (cerchio && cerchio->rms <= Tolleranza(e, 0.035) && cerchio->raggio < e) {
      tipoLiscio = Liscio::Cerchio;
      liscio = cerchio->rms;
    }
  }
  if (poligono && (tipoLiscio == Liscio::Nessuno || catena.rms < Vantaggio * liscio)) {
    return FaiPoligono(catena.vertici, catena.lati, catena.rms, pen);
  }
  if (tipoLiscio == Liscio::Ellisse) return FaiEllisse(*ellisse, pen);
  if (tipoLiscio == Liscio::Cerchio) return Cerchio(*cerchio, r.front(), pen);
  return nullptr;
}

struct CurvaFit {
  ElementoPtr curva;
  double rms = 0.0;
};

// A curve of arcs over the pieces between the cuts; none when a piece fits no arc.
CurvaFit CurvaDiArchi(const std::vector<Punto>& r, std::vector<std::size_t> tagli, double e,
                      const Penna& pen) {
  tagli.insert(tagli.begin(), 0);
  tagli.push_back(r.size() - 1);
  std::vector<Arco> archi;
  double somma = 0.0;
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < tagli.size(); ++i) {
    const std::span<const Punto> pezzo(r.data() + tagli[i], tagli[i + 1] - tagli[i] + 1);
    if (pezzo.size() < 4) continue;
    const std::optional<RettaFit> retta = AdattaRetta(pezzo);
    const double lunghezza = Distanza(pezzo.front(), pezzo.back());
    // A straight piece is the line the curve draws between two arcs.
    if (retta && retta->rms <= 0.01 * lunghezza + 0.3) {
      somma += retta->rms * retta->rms * static_cast<double>(pezzo.size());
      n += pezzo.size();
      continue;
    }
    const std::optional<CerchioFit> c = AdattaCerchio(pezzo);
    if (!c || c->rms > Tolleranza(e, 0.025) || c->raggio > 4.0 * e) return {};
    somma += c->rms * c->rms * static_cast<double>(pezzo.size());
    n += pezzo.size();
    archi.push_back(FaiArco(*c, pezzo.front(), pezzo.back(), Orario(pezzo, c->centro)));
  }
  if (archi.empty() || archi.size() > ArchiMassimi || n == 0) return {};
  CurvaFit f;
  f.rms = std::sqrt(somma / static_cast<double>(n));
  f.curva = std::make_unique<Curva>(std::move(archi), Pixel(r.front()), Pixel(r.back()), pen);
  return f;
}

ElementoPtr Aperto(const std::vector<Punto>& r, double e, double lunghezza, const Penna& pen) {
  // Loops, spirals and handwriting turn round and round; no open shape turns much more
  // than twice, even with the tremor this scale still sees.
  const double giro = GiroTotale(r);
  if (giro > 4.5 * Pi) return nullptr;
  const std::vector<std::size_t> angoli = Spigoli(r);
  const Catena catena = FaiCatena(r, angoli, false, e, lunghezza);
  // A line: one side that the points follow closely.
  if (catena.valida && catena.lati.size() == 1 && catena.rms <= Tolleranza(lunghezza, 0.02)) {
    return FaiLinea(r.front(), r.back(), pen);
  }
  // A chain whose corners turn by more than one and a half turns in all curls like
  // handwriting rather than being drawn as a chain.
  double svolte = 0.0;
  for (std::size_t i = 1; i < catena.lati.size(); ++i) {
    svolte += AngoloTra(catena.lati[i - 1].retta.direzione, catena.lati[i].retta.direzione);
  }
  const bool spezzata = catena.valida && catena.lati.size() >= 2 &&
                        catena.lati.size() <= LatiMassimi && VerticiVicini(catena, r, false, e) &&
                        catena.rms <= Tolleranza(e, 0.025) && svolte <= 3.0 * Pi;
  // The smooth description: one arc, else arcs between the inflections.
  CurvaFit liscia;
  const std::optional<CerchioFit> arco = AdattaCerchio(r);
  if (arco && arco->rms <= Tolleranza(e, 0.025) && arco->raggio <= 4.0 * e &&
      Ampiezza(r, arco->centro) < 2.0 * Pi * 0.97) {
    const Arco a = FaiArco(*arco, r.front(), r.back(), Orario(r, arco->centro));
    liscia.curva = std::make_unique<Curva>(std::vector<Arco>{a}, a.Inizio, a.Fine, pen);
    liscia.rms = arco->rms;
  } else if (giro <= 3.0 * Pi) {
    liscia = CurvaDiArchi(r, Flessi(r), e, pen);
  }
  if (spezzata && (!liscia.curva || catena.rms < Vantaggio * liscia.rms)) {
    std::vector<Coord> vertici;
    for (const Punto& p : catena.vertici) vertici.push_back(Pixel(p));
    return std::make_unique<Spezzata>(std::move(vertici), pen);
  }
  return std::move(liscia.curva);
}

}  // namespace

ElementoPtr RiconosciPercorso(std::span<const Coord> percorso, const Penna& pen) {
  if (percorso.size() < 2) return nullptr;
  const Scatola box = Ingombro(percorso);
  const double diagonale = box.Diagonale();
  if (diagonale < 4.0) return nullptr;
  const double passo = diagonale / CampioniPerDiagonale;
  std::vector<Punto> r = Ricampiona(percorso, passo, 4.0 * diagonale);
  if (r.size() > CampioniMassimi) {
    // A path that runs on and on in its box: coarser, so that the later steps stay bounded.
    const double lunghezza = passo * static_cast<double>(r.size() - 1);
    r = Ricampiona(percorso, lunghezza / static_cast<double>(CampioniMassimi), lunghezza);
  }
  TogliUncini(r);
  if (r.size() < 4) return nullptr;
  const Scatola netto = Ingombro(std::span<const Punto>(r));
  const double e = netto.Estensione();
  if (e <= 0.0) return nullptr;
  if (Chiudi(r, e)) return Chiuso(r, e, pen);
  double l = 0.0;
  for (std::size_t i = 1; i < r.size(); ++i) l += Distanza(r[i - 1], r[i]);
  return Aperto(r, e, l, pen);
}

std::vector<Gruppo> Unisci(const std::vector<Tratto>& tratti) {
  std::vector<Gruppo> gruppi;
  // Beside each group its box and whether its ends already meet (then it takes no other
  // stroke), kept up to date as strokes join, so that no path is measured twice.
  struct Stato {
    Scatola scatola;
    bool chiuso = false;
  };
  std::vector<Stato> stati;
  const auto distanza = [](Coord a, Coord b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return std::sqrt(dx * dx + dy * dy);
  };
  const auto chiuso = [&](const std::vector<Coord>& t, const Scatola& q) {
    return distanza(t.front(), t.back()) <= VuotoChiusura * q.Estensione();
  };
  for (std::size_t i = 0; i < tratti.size(); ++i) {
    const Tratto& t = tratti[i];
    if (t.empty()) continue;
    const Scatola qt = Ingombro(std::span<const Coord>(t));
    const double et = qt.Estensione();
    const bool tChiuso = chiuso(t, qt);
    std::size_t migliore = gruppi.size();
    int come = 0;
    double dMin = 1e300;
    if (!tChiuso) {
      for (std::size_t j = 0; j < gruppi.size(); ++j) {
        if (stati[j].chiuso) continue;
        const std::vector<Coord>& p = gruppi[j].percorso;
        const double tolleranza = 0.2 * std::min(et, stati[j].scatola.Estensione()) + 2.0;
        const double d[4] = {distanza(p.back(), t.front()), distanza(p.back(), t.back()),
                             distanza(p.front(), t.front()), distanza(p.front(), t.back())};
        for (int k = 0; k < 4; ++k) {
          if (d[k] <= tolleranza && d[k] < dMin) {
            dMin = d[k];
            migliore = j;
            come = k;
          }
        }
      }
    }
    if (migliore == gruppi.size()) {
      gruppi.push_back({{i}, t});
      stati.push_back({qt, tChiuso});
      continue;
    }
    std::vector<Coord>& p = gruppi[migliore].percorso;
    // The earlier path keeps its place; the new stroke is turned to continue it.
    if (come == 2 || come == 3) std::reverse(p.begin(), p.end());
    if (come == 1 || come == 3) {
      p.insert(p.end(), t.rbegin(), t.rend());
    } else {
      p.insert(p.end(), t.begin(), t.end());
    }
    gruppi[migliore].tratti.push_back(i);
    Scatola& q = stati[migliore].scatola;
    q = {std::min(q.minx, qt.minx), std::min(q.miny, qt.miny), std::max(q.maxx, qt.maxx),
         std::max(q.maxy, qt.maxy)};
    stati[migliore].chiuso = chiuso(p, q);
  }
  return gruppi;
}

}  // namespace avanzato
