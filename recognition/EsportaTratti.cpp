// The export of a sketch's strokes for recognition: short strokes are dropped, the others
// are logged as drawn, densified to pixel neighbours, then joined and closed.
#include "recognition/EsportaTratti.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <locale>
#include <optional>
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

// The line y = s·x + t through p and q (x = (y − t)/s where y is the major axis), as the
// pixels of a gap take it: s and t stored as doubles.
struct RettaDelVuoto {
  double s = 0.0, t = 0.0;
  RettaDelVuoto(Coord p, std::int64_t dx, std::int64_t dy)
      : s(static_cast<double>(static_cast<long double>(dy) / static_cast<long double>(dx))),
        t(static_cast<double>(L(p.y) - L(p.x) * L(s))) {}
  std::int32_t YPerX(std::int64_t x) const {
    return ArrotondaMetaInGiu(L(s) * static_cast<long double>(x) + L(t));
  }
  std::int32_t XPerY(std::int64_t y) const {
    return ArrotondaMetaInGiu((static_cast<long double>(y) - L(t)) / L(s));
  }
};

// One step along the major axis (of length g) of a gap whose minor difference is d: the
// pixel's offset across it, c = ⌈o − ½⌉ for the line's offset o = d·k/g, kept with
// e = c·2g − (2d·k − g) in 0 .. 2g − 1; at e = 0 the line lies exactly half-way.
constexpr void Passo(std::int64_t d, std::int64_t g, std::int64_t& c, std::int64_t& e) {
  e -= 2 * d;
  if (e < 0) {
    ++c;
    e += 2 * g;
  } else if (e >= 2 * g) {
    --c;
    e -= 2 * g;
  }
}

// Writes the pixels strictly between p and q from out on, in order from p toward q, and
// returns the end of them: all of them for a gap of up to VuotoPieno pixels, VuotoPieno − 1
// of them, evenly spaced, for a wider one.
Coord* PixelTra(Coord p, Coord q, Coord* out) {
  const std::int64_t dx = std::int64_t{q.x} - p.x;
  const std::int64_t dy = std::int64_t{q.y} - p.y;
  const std::int64_t adx = std::abs(dx);
  const std::int64_t ady = std::abs(dy);
  const std::int64_t gap = std::max(adx, ady);
  const int sx = Segno(dx);
  const int sy = Segno(dy);
  const auto aggiungi = [&out](std::int64_t x, std::int64_t y) {
    *out++ = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
  };
  if (gap <= VuotoPieno) {
    if (dx == 0 || dy == 0 || adx == ady) {
      for (std::int64_t k = 1; k < gap; ++k) aggiungi(p.x + sx * k, p.y + sy * k);
      return out;
    }
    // Every pixel of the gap, the minor coordinate in whole numbers: k steps along the
    // major axis (of length g) the line lies o = d·k/g from p across it (d the minor
    // difference), and the pixel is p's minor coordinate plus c = ⌈o − ½⌉, kept with
    // e = c·2g − (2d·k − g) in 0 .. 2g − 1 as k grows. The doubles' line gives the same
    // pixel: its value lies within 2^-15 of p's coordinate + o for any 32-bit coordinates
    // (t is below 2^38 in size, and stored to within 2^-53 of itself), while o − ½ lies
    // at least 1/(2g) ≥ 2^-7 away from a whole number. Only at an exact half (e = 0) may
    // the doubles' rounding fall on either side: there the pixel is theirs.
    const bool lungoX = adx > ady;
    const std::int64_t g = lungoX ? adx : ady;
    const std::int64_t d = lungoX ? dy : dx;
    std::int64_t c = 0;
    std::int64_t e = g;
    std::optional<RettaDelVuoto> retta;
    for (std::int64_t k = 1; k < g; ++k) {
      Passo(d, g, c, e);
      if (lungoX) {
        const std::int64_t x = p.x + sx * k;
        if (e != 0) {
          aggiungi(x, p.y + c);
        } else {
          if (!retta) retta.emplace(p, dx, dy);
          aggiungi(x, retta->YPerX(x));
        }
      } else {
        const std::int64_t y = p.y + sy * k;
        if (e != 0) {
          aggiungi(p.x + c, y);
        } else {
          if (!retta) retta.emplace(p, dx, dy);
          aggiungi(retta->XPerY(y), y);
        }
      }
    }
    return out;
  }
  // The m-th of VuotoPieno − 1 pixels lies ⌊m·g / VuotoPieno⌋ steps along the major axis.
  const auto passi = [gap](std::int64_t m) { return m * gap / VuotoPieno; };
  if (dx == 0 || dy == 0 || adx == ady) {
    // A horizontal, vertical or diagonal run.
    for (std::int64_t m = 1; m < VuotoPieno; ++m) {
      const std::int64_t k = passi(m);
      aggiungi(p.x + sx * k, p.y + sy * k);
    }
    return out;
  }
  const RettaDelVuoto retta(p, dx, dy);
  if (adx > ady) {
    for (std::int64_t m = 1; m < VuotoPieno; ++m) {
      const std::int64_t x = p.x + sx * passi(m);
      aggiungi(x, retta.YPerX(x));
    }
  } else {
    for (std::int64_t m = 1; m < VuotoPieno; ++m) {
      const std::int64_t y = p.y + sy * passi(m);
      aggiungi(retta.XPerY(y), y);
    }
  }
  return out;
}

// Whether two points are 8-neighbours (or the same): both differences −1, 0 or 1.
bool Vicini(std::int64_t dx, std::int64_t dy) {
  return static_cast<std::uint64_t>(dx + 1) <= 2 && static_cast<std::uint64_t>(dy + 1) <= 2;
}

