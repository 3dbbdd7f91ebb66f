// The eraser: cutting, shortening and removing the strokes of a sketch under a square, and
// running it along a recorded path on the current plane.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "geometry/Numeri.h"
#include "model/PianoDiLavoro.h"
#include "model/Schizzo.h"

namespace {

// The larger of the two coordinate differences. Computed in 64 bits: the difference of
// two 32-bit coordinates does not fit in 32 bits.
std::int64_t DistanzaGomma(std::int64_t px, std::int64_t py, std::int64_t cx, std::int64_t cy) {
  return std::max(std::llabs(px - cx), std::llabs(py - cy));
}

std::int64_t DistanzaGomma(Coord p, Coord c) { return DistanzaGomma(p.x, p.y, c.x, c.y); }

// The square of centre c and half-size r.
struct Quadrato {
  Coord c;
  std::int64_t r;

  bool Dentro(Coord p) const { return DistanzaGomma(p, c) <= r; }

  // Walks from the inside point p toward the outside point q one pixel of the major axis at
  // a time and gives the first sample at distance r + 1 or r + 2 from the centre, or q when
  // the walk gets there first.
  Coord PuntoDiBordo(Coord p, Coord q) const {
    const std::int64_t g = r + 1;
    const std::int64_t passi = DistanzaGomma(p, q);
    const double dx = static_cast<double>(q.x) - static_cast<double>(p.x);
    const double dy = static_cast<double>(q.y) - static_cast<double>(p.y);
    const long double maggiore = std::abs(dy) >= std::abs(dx) ? std::abs(dy) : std::abs(dx);
    const double passoX = static_cast<double>(static_cast<long double>(dx) / maggiore);
    const double passoY = static_cast<double>(static_cast<long double>(dy) / maggiore);
    double x = p.x;
    double y = p.y;
    Coord campione = p;
    for (std::int64_t k = 1; k <= passi; ++k) {
      x = static_cast<double>(static_cast<long double>(x) + passoX);
      y = static_cast<double>(static_cast<long double>(y) + passoY);
      // The last step lands on q; naming it keeps a long walk's accumulated error out.
      campione = k == passi ? q : Coord{numeri::ArrotondaInt(x), numeri::ArrotondaInt(y)};
      const std::int64_t d = DistanzaGomma(campione, c);
      if (g <= d && d <= g + 1) break;
    }
    return campione;
  }
};

// Erases the square from one stroke. Points are marked while the scan runs over the
// indices the stroke had when it began and removed after it; an inner run splits off the
// rest of the stroke, which is returned.
std::optional<Tratto> CancellaDaTratto(Tratto& s, const Quadrato& q) {
  const std::size_t n = s.size();
  std::vector<bool> via(n, false);
  std::optional<Tratto> resto;
  std::size_t j = 0;
  while (j < n) {
    if (!q.Dentro(s[j])) {
      ++j;
      continue;
    }
    const std::size_t inizio = j;
    std::size_t fine = j;
    while (fine + 1 < n && q.Dentro(s[fine + 1])) ++fine;

    if (inizio == 0 && fine == n - 1) {
      via.assign(n, true);
    } else if (inizio == 0) {
      for (std::size_t k = 0; k < fine; ++k) via[k] = true;
      const Coord r = q.PuntoDiBordo(s[fine], s[fine + 1]);
      if (r == s[fine + 1]) {
        via[fine] = true;
      } else {
        s[fine] = r;
      }
    } else if (fine == n - 1) {
      // The boundary point is kept even when it repeats the outside neighbour.
      s[inizio] = q.PuntoDiBordo(s[inizio], s[inizio - 1]);
      for (std::size_t k = inizio + 1; k < n; ++k) via[k] = true;
    } else {
      const Coord r1 = q.PuntoDiBordo(s[inizio], s[inizio - 1]);
      const Coord r2 = q.PuntoDiBordo(s[fine], s[fine + 1]);
      resto.emplace();
      resto->reserve(n - fine);
      resto->push_back(r2);
      resto->insert(resto->end(), s.begin() + static_cast<std::ptrdiff_t>(fine + 1), s.end());
      s[inizio] = r1;
      for (std::size_t k = inizio + 1; k < n; ++k) via[k] = true;
      break;  // the rest of the stroke now belongs to the split-off part
    }
    j = fine + 1;
  }

  std::size_t scritti = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (!via[k]) s[scritti++] = s[k];
  }
  s.resize(scritti);
  return resto;
}

}  // namespace

void schizzo::Cancella(int x, int y, int r) {
  const Quadrato q{Coord{x, y}, r};
  std::vector<Tratto>& lista = Tratti();
  // A split-off part goes right after its stroke and is the next one visited.
  for (std::size_t i = 0; i < lista.size();) {
    std::optional<Tratto> resto = CancellaDaTratto(lista[i], q);
    if (resto) {
      lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(*resto));
    }
    // A cut stroke keeps at least two points or goes.
    if (lista[i].size() < 2) {
      lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void Piani::CancellaConGomma(const AlberoPunti& traccia, int mezzoLato) {
  PianoLavoro* piano = PianoCorrente();
  if (piano == nullptr) return;
  for (const Tratto& tratto : traccia.Tratti()) {
    for (const Coord& p : tratto) piano->Schizzo().Cancella(p.x, p.y, mezzoLato);
  }
}
