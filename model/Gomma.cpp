// The eraser: cutting, shortening and removing the strokes of a sketch under a square, and
// running it along a recorded path on the current plane.
//
// A path erases around each of its positions in turn, and each position changes only the
// strokes that hold a point under its square; every stroke is cut on its own. So the
// strokes are kept, for the whole path, in a list whose pieces can be put in their place at
// once, with a grid of cells that tells which strokes have points near a position, and boxes
// over blocks of points that let the scan of a long stroke pass over the blocks far from the
// square. The cuts themselves are the ones a scan of every point of every stroke makes.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>
#include <unordered_map>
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

// The box of some points; empty while it holds none.
struct Scatola {
  std::int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;

  void Aggiungi(Coord p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  void Unisci(const Scatola& s) {
    x0 = std::min(x0, s.x0);
    y0 = std::min(y0, s.y0);
    x1 = std::max(x1, s.x1);
    y1 = std::max(y1, s.y1);
  }
  // Whether a point of the box may lie in the square.
  bool Tocca(const Quadrato& q) const {
    return std::int64_t{x0} <= q.c.x + q.r && std::int64_t{x1} >= q.c.x - q.r &&
           std::int64_t{y0} <= q.c.y + q.r && std::int64_t{y1} >= q.c.y - q.r;
  }
};

// The strokes of a sketch while a path erases them.
class Gomma {
 public:
  Gomma(const std::vector<Tratto>& tratti, int mezzoLato) : r(mezzoLato) {
    // Cells at least as wide as the square, so that a square meets at most four.
    lato = std::max<std::int64_t>(2 * std::int64_t{r} + 1, 64);
    nodi.reserve(tratti.size());
    int precedente = -1;
    for (const Tratto& t : tratti) {
      const int i = NuovoNodo(t);
      Collega(precedente, i);
      precedente = i;
    }
  }

  // Erases around one position: every stroke with a point in the square is cut; the first
  // position also drops every stroke of fewer than two points, as any erasing does.
  void Cancella(Coord centro) {
    if (!sfoltito) {
      for (int i = primo; i != -1; i = nodi[Indice(i)].successivo) {
        if (Lunghezza(nodi[Indice(i)]) < 2) Togli(i);
      }
      sfoltito = true;
    }
    if (r < 0) return;  // no point lies in a square of negative size
    const Quadrato q{centro, r};
    ++giro;
    candidati.clear();
    const std::int64_t cx0 = Cella1(std::int64_t{centro.x} - r);
    const std::int64_t cx1 = Cella1(std::int64_t{centro.x} + r);
    const std::int64_t cy0 = Cella1(std::int64_t{centro.y} - r);
    const std::int64_t cy1 = Cella1(std::int64_t{centro.y} + r);
    for (std::int64_t cx = cx0; cx <= cx1; ++cx) {
      for (std::int64_t cy = cy0; cy <= cy1; ++cy) {
        const auto cella = griglia.find(Chiave(cx, cy));
        if (cella == griglia.end()) continue;
        std::vector<int>& ids = cella->second;
        for (std::size_t k = 0; k < ids.size();) {
          const int id = ids[k];
          Nodo& n = nodi[Indice(id)];
          if (!n.vivo) {  // a removed stroke leaves the cell for good
            ids[k] = ids.back();
            ids.pop_back();
            continue;
          }
          if (n.giro != giro) {
            n.giro = giro;
            candidati.push_back(id);
          }
          ++k;
        }
      }
    }
    // The strokes are cut independently of each other, so their order here does not matter.
    for (int id : candidati) {
      while (id != -1) id = Taglia(id, q);
    }
  }

  // The strokes that remain, in list order.
  std::vector<Tratto> Risultato() {
    std::vector<Tratto> tratti;
    for (int i = primo; i != -1; i = nodi[Indice(i)].successivo) {
      Nodo& n = nodi[Indice(i)];
      n.punti.erase(n.punti.begin(), n.punti.begin() + static_cast<std::ptrdiff_t>(n.inizio));
      tratti.push_back(std::move(n.punti));
    }
    return tratti;
  }

 private:
  // Points per block of a stroke's boxes.
  static constexpr std::size_t Blocco = 32;

  // A stroke: its points from inizio to the end of punti, its neighbours in the list, and
  // a tree of the boxes of its blocks of points (by index in punti): the leaves from
  // `foglie` on hold the blocks' boxes, every other entry the union of its two children. A
  // box may be larger than its points, never smaller.
  struct Nodo {
    Tratto punti;
    std::size_t inizio = 0;
    int precedente = -1;
    int successivo = -1;
    bool vivo = true;
    std::uint64_t giro = 0;  // the last position that listed it as a candidate
    std::size_t foglie = 1;
    std::vector<Scatola> albero;
  };