// The pixels that PixelTra fills in a gap of at most corto pixels, as offsets from its
// first point, for each (dx, dy): those of the whole-number steps, where none falls on an
// exact half (whose pixel the doubles' line decides, from where the gap lies).
constexpr std::int64_t corto = 4;
struct Vuoto {
  bool fisso = false;  // no exact half: the offsets below are the pixels
  std::int8_t quanti = 0;
  std::int8_t ox[corto - 1] = {}, oy[corto - 1] = {};
};
constexpr auto vuoti = [] {
  std::array<Vuoto, (2 * corto + 1) * (2 * corto + 1)> v{};
  for (std::int64_t dx = -corto; dx <= corto; ++dx) {
    for (std::int64_t dy = -corto; dy <= corto; ++dy) {
      Vuoto& w = v[static_cast<std::size_t>((dx + corto) * (2 * corto + 1) + dy + corto)];
      const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
      const std::int64_t sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
      const std::int64_t gap = adx > ady ? adx : ady;
      w.fisso = true;
      if (gap <= 1) continue;
      w.quanti = static_cast<std::int8_t>(gap - 1);
      if (dx == 0 || dy == 0 || adx == ady) {
        for (std::int64_t k = 1; k < gap; ++k) {
          w.ox[k - 1] = static_cast<std::int8_t>(sx * k);
          w.oy[k - 1] = static_cast<std::int8_t>(sy * k);
        }
        continue;
      }
      // As PixelTra steps.
      const bool lungoX = adx > ady;
      const std::int64_t d = lungoX ? dy : dx;
      std::int64_t c = 0, e = gap;
      for (std::int64_t k = 1; k < gap; ++k) {
        Passo(d, gap, c, e);
        if (e == 0) w.fisso = false;
        w.ox[k - 1] = static_cast<std::int8_t>(lungoX ? sx * k : c);
        w.oy[k - 1] = static_cast<std::int8_t>(lungoX ? c : sy * k);
      }
    }
  }
  return v;
}();

}  // namespace

void Densifica(Tratto& tratto) {
  const std::size_t n = tratto.size();
  if (n < 2) return;
  // First how many points the filled stroke has, then each written once.
  std::size_t quanti = n;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const std::int64_t dx = std::int64_t{tratto[i + 1].x} - tratto[i].x;
    const std::int64_t dy = std::int64_t{tratto[i + 1].y} - tratto[i].y;
    if (Vicini(dx, dy)) continue;
    const std::int64_t gap = std::max(std::abs(dx), std::abs(dy));
    quanti += static_cast<std::size_t>(std::min(gap, VuotoPieno) - 1);
  }
  Tratto denso(quanti);
  Coord* out = denso.data();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Coord p = tratto[i];
    const Coord q = tratto[i + 1];
    *out++ = p;
    const std::int64_t dx = std::int64_t{q.x} - p.x;
    const std::int64_t dy = std::int64_t{q.y} - p.y;
    if (Vicini(dx, dy)) continue;
    // Short gaps from the table, the pixels between p and q.
    if (static_cast<std::uint64_t>(dx + corto) <= 2 * corto &&
        static_cast<std::uint64_t>(dy + corto) <= 2 * corto) {
      const Vuoto& v = vuoti[static_cast<std::size_t>((dx + corto) * (2 * corto + 1) + dy + corto)];
      if (v.fisso) {
        for (int m = 0; m < v.quanti; ++m) *out++ = {p.x + v.ox[m], p.y + v.oy[m]};
        continue;
      }
    }
    out = PixelTra(p, q, out);
  }
  *out = tratto.back();
  tratto = std::move(denso);
}

namespace {

// For each number below 1000, four bytes: its digits, then as many zeros as fit, its
// length last (brevi); and its three digits with leading zeros (pieni).
struct Cifre {
  std::array<char, 4000> brevi{};
  std::array<char, 4000> pieni{};
};
constexpr Cifre cifre = [] {
  Cifre c;
  for (int k = 0; k < 1000; ++k) {
    const auto b = static_cast<std::size_t>(4 * k);
    const char d[3] = {static_cast<char>('0' + k / 100), static_cast<char>('0' + k / 10 % 10),
                       static_cast<char>('0' + k % 10)};
    const int lunghezza = k >= 100 ? 3 : k >= 10 ? 2 : 1;
    for (int m = 0; m < lunghezza; ++m) {
      c.brevi[b + static_cast<std::size_t>(m)] = d[3 - lunghezza + m];
    }
    c.brevi[b + 3] = static_cast<char>(lunghezza);
    for (std::size_t m = 0; m < 3; ++m) c.pieni[b + m] = d[m];
  }
  return c;
}();

// v in decimal as std::to_chars writes it; the numbers from 0 to 9999 (those of a drawing
// surface) from the tables, four bytes at a time: the bytes beyond the digits are written
// over by what follows them (the line has room for them).
char* Decimale(char* c, char* fine, std::int32_t v) {
  if (v < 0 || v > 9999) return std::to_chars(c, fine, v).ptr;
  const auto u = static_cast<std::size_t>(v);
  if (u < 1000) {
    std::memcpy(c, cifre.brevi.data() + 4 * u, 4);
    return c + cifre.brevi[4 * u + 3];
  }
  *c = static_cast<char>('0' + u / 1000);
  std::memcpy(c + 1, cifre.pieni.data() + 4 * (u % 1000), 4);
  return c + 4;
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
