// The eraser against a plain copy of its first form, which scans every point of every stroke
// at every position of the path: the strokes left must be identical on many generated
// sketches and paths (dense and sparse strokes, long ones cut many times from either end,
// short and empty strokes, squares of every size, coordinates at the edge of 32 bits).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "geometry/Numeri.h"
#include "model/PianoDiLavoro.h"
#include "model/Schizzo.h"

namespace {

// ---- The plain eraser: every stroke scanned from its first point at every position.

namespace semplice {

std::int64_t Distanza(Coord p, Coord c) {
  return std::max(std::llabs(std::int64_t{p.x} - c.x), std::llabs(std::int64_t{p.y} - c.y));
}

struct Quadrato {
  Coord c;
  std::int64_t r;

  bool Dentro(Coord p) const { return Distanza(p, c) <= r; }

  Coord PuntoDiBordo(Coord p, Coord q) const {
    const std::int64_t g = r + 1;
    const std::int64_t passi = Distanza(p, q);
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
      campione = k == passi ? q : Coord{numeri::ArrotondaInt(x), numeri::ArrotondaInt(y)};
      const std::int64_t d = Distanza(campione, c);
      if (g <= d && d <= g + 1) break;
    }
    return campione;
  }
};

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
      s[inizio] = q.PuntoDiBordo(s[inizio], s[inizio - 1]);
      for (std::size_t k = inizio + 1; k < n; ++k) via[k] = true;
    } else {
      const Coord r1 = q.PuntoDiBordo(s[inizio], s[inizio - 1]);
      const Coord r2 = q.PuntoDiBordo(s[fine], s[fine + 1]);
      resto.emplace();
      resto->push_back(r2);
      resto->insert(resto->end(), s.begin() + static_cast<std::ptrdiff_t>(fine + 1), s.end());
      s[inizio] = r1;
      for (std::size_t k = inizio + 1; k < n; ++k) via[k] = true;
      break;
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

void Cancella(std::vector<Tratto>& lista, int x, int y, int r) {
  const Quadrato q{Coord{x, y}, r};
  for (std::size_t i = 0; i < lista.size();) {
    std::optional<Tratto> resto = CancellaDaTratto(lista[i], q);
    if (resto) lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(*resto));
    if (lista[i].size() < 2) {
      lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace semplice

// ---- Generated sketches and paths.

class Generatore {
 public:
  explicit Generatore(std::uint32_t seme) : caso(seme) {}

  int Tra(int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); }

  // A stroke that wanders from a start point with steps up to passo pixels; sometimes a
  // far jump, sometimes a repeated point.
  Tratto Tratto_(Coord inizio, int punti, int passo) {
    Tratto t;
    Coord p = inizio;
    for (int k = 0; k < punti; ++k) {
      t.push_back(p);
      const int scelta = Tra(0, 40);
      if (scelta == 0) {
        p.x = numeri::Somma(p.x, Tra(-200, 200));
        p.y = numeri::Somma(p.y, Tra(-200, 200));
      } else if (scelta > 1) {
        p.x = numeri::Somma(p.x, Tra(-passo, passo));
        p.y = numeri::Somma(p.y, Tra(-passo, passo));
      }
    }
    return t;
  }

  std::vector<Tratto> Schizzo(Coord origine, int lato) {
    std::vector<Tratto> tratti;
    const int numero = Tra(0, 12);
    for (int k = 0; k < numero; ++k) {
      const int lunghezza = Tra(0, 5) == 0 ? Tra(0, 3) : Tra(4, Tra(0, 3) == 0 ? 400 : 40);
      const Coord inizio{numeri::Somma(origine.x, Tra(0, lato)),
                         numeri::Somma(origine.y, Tra(0, lato))};
      tratti.push_back(Tratto_(inizio, lunghezza, Tra(1, 8)));
    }
    return tratti;
  }

  // A path: a few drags, the eraser moving a few pixels between recorded positions, now
  // and then an empty stroke.
  std::vector<Tratto> Percorso(Coord origine, int lato) {
    std::vector<Tratto> percorso;
    const int numero = Tra(1, 5);
    for (int k = 0; k < numero; ++k) {
      if (Tra(0, 8) == 0) {
        percorso.emplace_back();
        continue;
      }
      const Coord inizio{numeri::Somma(origine.x, Tra(0, lato)),
                         numeri::Somma(origine.y, Tra(0, lato))};
      percorso.push_back(Tratto_(inizio, Tra(1, 30), Tra(1, 12)));
    }
    return percorso;
  }

 private:
  std::mt19937 caso;
};

std::vector<Tratto> Riferimento(std::vector<Tratto> tratti, const std::vector<Tratto>& percorso,
                                int r) {
  for (const Tratto& t : percorso) {
    for (const Coord& p : t) semplice::Cancella(tratti, p.x, p.y, r);
  }
  return tratti;
}

TEST(CancellaRiferimento, GeneratedSketchesAndPathsGiveTheSameStrokes) {
  const int raggi[] = {-1, 0, 1, 2, 3, 7, 15, 40, 150};
  const Coord origini[] = {{0, 0}, {-50, -50}, {INT32_MAX - 300, INT32_MIN + 10}};
  int cambiati = 0;
  for (std::uint32_t seme = 1; seme <= 600; ++seme) {
    Generatore g(seme);
    const Coord origine = origini[seme % 3];
    const int lato = g.Tra(20, 400);
    const std::vector<Tratto> tratti = g.Schizzo(origine, lato);
    const std::vector<Tratto> percorso = g.Percorso(origine, lato);
    const int r = raggi[seme % 9];
    SCOPED_TRACE(::testing::Message() << "seed " << seme << ", r " << r);

    const std::vector<Tratto> atteso = Riferimento(tratti, percorso, r);
    schizzo s;
    s.Tratti() = tratti;
    ASSERT_TRUE(s.CancellaLungo(percorso, r));
    ASSERT_EQ(s.Tratti(), atteso);
    cambiati += atteso != tratti;

    // One position at a time through the single-position form.
    schizzo passo;
    passo.Tratti() = tratti;
    for (const Tratto& t : percorso) {
      for (const Coord& p : t) ASSERT_TRUE(passo.Cancella(p.x, p.y, r));
    }
    ASSERT_EQ(passo.Tratti(), atteso);
  }
  // The cases do cut strokes, not only pass them by.
  EXPECT_GT(cambiati, 300);
}

// A long stroke cut at many places, from its head toward its tail and back, so that the
// split-off rest is the longer part and then the shorter one.
TEST(CancellaRiferimento, ALongStrokeCutManyTimesFromEitherEnd) {
  Tratto lungo;
  for (int x = 0; x < 3000; ++x) lungo.push_back({x, (x / 7) % 3});
  for (const bool avanti : {true, false}) {
    SCOPED_TRACE(avanti ? "head to tail" : "tail to head");
    std::vector<Tratto> percorso(1);
    for (int k = 0; k < 60; ++k) {
      const int x = avanti ? 30 + 47 * k : 2970 - 47 * k;
      percorso.front().push_back({x, k % 5 == 0 ? 40 : 1});
    }
    const std::vector<Tratto> tratti{lungo, {{5, 5}}, lungo};
    const std::vector<Tratto> atteso = Riferimento(tratti, percorso, 6);
    schizzo s;
    s.Tratti() = tratti;
    ASSERT_TRUE(s.CancellaLungo(percorso, 6));
    EXPECT_EQ(s.Tratti(), atteso);
    EXPECT_GT(atteso.size(), 80u);
  }
}

// Strokes of fewer than two points go at the first position, wherever they are; a path
// without positions changes nothing.
TEST(CancellaRiferimento, ShortStrokesGoAtTheFirstPositionOnly) {
  const std::vector<Tratto> tratti{{}, {{1000, 1000}}, {{0, 0}, {1, 1}}};
  schizzo s;
  s.Tratti() = tratti;
  ASSERT_TRUE(s.CancellaLungo({{}, {}}, 15));
  EXPECT_EQ(s.Tratti(), tratti);
  ASSERT_TRUE(s.CancellaLungo({{{500, 500}}}, -1));
  EXPECT_EQ(s.Tratti(), (std::vector<Tratto>{{{0, 0}, {1, 1}}}));
}

}  // namespace
