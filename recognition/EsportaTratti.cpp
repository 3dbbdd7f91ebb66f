// The export of a sketch's strokes for recognition: short strokes are dropped, the others
// are logged as drawn, densified to pixel neighbours, then joined and closed.
#include "recognition/EsportaTratti.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ios>
#include <locale>
#include <string>

#include "files/ScritturaDisegno.h"
#include "geometry/Numeri.h"
#include "model/Schizzo.h"
#include "recognition/ConcatenaTratti.h"

namespace {

using numeri::L;

// A gap (the larger coordinate difference of consecutive points) of up to VuotoPieno pixels
// is filled with every pixel of the line between its ends. That is far above what a hand
// leaves between two mouse positions (a few pixels; 64 would take a stroke of 4,000 pixels a
// second at 60 positions a second). A wider gap can only come from an imported file or a jump
// of the pointer; filling it pixel by pixel would make a few bytes of a point file cost
// millions of points, so it keeps VuotoPieno − 1 of those pixels, evenly spaced: the ones at
// ⌊m·g / VuotoPieno⌋ along its major axis, m = 1 … VuotoPieno − 1. Every gap thus adds at most
// VuotoPieno − 1 points.
constexpr std::int64_t VuotoPieno = 64;

// The nearest integer with an exact half going to the smaller one.
std::int32_t ArrotondaMetaInGiu(long double v) {
  const long double intero = numeri::Soffitto(v - L(0.5));
  // A whole number within the 32-bit range converts as it is.
  if (intero > -2147483648.0L && intero < 2147483647.0L) {
    return static_cast<std::int32_t>(static_cast<double>(intero));
  }
  return numeri::AInt32(intero);
}

int Segno(std::int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Appends pixels strictly between p and q, in order from p toward q: all of them for a gap of
// up to VuotoPieno pixels, VuotoPieno − 1 of them, evenly spaced, for a wider one.
void PixelTra(Coord p, Coord q, Tratto& out) {
  const std::int64_t dx = std::int64_t{q.x} - p.x;
  const std::int64_t dy = std::int64_t{q.y} - p.y;
  const std::int64_t adx = std::abs(dx);
  const std::int64_t ady = std::abs(dy);
  const std::int64_t gap = std::max(adx, ady);
  const int sx = Segno(dx);
  const int sy = Segno(dy);
  // The m-th of n − 1 pixels lies k(m) steps along the major axis from p.
  const std::int64_t n = std::min(gap, VuotoPieno);
  const auto passi = [gap, n](std::int64_t m) { return gap == n ? m : m * gap / n; };
  auto aggiungi = [&out](std::int64_t x, std::int64_t y) {
    out.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
  };
  if (dx == 0 || dy == 0 || adx == ady) {
    // A horizontal, vertical or diagonal run.
    for (std::int64_t m = 1; m < n; ++m) {
      const std::int64_t k = passi(m);
      aggiungi(p.x + sx * k, p.y + sy * k);
    }
    return;
  }
  // The line y = s·x + t through p and q, its value rounded at each major coordinate.
  const double s = static_cast<double>(static_cast<long double>(dy) / static_cast<long double>(dx));
  const double t = static_cast<double>(L(p.y) - L(p.x) * L(s));
  if (adx > ady) {
    for (std::int64_t m = 1; m < n; ++m) {
      const std::int64_t x = p.x + sx * passi(m);
      aggiungi(x, ArrotondaMetaInGiu(L(s) * static_cast<long double>(x) + L(t)));
    }
  } else {
    for (std::int64_t m = 1; m < n; ++m) {
      const std::int64_t y = p.y + sy * passi(m);
      aggiungi(ArrotondaMetaInGiu((static_cast<long double>(y) - L(t)) / L(s)), y);
    }
  }
}

}  // namespace

void Densifica(Tratto& tratto) {
  if (tratto.size() < 2) return;
  Tratto denso;
  denso.reserve(2 * tratto.size());
  for (std::size_t i = 0; i + 1 < tratto.size(); ++i) {
    const Coord p = tratto[i];
    const Coord q = tratto[i + 1];
    denso.push_back(p);
    const std::int64_t gap =
        std::max(std::abs(std::int64_t{q.x} - p.x), std::abs(std::int64_t{q.y} - p.y));
    if (gap > 1) PixelTra(p, q, denso);
  }
  denso.push_back(tratto.back());
  tratto = std::move(denso);
}

namespace {

// v in decimal as std::to_chars writes it, the numbers from 0 to 9999 (those of a drawing
// surface) digit by digit.
char* Decimale(char* c, char* fine, std::int32_t v) {
  if (v < 0 || v > 9999) return std::to_chars(c, fine, v).ptr;
  const auto u = static_cast<unsigned>(v);
  if (u >= 1000) *c++ = static_cast<char>('0' + u / 1000);
  if (u >= 100) *c++ = static_cast<char>('0' + u / 100 % 10);
  if (u >= 10) *c++ = static_cast<char>('0' + u / 10 % 10);
  *c++ = static_cast<char>('0' + u % 10);
  return c;
}

}  // namespace

void RigaDelTratto(const Tratto& tratto, std::string& righe) {
  // "(x,y)-" takes at most 26 bytes (two numbers of 11 characters, "-2147483648"), "Pen Up"
  // and the line end 8.
  const std::size_t inizio = righe.size();
  righe.resize(inizio + 26 * tratto.size() + 8);
  char* c = righe.data() + inizio;
  char* const fine = righe.data() + righe.size();
  for (const Coord& p : tratto) {
    *c++ = '(';
    c = Decimale(c, fine, p.x);
    *c++ = ',';
    c = Decimale(c, fine, p.y);
    *c++ = ')';
    *c++ = '-';
  }
  for (const char* t : {"Pen Up", FineRiga}) {
    while (*t != '\0') *c++ = *t++;
  }
  righe.resize(static_cast<std::size_t>(c - righe.data()));
}

namespace {

// The export, with registra(t) writing the log line of each stroke t that is recognised.
template <class Registra>
schizzo::Esportazione Esporta(schizzo& s, Registra registra) {
  int registrati = 0;
  std::vector<Tratto>& propri = s.Tratti();
  std::vector<Tratto> daPreparare;
  daPreparare.reserve(propri.size());
  for (Tratto& t : propri) {
    // A stroke of three points or fewer is too short to recognise.
    if (t.size() <= 3) continue;
    // The log receives the points as drawn, before densifying.
    registra(t);
    ++registrati;
    Densifica(t);
    daPreparare.push_back(std::move(t));
  }
  propri = std::move(daPreparare);
  s.ConservaPronti(ConcatenaTratti(propri));
  return {s.TrattiPronti(), registrati};
}

}  // namespace

schizzo::Esportazione EsportaTratti(schizzo& s, std::string& righe) {
  return Esporta(s, [&righe](const Tratto& t) { RigaDelTratto(t, righe); });
}

schizzo::Esportazione EsportaTratti(schizzo& s, std::ostream& log) {
  // A stream in its plain form (decimal, no sign, no width, the classic locale) writes the
  // numbers as the line of each stroke has them; any other one writes them itself.
  const bool semplice = (log.flags() & ~std::ios_base::skipws) == std::ios_base::dec &&
                        log.width() == 0 && log.getloc() == std::locale::classic();
  if (!semplice) {
    return Esporta(s, [&log](const Tratto& t) {
      for (const Coord& p : t) log << p << '-';
      log << "Pen Up" << FineRiga;
    });
  }
  std::string righe;
  return Esporta(s, [&log, &righe](const Tratto& t) {
    righe.clear();
    RigaDelTratto(t, righe);
    log.write(righe.data(), static_cast<std::streamsize>(righe.size()));
  });
}
