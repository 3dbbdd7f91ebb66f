// The advanced recogniser: resampling, closing, corners, fits and the choice of a shape.
#include "recognition/avanzato/Riconoscitore.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "model/Angolo.h"
#include "model/Curva.h"
#include "model/Ellisse.h"
#include "model/Linea.h"
#include "model/Numeri.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"
#include "recognition/Impostazioni.h"
#include "recognition/avanzato/Adattamenti.h"

namespace avanzato {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Samples per bounding-box diagonal after resampling, and the most samples a path keeps.
constexpr double CampioniPerDiagonale = 48.0;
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

// The angle between two directions, 0 to π.
double AngoloTra(Punto a, Punto b) {
  const double na = Norma(a);
  const double nb = Norma(b);
  if (na <= 0.0 || nb <= 0.0) return 0.0;
  return std::acos(std::clamp(Scalare(a, b) / (na * nb), -1.0, 1.0));
}

// A residual that fits, for a path of extent e: a fraction of the size with a floor for
// the tremor of a hand at the smallest sizes.
double Tolleranza(double e, double frazione) { return frazione * e + 0.6; }

std::vector<Punto> Ricampiona(std::span<const Coord> punti, double passo) {
  std::vector<Punto> out;
  out.reserve(static_cast<std::size_t>(punti.size()) + 8);
  Punto prec{static_cast<double>(punti[0].x), static_cast<double>(punti[0].y)};
  out.push_back(prec);
  double accumulo = 0.0;
  for (std::size_t i = 1; i < punti.size(); ++i) {
    const Punto q{static_cast<double>(punti[i].x), static_cast<double>(punti[i].y)};
    double d = Distanza(prec, q);
    while (accumulo + d >= passo && d > 0.0) {
      const double t = (passo - accumulo) / d;
      const Punto r = prec + t * (q - prec);
      out.push_back(r);
      prec = r;
      d = Distanza(prec, q);
      accumulo = 0.0;
    }
    accumulo += d;
    prec = q;
  }
  const Punto ultimo{static_cast<double>(punti.back().x), static_cast<double>(punti.back().y)};
  if (Distanza(out.back(), ultimo) > 0.4 * passo) {
    out.push_back(ultimo);
  } else if (out.size() > 1) {
    out.back() = ultimo;
  }
  return out;
}

// Drops a short flick at either end: a piece of at most a tenth of the path that turns
// sharply into the rest of the stroke.
void TogliUncini(std::vector<Punto>& r) {
  const std::size_t n = r.size();
  if (n < 16) return;
  const std::size_t m = std::max<std::size_t>(2, n / 10);
  const auto migliore = [&](auto punto) {
    std::size_t k = 0;
    double angolo = 0.0;
    for (std::size_t i = 2; i <= m; ++i) {
      const double a = AngoloTra(punto(i) - punto(0), punto(std::min(i + m, n - 1)) - punto(i));
      if (a > angolo) {
        angolo = a;
        k = i;
      }
    }
    return angolo > 75.0 * Pi / 180.0 ? k : 0;
  };
  const std::size_t testa = migliore([&](std::size_t i) { return r[i]; });
  const std::size_t coda = migliore([&](std::size_t i) { return r[n - 1 - i]; });
  r.erase(r.end() - static_cast<std::ptrdiff_t>(coda), r.end());
  r.erase(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(testa));
}

struct Riquadro2 {
  double minx = 0.0, miny = 0.0, maxx = 0.0, maxy = 0.0;
  double Estensione() const { return std::max(maxx - minx, maxy - miny); }
  double Diagonale() const { return std::hypot(maxx - minx, maxy - miny); }
};

template <class P>
Riquadro2 Riquadro(std::span<const P> p) {
  Riquadro2 q{static_cast<double>(p[0].x), static_cast<double>(p[0].y), static_cast<double>(p[0].x),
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
  double dMin = Distanza(r[n - 1], r[0]);
  for (std::size_t i = n * 55 / 100; i < n; ++i) {
    const double d = Distanza(r[i], r[0]);
    if (d < dMin) {
      dMin = d;
      migliore = i;
    }
  }
  if (dMin > VuotoChiusura * estensione) return false;
  // A closed outline is at least twice as long as its extent.
  const double passo = Distanza(r[0], r[1]);
  if (static_cast<double>(migliore) * passo < 2.0 * estensione) return false;
  r.resize(migliore + 1);
  return true;
}

// Corner indices (ascending, inside the path) by straws and the turn at each candidate.
std::vector<std::size_t> Spigoli(const std::vector<Punto>& r) {
  const std::size_t n = r.size();
  std::vector<std::size_t> angoli;
  if (n < 2 * Straw + 3) return angoli;
  std::vector<double> straw(n, 0.0);
  std::vector<double> valori;
  valori.reserve(n);
  for (std::size_t i = Straw; i + Straw < n; ++i) {
    straw[i] = Distanza(r[i - Straw], r[i + Straw]);
    valori.push_back(straw[i]);
  }
  const auto mezzo = valori.begin() + static_cast<std::ptrdiff_t>(valori.size() / 2);
  std::nth_element(valori.begin(), mezzo, valori.end());
  const double soglia = 0.95 * *mezzo;
  std::vector<std::size_t> candidati;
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
  // half way to its neighbours; drop the weakest first, then look again.
  bool cambiato = true;
  while (cambiato && !candidati.empty()) {
    cambiato = false;
    double piuDebole = 1e300;
    std::size_t indice = 0;
    for (std::size_t k = 0; k < candidati.size(); ++k) {
      const std::size_t c = candidati[k];
      const std::size_t prima = k == 0 ? 0 : candidati[k - 1];
      const std::size_t dopo = k + 1 == candidati.size() ? n - 1 : candidati[k + 1];
      const std::size_t w = std::clamp<std::size_t>(std::min(c - prima, dopo - c) / 2,
                                                    static_cast<std::size_t>(2), 3 * Straw);
      const std::size_t a = c >= w ? c - w : 0;
      const std::size_t b = std::min(n - 1, c + w);
      const double giro = Gradi(AngoloTra(r[c] - r[a], r[b] - r[c]));
      if (giro < piuDebole) {
        piuDebole = giro;
        indice = k;
      }
    }
    if (piuDebole < GradiSpigolo) {
      candidati.erase(candidati.begin() + static_cast<std::ptrdiff_t>(indice));
      cambiato = true;
    }
  }
  return candidati;
}

struct Lato {
  std::size_t da = 0;
  std::size_t a = 0;  // inclusive
  RettaFit retta;
  double lunghezza = 0.0;
  double sommaQuadrati = 0.0;
  std::size_t campioni = 0;
};

// The line through the points of [da, a], leaving out the ends near the corners.
std::optional<Lato> AdattaLato(const std::vector<Punto>& r, std::size_t da, std::size_t a,
                               bool tagliaInizio, bool tagliaFine) {
  if (a <= da) return std::nullopt;
  const std::size_t lunghezza = a - da;
  const std::size_t taglio = lunghezza >= 8 ? lunghezza * 15 / 100 : 0;
  const std::size_t i0 = da + (tagliaInizio ? taglio : 0);
  const std::size_t i1 = a - (tagliaFine ? taglio : 0);
  const std::optional<RettaFit> f = AdattaRetta(std::span<const Punto>(r.data() + i0, i1 - i0 + 1));
  if (!f) return std::nullopt;
  Lato l;
  l.da = da;
  l.a = a;
  l.retta = *f;
  l.lunghezza = Distanza(r[da], r[a]);
  l.campioni = i1 - i0 + 1;
  l.sommaQuadrati = f->rms * f->rms * static_cast<double>(l.campioni);
  return l;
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
  return std::make_unique<PoligonoRegolare>(c.x, c.y, q.x, q.y, static_cast<int>(k), pen);
}

bool SembraRegolare(const std::vector<Punto>& v) {
  const std::size_t k = v.size();
  double minimo = 1e300;
  double massimo = 0.0;
  double somma = 0.0;
  const double interno = 180.0 - 360.0 / static_cast<double>(k);
  for (std::size_t i = 0; i < k; ++i) {
    const double l = Distanza(v[i], v[(i + 1) % k]);
    minimo = std::min(minimo, l);
    massimo = std::max(massimo, l);
    somma += l;
    const double angolo =
        180.0 - Gradi(AngoloTra(v[i] - v[(i + k - 1) % k], v[(i + 1) % k] - v[i]));
    if (std::abs(angolo - interno) > 12.0) return false;
  }
  return massimo - minimo <= 0.16 * somma / static_cast<double>(k);
}

bool AngoliRetti(const std::vector<Punto>& v) {
  for (std::size_t i = 0; i < 4; ++i) {
    const double angolo = Gradi(AngoloTra(v[i] - v[(i + 3) % 4], v[(i + 1) % 4] - v[i]));
    if (std::abs(angolo - 90.0) > GradiRetto) return false;
  }
  return true;
}

ElementoPtr FaiPoligono(std::vector<Punto> v, const std::vector<Lato>& lati, const Penna& pen) {
  if (v.size() == 4 && AngoliRetti(v)) {
    if (ElementoPtr r = FaiRettangolo(v, lati, pen)) return r;
  }
  if (SembraRegolare(v)) return FaiRegolare(v, pen);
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
    s += std::atan2(Vettoriale(a, b), Scalare(a, b));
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

// The description of a path by its corners: the sides and the polygon's or chain's vertices.
struct Catena {
  std::vector<Lato> lati;
  std::vector<Punto> vertici;
  double rms = 0.0;
  bool valida = false;
};

Catena FaiCatena(const std::vector<Punto>& r, const std::vector<std::size_t>& angoli, bool chiusa) {
  Catena c;
  std::vector<std::size_t> tagli;
  tagli.push_back(0);
  tagli.insert(tagli.end(), angoli.begin(), angoli.end());
  tagli.push_back(r.size() - 1);
  for (std::size_t i = 0; i + 1 < tagli.size(); ++i) {
    const bool primo = i == 0;
    const bool ultimo = i + 2 == tagli.size();
    std::optional<Lato> l =
        AdattaLato(r, tagli[i], tagli[i + 1], !primo || chiusa, !ultimo || chiusa);
    if (!l) return c;
    c.lati.push_back(*l);
  }
  if (chiusa && c.lati.size() >= 2) {
    // The first and last pieces are one side when the pen started along it.
    const Lato& a = c.lati.front();
    const Lato& b = c.lati.back();
    const double tra = Gradi(AngoloTra(a.retta.direzione, b.retta.direzione));
    if (tra < 20.0 || tra > 160.0) {
      std::vector<Punto> unione(r.begin() + static_cast<std::ptrdiff_t>(b.da), r.end());
      unione.insert(unione.end(), r.begin(), r.begin() + static_cast<std::ptrdiff_t>(a.a) + 1);
      std::optional<Lato> l = AdattaLato(unione, 0, unione.size() - 1, true, true);
      if (!l) return c;
      l->da = b.da;
      l->a = a.a;
      l->lunghezza = a.lunghezza + b.lunghezza;
      c.lati.pop_back();
      c.lati.front() = *l;
    }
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
    c.vertici.push_back(r.front());
    for (std::size_t i = 1; i < k; ++i) {
      const std::optional<Punto> p = Intersezione(c.lati[i - 1].retta, c.lati[i].retta);
      if (!p) return c;
      c.vertici.push_back(*p);
    }
    c.vertici.push_back(r.back());
  }
  c.valida = true;
  return c;
}

// The vertices of a chain must lie near the points where the stroke turned.
bool VerticiVicini(const Catena& c, const std::vector<Punto>& r, bool chiusa, double e) {
  const std::size_t k = c.lati.size();
  for (std::size_t i = 0; i < k; ++i) {
    if (!chiusa && i == 0) continue;
    const std::size_t indice = c.lati[i].da;
    if (Distanza(c.vertici[i], r[indice]) > 0.25 * e) return false;
  }
  return true;
}

// Pieces of a smooth path that turn one way, cut where the turn changes sign.
std::vector<std::size_t> Flessi(const std::vector<Punto>& r) {
  std::vector<std::size_t> tagli;
  const std::size_t n = r.size();
  const std::size_t w = 4;
  if (n < 4 * w) return tagli;
  std::vector<double> giro(n, 0.0);
  for (std::size_t i = w; i + w < n; ++i) {
    const Punto a = r[i] - r[i - w];
    const Punto b = r[i + w] - r[i];
    giro[i] = std::atan2(Vettoriale(a, b), Scalare(a, b));
  }
  // Runs of one sign whose turn adds up to more than 20 degrees.
  int segno = 0;
  double accumulo = 0.0;
  std::size_t inizioRun = w;
  for (std::size_t i = w; i + w < n; ++i) {
    const int s = giro[i] > 0.0 ? 1 : (giro[i] < 0.0 ? -1 : 0);
    if (s == 0) continue;
    if (segno == 0) {
      segno = s;
      inizioRun = i;
    }
    if (s == segno) {
      accumulo += std::abs(giro[i]) / static_cast<double>(w);
      continue;
    }
    // The sign changed: a real inflection only if the run so far turned enough and the
    // new sign persists.
    double avanti = 0.0;
    for (std::size_t j = i; j + w < n && j < i + 3 * w; ++j) avanti += giro[j];
    if (accumulo > 20.0 * Pi / 180.0 && avanti * s > 0.0 &&
        std::abs(avanti) / static_cast<double>(w) > 10.0 * Pi / 180.0) {
      tagli.push_back(i);
      segno = s;
      accumulo = std::abs(giro[i]) / static_cast<double>(w);
      inizioRun = i;
    }
  }
  (void)inizioRun;
  return tagli;
}

// Total turn of a path at a scale of a few samples, radians.
double GiroTotale(const std::vector<Punto>& r) {
  const std::size_t w = 3;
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

ElementoPtr Chiuso(const std::vector<Punto>& r, double e, const Penna& pen) {
  const std::vector<std::size_t> angoli = Spigoli(r);
  const Catena catena = FaiCatena(r, angoli, true);
  const bool poligono = catena.valida && catena.lati.size() >= 3 &&
                        catena.lati.size() <= LatiMassimi && VerticiVicini(catena, r, true, e) &&
                        catena.rms <= Tolleranza(e, 0.03);
  const std::optional<CerchioFit> cerchio = AdattaCerchio(r);
  std::optional<EllisseFit> ellisse;
  double liscio = 1e300;
  enum class Liscio { Nessuno, Cerchio, Ellisse } tipoLiscio = Liscio::Nessuno;
  if (GiroTotale(r) < 2.0 * 2.0 * Pi) {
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
    return FaiPoligono(catena.vertici, catena.lati, pen);
  }
  if (tipoLiscio == Liscio::Ellisse) return FaiEllisse(*ellisse, pen);
  if (tipoLiscio == Liscio::Cerchio) return Cerchio(*cerchio, r.front(), pen);
  return nullptr;
}

// A curve of arcs over the pieces between the cuts; none when a piece fits no arc.
ElementoPtr CurvaDiArchi(const std::vector<Punto>& r, std::vector<std::size_t> tagli, double e,
                         const Penna& pen) {
  tagli.insert(tagli.begin(), 0);
  tagli.push_back(r.size() - 1);
  std::vector<Arco> archi;
  for (std::size_t i = 0; i + 1 < tagli.size(); ++i) {
    const std::span<const Punto> pezzo(r.data() + tagli[i], tagli[i + 1] - tagli[i] + 1);
    if (pezzo.size() < 4) continue;
    const std::optional<RettaFit> retta = AdattaRetta(pezzo);
    const double lunghezza = Distanza(pezzo.front(), pezzo.back());
    // A straight piece is the line the curve draws between two arcs.
    if (retta && retta->rms <= 0.01 * lunghezza + 0.3) continue;
    const std::optional<CerchioFit> c = AdattaCerchio(pezzo);
    if (!c || c->rms > Tolleranza(e, 0.025) || c->raggio > 4.0 * e) return nullptr;
    archi.push_back(FaiArco(*c, pezzo.front(), pezzo.back(), Orario(pezzo, c->centro)));
  }
  if (archi.empty() || archi.size() > ArchiMassimi) return nullptr;
  return std::make_unique<Curva>(std::move(archi), Pixel(r.front()), Pixel(r.back()), pen);
}

ElementoPtr Aperto(const std::vector<Punto>& r, double e, double lunghezza, const Penna& pen) {
  const std::vector<std::size_t> angoli = Spigoli(r);
  const Catena catena = FaiCatena(r, angoli, false);
  // A line: one side that the points follow closely.
  if (catena.valida && catena.lati.size() == 1 && catena.rms <= Tolleranza(lunghezza, 0.02)) {
    return FaiLinea(r.front(), r.back(), pen);
  }
  const bool spezzata = catena.valida && catena.lati.size() >= 2 &&
                        catena.lati.size() <= LatiMassimi && VerticiVicini(catena, r, false, e) &&
                        catena.rms <= Tolleranza(e, 0.025);
  std::optional<CerchioFit> arco = AdattaCerchio(r);
  const bool unArco = arco && arco->rms <= Tolleranza(e, 0.025) && arco->raggio <= 4.0 * e &&
                      Ampiezza(r, arco->centro) < 2.0 * Pi * 0.97;
  if (spezzata && (!unArco || catena.rms < Vantaggio * arco->rms)) {
    std::vector<Coord> vertici;
    for (const Punto& p : catena.vertici) vertici.push_back(Pixel(p));
    return std::make_unique<Spezzata>(std::move(vertici), pen);
  }
  if (unArco) {
    const Arco a = FaiArco(*arco, r.front(), r.back(), Orario(r, arco->centro));
    return std::make_unique<Curva>(std::vector<Arco>{a}, a.Inizio, a.Fine, pen);
  }
  if (GiroTotale(r) > 2.2 * Pi) return nullptr;
  return CurvaDiArchi(r, Flessi(r), e, pen);
}

}  // namespace

ElementoPtr RiconosciPercorso(std::span<const Coord> percorso, const Penna& pen) {
  if (percorso.size() < 2) return nullptr;
  const Riquadro2 box = Riquadro(percorso);
  const double diagonale = box.Diagonale();
  if (diagonale < 4.0) return nullptr;
  double lunghezza = 0.0;
  for (std::size_t i = 1; i < percorso.size(); ++i) {
    lunghezza += std::hypot(static_cast<double>(percorso[i].x) - percorso[i - 1].x,
                            static_cast<double>(percorso[i].y) - percorso[i - 1].y);
  }
  const double passo =
      std::max(diagonale / CampioniPerDiagonale, lunghezza / static_cast<double>(CampioniMassimi));
  std::vector<Punto> r = Ricampiona(percorso, passo);
  TogliUncini(r);
  if (r.size() < 4) return nullptr;
  const Riquadro2 netto = Riquadro(std::span<const Punto>(r));
  const double e = netto.Estensione();
  if (e <= 0.0) return nullptr;
  if (Chiudi(r, e)) return Chiuso(r, e, pen);
  double l = 0.0;
  for (std::size_t i = 1; i < r.size(); ++i) l += Distanza(r[i - 1], r[i]);
  return Aperto(r, e, l, pen);
}

std::vector<Gruppo> Unisci(const std::vector<Tratto>& tratti) {
  std::vector<Gruppo> gruppi;
  const auto estensione = [](const std::vector<Coord>& t) {
    return Riquadro(std::span<const Coord>(t)).Estensione();
  };
  const auto distanza = [](Coord a, Coord b) {
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
  };
  // A path whose ends already meet takes no other stroke.
  const auto chiuso = [&](const std::vector<Coord>& t) {
    return distanza(t.front(), t.back()) <= VuotoChiusura * estensione(t);
  };
  for (std::size_t i = 0; i < tratti.size(); ++i) {
    const Tratto& t = tratti[i];
    if (t.empty()) continue;
    const double et = estensione(t);
    Gruppo* migliore = nullptr;
    int come = 0;
    double dMin = 1e300;
    if (!chiuso(t)) {
      for (Gruppo& g : gruppi) {
        if (chiuso(g.percorso)) continue;
        const double tolleranza = 0.2 * std::min(et, estensione(g.percorso)) + 2.0;
        const double d[4] = {
            distanza(g.percorso.back(), t.front()), distanza(g.percorso.back(), t.back()),
            distanza(g.percorso.front(), t.front()), distanza(g.percorso.front(), t.back())};
        for (int k = 0; k < 4; ++k) {
          if (d[k] <= tolleranza && d[k] < dMin) {
            dMin = d[k];
            migliore = &g;
            come = k;
          }
        }
      }
    }
    if (!migliore) {
      gruppi.push_back({{i}, t});
      continue;
    }
    std::vector<Coord>& p = migliore->percorso;
    // The earlier path keeps its place; the new stroke is turned to continue it.
    if (come == 2 || come == 3) std::reverse(p.begin(), p.end());
    if (come == 1 || come == 3) {
      p.insert(p.end(), t.rbegin(), t.rend());
    } else {
      p.insert(p.end(), t.begin(), t.end());
    }
    migliore->tratti.push_back(i);
  }
  return gruppi;
}

}  // namespace avanzato