  static std::size_t Indice(int i) { return static_cast<std::size_t>(i); }
  static std::size_t Lunghezza(const Nodo& n) { return n.punti.size() - n.inizio; }

  std::int64_t Cella1(std::int64_t v) const {
    return v >= 0 ? v / lato : -((-v + lato - 1) / lato);
  }
  static std::uint64_t Chiave(std::int64_t cx, std::int64_t cy) {
    return static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^
           (static_cast<std::uint64_t>(cy) + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
  }
  // The cells are told apart by their key alone: two cells with one key only make each
  // other's strokes candidates, which the scan then finds far away.
  void Registra(int id, Coord p) {
    std::vector<int>& ids = griglia[Chiave(Cella1(p.x), Cella1(p.y))];
    if (ids.empty() || ids.back() != id) ids.push_back(id);
  }

  int NuovoNodo(Tratto punti) {
    const int id = static_cast<int>(nodi.size());
    nodi.emplace_back();
    Nodo& n = nodi.back();
    n.punti = std::move(punti);
    const std::size_t blocchi = (n.punti.size() + Blocco - 1) / Blocco;
    while (n.foglie < blocchi) n.foglie *= 2;
    n.albero.resize(2 * n.foglie);
    for (std::size_t k = 0; k < n.punti.size(); ++k) {
      const Coord p = n.punti[k];
      n.albero[n.foglie + k / Blocco].Aggiungi(p);
      // A stroke is listed once for a run of its points in one cell.
      if (k == 0 || Cella1(p.x) != Cella1(n.punti[k - 1].x) ||
          Cella1(p.y) != Cella1(n.punti[k - 1].y))
        Registra(id, p);
    }
    for (std::size_t k = n.foglie - 1; k >= 1; --k) {
      n.albero[k] = n.albero[2 * k];
      n.albero[k].Unisci(n.albero[2 * k + 1]);
    }
    return id;
  }

  void Collega(int a, int b) {
    if (a == -1) {
      primo = b;
    } else {
      nodi[Indice(a)].successivo = b;
    }
    nodi[Indice(b)].precedente = a;
  }

  // Puts b into the list right after a.
  void InserisciDopo(int a, int b) {
    const int dopo = nodi[Indice(a)].successivo;
    nodi[Indice(b)].successivo = dopo;
    nodi[Indice(b)].precedente = a;
    nodi[Indice(a)].successivo = b;
    if (dopo != -1) nodi[Indice(dopo)].precedente = b;
  }
  // Puts b into the list right before a.
  void InserisciPrima(int a, int b) {
    const int prima = nodi[Indice(a)].precedente;
    nodi[Indice(b)].precedente = prima;
    nodi[Indice(b)].successivo = a;
    nodi[Indice(a)].precedente = b;
    if (prima != -1) {
      nodi[Indice(prima)].successivo = b;
    } else {
      primo = b;
    }
  }

  void Togli(int id) {
    Nodo& n = nodi[Indice(id)];
    if (n.precedente != -1) {
      nodi[Indice(n.precedente)].successivo = n.successivo;
    } else {
      primo = n.successivo;
    }
    if (n.successivo != -1) nodi[Indice(n.successivo)].precedente = n.precedente;
    n.vivo = false;
    n.punti = Tratto{};
    n.albero = std::vector<Scatola>{};
  }

  // Gives point k of the stroke new coordinates, keeping its box and its cell up to date.
  void Sposta(int id, std::size_t k, Coord p) {
    Nodo& n = nodi[Indice(id)];
    n.punti[k] = p;
    for (std::size_t i = n.foglie + k / Blocco; i >= 1; i /= 2) n.albero[i].Aggiungi(p);
    Registra(id, p);
  }

  // The first block from b on whose box meets the square, or none: a walk down the tree
  // that leaves every subtree whose box does not.
  static std::optional<std::size_t> PrimoBlocco(const Nodo& n, std::size_t b, const Quadrato& q,
                                                std::size_t i, std::size_t da, std::size_t a) {
    if (a <= b || !n.albero[i].Tocca(q)) return std::nullopt;
    if (i >= n.foglie) return i - n.foglie;
    const std::size_t mezzo = da + (a - da) / 2;
    if (const std::optional<std::size_t> s = PrimoBlocco(n, b, q, 2 * i, da, mezzo)) return s;
    return PrimoBlocco(n, b, q, 2 * i + 1, mezzo, a);
  }

  // The first index from j on whose point lies in the square, or the end.
  std::size_t PrimoDentro(const Nodo& n, std::size_t j, const Quadrato& q) const {
    const std::size_t fine = n.punti.size();
    while (j < fine) {
      const std::optional<std::size_t> b = PrimoBlocco(n, j / Blocco, q, 1, 0, n.foglie);
      if (!b) return fine;
      j = std::max(j, *b * Blocco);
      for (const std::size_t fineBlocco = std::min(fine, (*b + 1) * Blocco); j < fineBlocco; ++j) {
        if (q.Dentro(n.punti[j])) return j;
      }
    }
    return fine;
  }

  // Erases the square from one stroke, as a scan of its points from the first does: runs of
  // inside points at its head and tail shorten it, a run inside splits it. Gives the
  // split-off part, which the square erases next, or -1.
  int Taglia(int id, const Quadrato& q) {
    const std::size_t testa = nodi[Indice(id)].inizio;
    std::size_t j = testa;
    for (;;) {
      Nodo& s = nodi[Indice(id)];
      const std::size_t n = s.punti.size();
      j = PrimoDentro(s, j, q);
      if (j >= n) break;
      const std::size_t inizio = j;
      std::size_t fine = j;
      while (fine + 1 < n && q.Dentro(s.punti[fine + 1])) ++fine;

      if (inizio == testa && fine == n - 1) {
        Togli(id);
        return -1;
      }
      if (inizio == testa) {
        const Coord bordo = q.PuntoDiBordo(s.punti[fine], s.punti[fine + 1]);
        if (bordo == s.punti[fine + 1]) {
          s.inizio = fine + 1;
        } else {
          s.inizio = fine;
          Sposta(id, fine, bordo);
        }
        j = fine + 1;
        continue;
      }
      if (fine == n - 1) {
        // The boundary point is kept even when it repeats the outside neighbour.
        const Coord bordo = q.PuntoDiBordo(s.punti[inizio], s.punti[inizio - 1]);
        s.punti.resize(inizio + 1);
        Sposta(id, inizio, bordo);
        break;
      }
      // A run inside: the stroke keeps its points up to the run and ends at r1; the rest,
      // from r2 on, becomes the next stroke. The shorter side is the one copied.
      const Coord r1 = q.PuntoDiBordo(s.punti[inizio], s.punti[inizio - 1]);
      const Coord r2 = q.PuntoDiBordo(s.punti[fine], s.punti[fine + 1]);
      if (inizio - s.inizio <= n - fine) {
        Tratto prima(s.punti.begin() + static_cast<std::ptrdiff_t>(s.inizio),
                     s.punti.begin() + static_cast<std::ptrdiff_t>(inizio));
        prima.push_back(r1);
        s.inizio = fine;
        Sposta(id, fine, r2);
        const int nuovo = NuovoNodo(std::move(prima));
        InserisciPrima(id, nuovo);
        return id;
      }
      Tratto resto;
      resto.reserve(n - fine);
      resto.push_back(r2);
      resto.insert(resto.end(), s.punti.begin() + static_cast<std::ptrdiff_t>(fine + 1),
                   s.punti.end());
      s.punti.resize(inizio + 1);
      Sposta(id, inizio, r1);
      const int nuovo = NuovoNodo(std::move(resto));
      InserisciDopo(id, nuovo);
      return nuovo;
    }
    // A cut stroke keeps at least two points or goes.
    if (Lunghezza(nodi[Indice(id)]) < 2) Togli(id);
    return -1;
  }

  int r;
  std::int64_t lato = 64;
  std::vector<Nodo> nodi;
  int primo = -1;
  bool sfoltito = false;
  std::uint64_t giro = 0;
  std::vector<int> candidati;
  std::unordered_map<std::uint64_t, std::vector<int>> griglia;
};

}  // namespace

bool schizzo::Cancella(int x, int y, int r) {
  return CancellaLungo(std::vector<Tratto>{Tratto{Coord{x, y}}}, r);
}

bool schizzo::CancellaLungo(const std::vector<Tratto>& percorso, int r) {
  bool vuoto = true;
  for (const Tratto& t : percorso) vuoto = vuoto && t.empty();
  if (vuoto) return true;
  try {
    Gomma gomma(Tratti(), r);
    for (const Tratto& t : percorso) {
      for (const Coord& p : t) gomma.Cancella(p);
    }
    std::vector<Tratto> risultato = gomma.Risultato();
    Tratti() = std::move(risultato);
    return true;
  } catch (const std::bad_alloc&) {
    // The strokes were copied; the sketch is as it was.
    return false;
  }
}

bool Piani::CancellaConGomma(const AlberoPunti& traccia, int mezzoLato) {
  PianoLavoro* piano = PianoCorrente();
  if (piano == nullptr) return true;
  return piano->Schizzo().CancellaLungo(traccia.Tratti(), mezzoLato);
}
