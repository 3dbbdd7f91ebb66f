// The adjustment graph: its nodes built from a plane's elements, the search for candidate
// moves, and the passes of the adjustment.
//
// A pass looks at every pair of nodes, but only pairs whose end lies within the threshold of
// the other side's box can give a candidate, so a grid of cells finds them. A pass moves the
// first candidate in order that can move an element and is not dropped for its mirror: a
// candidate that cannot move an element (the one it should move is blocked) fails in every
// later pass too, until one of its elements moves and its candidates are found again. So
// each end keeps only its first candidate that can move (its front), a heap of the fronts
// gives the pass's move, and after a move only the fronts that involved the moved element,
// or that one of its new candidates comes before, are found again.
#include "recognition/Grafo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <utility>

#include "geometry/Geometria.h"

namespace {

// Whether p lies in the box of s widened by the margin on every side. An end closer than the
// threshold to a side's end or to a foot strictly inside its box lies in it.
bool NelRiquadroAllargato(const Retta& s, Coord p, std::int64_t margine) {
  const std::int64_t x0 = std::min(s.Inizio.x, s.Fine.x) - margine;
  const std::int64_t x1 = std::max(s.Inizio.x, s.Fine.x) + margine;
  const std::int64_t y0 = std::min(s.Inizio.y, s.Fine.y) - margine;
  const std::int64_t y1 = std::max(s.Inizio.y, s.Fine.y) + margine;
  return x0 <= p.x && p.x <= x1 && y0 <= p.y && p.y <= y1;
}

// The nodes a plane may give; end codes 2·node + end stay within an int.
constexpr std::int64_t MassimoNodi = INT_MAX / 2;

}  // namespace

// A grid of square cells: each side is listed in every cell its widened box meets, each end
// (with its position) in the cell that holds it. The cells are built once, each one's entries
// side by side in one flat run per kind; a side moves at most once in an adjustment, and then
// its old entries are passed over and its new ones go into per-cell lists of their own. Sides
// whose widened box would meet too many cells are kept apart and looked at from every end.
class grafo::Indice {
 public:
  Indice(const std::vector<Nodo>& nodi, int soglia)
      : margine(soglia), grande(nodi.size(), false), spostato(nodi.size(), false) {
    segmenti.reserve(nodi.size());
    for (const Nodo& nodo : nodi) segmenti.push_back(nodo.segmento);
    // Cells about as large as a typical side, and never smaller than the widening.
    std::vector<std::int64_t> estensioni;
    estensioni.reserve(nodi.size());
    for (const Nodo& nodo : nodi) {
      estensioni.push_back(
          std::max(std::abs(std::int64_t{nodo.segmento.Fine.x} - nodo.segmento.Inizio.x),
                   std::abs(std::int64_t{nodo.segmento.Fine.y} - nodo.segmento.Inizio.y)));
    }
    const auto mezzo = estensioni.begin() + static_cast<std::ptrdiff_t>(estensioni.size() / 2);
    std::nth_element(estensioni.begin(), mezzo, estensioni.end());
    lato = std::max({*mezzo, 2 * margine, std::int64_t{1}});
    estensioni = {};
    ScegliRiquadro();

    // Counted first, then laid out cell by cell: each cell's count becomes the end of its
    // run, and the run is filled from the end back, the nodes taken from the last.
    if (colonne > 0) celle.assign(numeroCelle, Cella{});
    for (std::size_t i = 0; i < segmenti.size(); ++i) {
      const Retta& s = segmenti[i];
      Celle riquadroLato;
      if (CelleDi(s, riquadroLato)) {
        for (std::int64_t y = riquadroLato.y0; y <= riquadroLato.y1; ++y) {
          for (std::int64_t x = riquadroLato.x0; x <= riquadroLato.x1; ++x)
            ++celle[static_cast<std::size_t>(Aggiungi(x, y))].lati;
        }
      } else {
        grandi.push_back(static_cast<std::int32_t>(i));
        grande[i] = true;
      }
      ++celle[static_cast<std::size_t>(Aggiungi(CellaDi(s.Inizio)))].estremi;
      ++celle[static_cast<std::size_t>(Aggiungi(CellaDi(s.Fine)))].estremi;
    }
    std::uint64_t totaleLati = 0;
    std::uint64_t totaleEstremi = 0;
    for (Cella& c : celle) {
      totaleLati += c.lati;
      totaleEstremi += c.estremi;
      // Entries are numbered in 32 bits; more would need far more memory than there is.
      if (totaleLati > UINT32_MAX || totaleEstremi > UINT32_MAX) throw std::bad_alloc();
      c.lati = static_cast<std::uint32_t>(totaleLati);
      c.estremi = static_cast<std::uint32_t>(totaleEstremi);
    }
    // The last cell's run ends where this one's begins.
    celle.push_back({static_cast<std::uint32_t>(totaleLati),
                     static_cast<std::uint32_t>(totaleEstremi), -1, -1});
    lati.resize(totaleLati);
    estremi.resize(totaleEstremi);
    for (std::size_t i = segmenti.size(); i-- > 0;) {
      const Retta& s = segmenti[i];
      const std::int32_t j = static_cast<std::int32_t>(i);
      Celle riquadroLato;
      if (CelleDi(s, riquadroLato)) {
        for (std::int64_t y = riquadroLato.y0; y <= riquadroLato.y1; ++y) {
          for (std::int64_t x = riquadroLato.x0; x <= riquadroLato.x1; ++x)
            lati[--celle[static_cast<std::size_t>(Trova(x, y))].lati] = j;
        }
      }
      estremi[--celle[static_cast<std::size_t>(Trova(CellaDi(s.Fine)))].estremi] = {s.Fine,
                                                                                    2 * j + 1};
      estremi[--celle[static_cast<std::size_t>(Trova(CellaDi(s.Inizio)))].estremi] = {s.Inizio,
                                                                                      2 * j};
    }
    pronto = true;
  }

  // Side i, not moved before in this adjustment, now lies at s.
  void Sposta(int i, const Retta& s) {
    Verifica(!spostato[static_cast<std::size_t>(i)], "a side moves at most once");
    spostato[static_cast<std::size_t>(i)] = true;
    segmenti[static_cast<std::size_t>(i)] = s;
    Celle riquadroLato;
    if (grande[static_cast<std::size_t>(i)]) {
      // Still looked at from every end, at its present place.
    } else if (CelleDi(s, riquadroLato)) {
      for (std::int64_t y = riquadroLato.y0; y <= riquadroLato.y1; ++y) {
        for (std::int64_t x = riquadroLato.x0; x <= riquadroLato.x1; ++x) {
          const std::size_t c = static_cast<std::size_t>(Aggiungi(x, y));
          latiNuovi.push_back({i, celle[c].latiNuovi});
          celle[c].latiNuovi = static_cast<std::int32_t>(latiNuovi.size() - 1);
        }
      }
    } else {
      grandi.push_back(i);
      grande[static_cast<std::size_t>(i)] = true;
    }
    for (const int e : {0, 1}) {
      const Coord p = e == 0 ? s.Inizio : s.Fine;
      const std::size_t c = static_cast<std::size_t>(Aggiungi(CellaDi(p)));
      estremiNuovi.push_back({p, 2 * i + e, celle[c].estremiNuovi});
      celle[c].estremiNuovi = static_cast<std::int32_t>(estremiNuovi.size() - 1);
    }
  }

  // When the box of the cells a plane's sides and ends meet, with the cells next to them, has
  // no more cells than twice the entries they get, every cell of the box is made at once and
  // numbered row by row, so that cells near each other lie near each other and a cell is
  // found without a table. A side moves by less than soglia, at most half a cell, so its
  // cells stay within the box.
  void ScegliRiquadro() {
    std::int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
    const auto includi = [&](std::int64_t xa, std::int64_t ya, std::int64_t xb, std::int64_t yb) {
      x0 = std::min(x0, xa);
      y0 = std::min(y0, ya);
      x1 = std::max(x1, xb);
      y1 = std::max(y1, yb);
    };
    std::int64_t voci = 0;
    for (const Retta& s : segmenti) {
      Celle riquadroLato;
      if (CelleDi(s, riquadroLato)) {
        includi(riquadroLato.x0, riquadroLato.y0, riquadroLato.x1, riquadroLato.y1);
        voci += (riquadroLato.x1 - riquadroLato.x0 + 1) * (riquadroLato.y1 - riquadroLato.y0 + 1);
      }
      voci += 2;
      for (const Coord p : {s.Inizio, s.Fine}) {
        const Cella64 c = CellaDi(p);
        includi(c.x, c.y, c.x, c.y);
      }
    }
    if (segmenti.empty()) return;
    const std::int64_t larghezza = x1 - x0 + 3;
    const std::int64_t altezza = y1 - y0 + 3;
    const std::int64_t massimo = 2 * voci + 4096;
    if (larghezza > massimo || altezza > massimo || larghezza * altezza > massimo) return;
    riquadro = {x0 - 1, y0 - 1, x1 + 1, y1 + 1};
    colonne = larghezza;
    numeroCelle = static_cast<std::size_t>(larghezza * altezza);
  }

  // Calls f(j, side) for every side whose widened box may hold p (and some others), each
  // once.
  template <typename F>
  void PerLatiVicini(Coord p, F&& f) const {
    for (const std::int32_t j : grandi) f(j, segmenti[static_cast<std::size_t>(j)]);
    const std::int32_t c = Trova(CellaDi(p));
    if (c < 0) return;
    const std::size_t cella = static_cast<std::size_t>(c);
    for (std::uint32_t k = celle[cella].lati; k < celle[cella + 1].lati; ++k) {
      const std::int32_t j = lati[k];
      if (!spostato[static_cast<std::size_t>(j)]) f(j, segmenti[static_cast<std::size_t>(j)]);
    }
    for (std::int32_t k = celle[cella].latiNuovi; k >= 0;) {
      const LatoNuovo& l = latiNuovi[static_cast<std::size_t>(k)];
      f(l.j, segmenti[static_cast<std::size_t>(l.j)]);
      k = l.prossimo;
    }
  }

  // Calls f(code, point) for every end (code 2·node + end) that may lie in the widened box
  // of s (and some others), each once.
  template <typename F>
  void PerEstremiVicini(const Retta& s, F&& f) const {
    Celle riquadroLato;
    if (!CelleDi(s, riquadroLato)) {
      for (std::size_t i = 0; i < segmenti.size(); ++i) {
        f(static_cast<int>(2 * i), segmenti[i].Inizio);
        f(static_cast<int>(2 * i + 1), segmenti[i].Fine);
      }
      return;
    }
    for (std::int64_t y = riquadroLato.y0; y <= riquadroLato.y1; ++y) {
      for (std::int64_t x = riquadroLato.x0; x <= riquadroLato.x1; ++x) {
        const std::int32_t c = Trova(x, y);
        if (c >= 0) PerEstremiDellaCella(static_cast<std::size_t>(c), f);
      }
    }
  }

  // Calls f(code) for every end, cell by cell.
  template <typename F>
  void PerOgniEstremo(F&& f) const {
    for (std::size_t c = 0; c < numeroCelle; ++c)
      PerEstremiDellaCella(c, [&f](int codice, Coord) { f(codice); });
  }

 private:
  struct LatoNuovo {
    std::int32_t j = 0;
    std::int32_t prossimo = -1;
  };
  struct Estremo {
    Coord p;
    std::int32_t codice = 0;
  };
  struct EstremoNuovo {
    Coord p;
    std::int32_t codice = 0;
    std::int32_t prossimo = -1;
  };
  // A cell's coordinates fit in 32 bits: a coordinate or a widened box's edge lies within
  // 2^31 + margine of 0, and a cell is at least 2·margine (and 1) wide.
  struct Chiave {
    std::int32_t x = 0;
    std::int32_t y = 0;
  };
  struct Posto {
    Chiave chiave;
    std::int32_t cella = -1;  // none while negative
  };
  struct Celle {
    std::int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  };
  // A cell: where its runs of entries begin (each ends where the next cell's begins), and
  // the last entry of a moved side or end added to it, each naming the one before, or -1.
  struct Cella {
    std::uint32_t lati = 0;
    std::uint32_t estremi = 0;
    std::int32_t latiNuovi = -1;
    std::int32_t estremiNuovi = -1;
  };
  // The cells a widened box may meet before its side is kept apart.
  static constexpr std::int64_t MassimoCelle = 4096;

  template <typename F>
  void PerEstremiDellaCella(std::size_t cella, F&& f) const {
    for (std::uint32_t k = celle[cella].estremi; k < celle[cella + 1].estremi; ++k) {
      const Estremo& e = estremi[k];
      if (!spostato[static_cast<std::size_t>(e.codice / 2)]) f(e.codice, e.p);
    }
    for (std::int32_t k = celle[cella].estremiNuovi; k >= 0;) {
      const EstremoNuovo& e = estremiNuovi[static_cast<std::size_t>(k)];
      f(e.codice, e.p);
      k = e.prossimo;
    }
  }

  std::int64_t Cella1(std::int64_t v) const {
    return v >= 0 ? v / lato : -((-v + lato - 1) / lato);
  }
  struct Cella64 {
    std::int64_t x = 0;
    std::int64_t y = 0;
  };
  Cella64 CellaDi(Coord p) const { return {Cella1(p.x), Cella1(p.y)}; }

  bool CelleDi(const Retta& s, Celle& r) const {
    r.x0 = Cella1(std::int64_t{std::min(s.Inizio.x, s.Fine.x)} - margine);
    r.x1 = Cella1(std::int64_t{std::max(s.Inizio.x, s.Fine.x)} + margine);
    r.y0 = Cella1(std::int64_t{std::min(s.Inizio.y, s.Fine.y)} - margine);
    r.y1 = Cella1(std::int64_t{std::max(s.Inizio.y, s.Fine.y)} + margine);
    const std::int64_t nx = r.x1 - r.x0 + 1;
    const std::int64_t ny = r.y1 - r.y0 + 1;
    return nx <= MassimoCelle && ny <= MassimoCelle && nx * ny <= MassimoCelle;
  }

  static std::size_t Dispersione(std::int64_t x, std::int64_t y) {
    const std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                            static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
  std::int32_t Trova(Cella64 k) const { return Trova(k.x, k.y); }
  bool NelRiquadro(std::int64_t x, std::int64_t y) const {
    return riquadro.x0 <= x && x <= riquadro.x1 && riquadro.y0 <= y && y <= riquadro.y1;
  }
  std::int32_t Trova(std::int64_t x, std::int64_t y) const {
    if (colonne > 0) {
      if (!NelRiquadro(x, y)) return -1;
      return static_cast<std::int32_t>((y - riquadro.y0) * colonne + (x - riquadro.x0));
    }
    if (tavola.empty() || !In32(x) || !In32(y)) return -1;
    const std::size_t maschera = tavola.size() - 1;
    for (std::size_t i = Dispersione(x, y) & maschera;; i = (i + 1) & maschera) {
      const Posto& posto = tavola[i];
      if (posto.cella < 0) return -1;
      if (posto.chiave.x == x && posto.chiave.y == y) return posto.cella;
    }
  }
  // The cell of the key, made (with no entries) when there is none yet.
  std::int32_t Aggiungi(Cella64 k) { return Aggiungi(k.x, k.y); }
  static bool In32(std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }
  std::int32_t Aggiungi(std::int64_t x, std::int64_t y) {
    if (colonne > 0) {
      Verifica(NelRiquadro(x, y), "a side's cells stay within the grid's box");
      return Trova(x, y);
    }
    Verifica(In32(x) && In32(y), "a cell's coordinates fit in 32 bits");
    if (2 * (numeroCelle + 1) > tavola.size()) Allarga();
    const std::size_t maschera = tavola.size() - 1;
    for (std::size_t i = Dispersione(x, y) & maschera;; i = (i + 1) & maschera) {
      Posto& posto = tavola[i];
      if (posto.cella < 0) {
        posto = {{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)},
                 static_cast<std::int32_t>(numeroCelle++)};
        if (pronto) {
          // The end of the runs becomes the new cell's, with no entries, and is copied on.
          const Cella fine = celle.back();
          celle.push_back(fine);
        } else {
          celle.push_back(Cella{});
        }
        return posto.cella;
      }
      if (posto.chiave.x == x && posto.chiave.y == y) return posto.cella;
    }
  }
  void Allarga() {
    std::vector<Posto> vecchia = std::move(tavola);
    tavola.assign(std::max<std::size_t>(64, 2 * vecchia.size()), Posto{});
    const std::size_t maschera = tavola.size() - 1;
    for (const Posto& posto : vecchia) {
      if (posto.cella < 0) continue;
      std::size_t i = Dispersione(posto.chiave.x, posto.chiave.y) & maschera;
      while (tavola[i].cella >= 0) i = (i + 1) & maschera;
      tavola[i] = posto;
    }
  }

  std::vector<Retta> segmenti;  // per node, where its side lies now
  std::int64_t margine;
  std::int64_t lato = 1;
  // Either every cell of a box, row by row, or the cells met, found through the table.
  Celle riquadro;
  std::int64_t colonne = 0;   // of the box; none while 0
  std::vector<Posto> tavola;  // open addressing, a power of two in size
  std::size_t numeroCelle = 0;
  // The cells, and one more where the last one's runs end; the entries as built, cell by
  // cell, and those of the moved sides.
  std::vector<Cella> celle;
  std::vector<std::int32_t> lati;
  std::vector<Estremo> estremi;
  std::vector<LatoNuovo> latiNuovi;
  std::vector<EstremoNuovo> estremiNuovi;
  std::vector<std::int32_t> grandi;
  std::vector<bool> grande;    // per node: in grandi
  std::vector<bool> spostato;  // per node: moved in this adjustment
  bool pronto = false;         // built: a cell made now starts with no entries
};

// The nodes are made as the elements are read, each element looked at once.
grafo::grafo(std::vector<ElementoPtr>& elementi) {
  // Most elements are lines, of one side each.
  nodi.reserve(elementi.size());
  componenti.reserve(elementi.size());
  componenteDi.reserve(elementi.size());
  std::int64_t totale = 0;
  for (ElementoPtr& e : elementi) {
    Verifica(e != nullptr, "a plane holds no absent element");
    const int t = e->Tipo();
    if (t != tipo::Linea && t != tipo::Chiuso && t != tipo::Aperto) continue;  // curves
    std::optional<std::vector<Retta>> segmenti = e->Segmenti();
    const std::vector<Retta> lati = segmenti ? std::move(*segmenti) : std::vector<Retta>{};
    if (t == tipo::Linea) Verifica(lati.size() == 1, "a line hands out exactly one side");
    if (lati.empty()) continue;
    // Beyond this the plane could not be held anyway; its remaining elements stay out.
    if (totale + static_cast<std::int64_t>(lati.size()) > MassimoNodi) break;
    totale += static_cast<std::int64_t>(lati.size());

    const int b = static_cast<int>(nodi.size());
    const int n = static_cast<int>(lati.size());
    const bool bloccato = e->Spostato();
    componenti.push_back({b, n, std::nullopt, std::nullopt});
    for (int k = 0; k < n; ++k) {
      Nodo nodo;
      nodo.segmento = lati[static_cast<std::size_t>(k)];
      nodo.bloccatoInizio = bloccato;
      nodo.bloccatoFine = bloccato;
      nodo.elemento = k == 0 ? e.get() : nullptr;
      if (t == tipo::Chiuso) {
        nodo.precedente = k == 0 ? b + n - 1 : b + k - 1;
        nodo.successivo = k == n - 1 ? b : b + k + 1;
      } else if (t == tipo::Aperto) {
        nodo.precedente = k == 0 ? -1 : b + k - 1;
        nodo.successivo = k == n - 1 ? -1 : b + k + 1;
      }
      nodi.push_back(nodo);
      componenteDi.push_back(static_cast<int>(componenti.size()) - 1);
    }
  }
  if (totale < 2) {  // nothing to adjust
    nodi = {};
    componenti = {};
    componenteDi = {};
    return;
  }
  numeroNodi = static_cast<int>(nodi.size());
}

grafo::~grafo() = default;

namespace {

// The order of the passes: by distance, then by source end, target node and target point,
// ends and nodes numbered as in the list (lista gives a node's number there; when empty, the
// nodes are numbered as in the list).
struct Ordine {
  const std::vector<std::int32_t>* lista = nullptr;

  int NodoInLista(int n) const {
    return lista->empty() ? n : (*lista)[static_cast<std::size_t>(n)];
  }
  int EstremoInLista(int s) const { return 2 * NodoInLista(s / 2) + s % 2; }
  template <typename K>
  bool operator()(const K& a, const K& b) const {
    if (a.distanza != b.distanza) return a.distanza < b.distanza;
    if (a.sorgente != b.sorgente) return EstremoInLista(a.sorgente) < EstremoInLista(b.sorgente);
    if (a.bersaglio != b.bersaglio) return NodoInLista(a.bersaglio) < NodoInLista(b.bersaglio);
    return a.tipo < b.tipo;
  }
};

// One bit of 64 per distance: equal distances give the same bit, and below 8 pixels every
// distance between two whole points (the square root of a whole number below 64) its own.
std::uint64_t BitDistanza(double d) {
  const double q = d * d;
  if (q < 0x1p50) return std::uint64_t{1} << (static_cast<std::uint64_t>(q + 0.5) & 63u);
  std::uint64_t b = 0;
  static_assert(sizeof b == sizeof d);
  std::memcpy(&b, &d, sizeof b);
  b *= 0x9E3779B97F4A7C15ull;
  return std::uint64_t{1} << (b >> 58);
}

// The square of the distance from p to the box of s (0 inside it), for p within the
// threshold of the box.
std::int64_t QuadratoDalRiquadro(const Retta& s, Coord p) {
  const auto fuori = [](std::int64_t v, std::int64_t a, std::int64_t b) {
    return v < std::min(a, b) ? std::min(a, b) - v : v > std::max(a, b) ? v - std::max(a, b) : 0;
  };
  const std::int64_t dx = fuori(p.x, s.Inizio.x, s.Fine.x);
  const std::int64_t dy = fuori(p.y, s.Inizio.y, s.Fine.y);
  return dx * dx + dy * dy;
}

// Calls f(distance, target point) for each target point of side s within the threshold of p.
template <typename F>
void ProvaLato(Coord p, const Retta& s, int soglia, F&& f) {
  // Both bounds are strict: an end already on the target, or exactly soglia away, stays.
  const auto vicino = [soglia](double t) { return 0 < t && t < soglia; };
  // A point soglia or more away along an axis is at least that far: no need to measure.
  const auto lontano = [soglia](Coord a, Coord b) {
    return std::abs(std::int64_t{a.x} - b.x) >= soglia ||
           std::abs(std::int64_t{a.y} - b.y) >= soglia;
  };
  if (!lontano(p, s.Inizio)) {
    if (const double t = Distanza(p, s.Inizio); vicino(t)) f(t, 0);
  }
  if (!lontano(p, s.Fine)) {
    if (const double t = Distanza(p, s.Fine); vicino(t)) f(t, 1);
  }
  // No point lies strictly inside the box of a side along an axis (or of a single point), so
  // its foot is never a target.
  if (s.Inizio.x == s.Fine.x || s.Inizio.y == s.Fine.y) return;
  const Coord piede = Proiezione(EquazioneRetta(s.Inizio, s.Fine), p.x, p.y);
  if (s.DentroRiquadro(piede.x, piede.y)) {
    if (const double t = Distanza(p, piede); vicino(t)) f(t, 2);
  }
}

}  // namespace

// What the passes keep per end instead of the whole sorted list of candidates: its first
// candidate that would move an element and is not dropped (its front), a heap of the ends
// by their fronts, so that the pass's move is the front of the heap's first end, and a tree
// over the ends of the distances their candidates may have (a bit may stay set after the
// candidate went; one never lacks). The candidates dropped for their mirror image are kept
// apart, in order, until a new candidate comes between the two. The tree goes by the ends'
// numbers in the list, as the order does.
class grafo::Fronti {
 public:
  Fronti(int estremi, Ordine o)
      : lasciati(o), ordine(o), posto(static_cast<std::size_t>(estremi), -1) {
    mucchio.reserve(static_cast<std::size_t>(estremi));
    foglie = 1;
    while (foglie < estremi) foglie *= 2;
    albero.assign(2 * static_cast<std::size_t>(foglie), 0);
    distanze.assign(static_cast<std::size_t>(estremi), 0);
  }

  // After every end's front and distances are set.
  void Costruisci() {
    for (std::size_t s = 0; s < distanze.size(); ++s)
      albero[Foglia(static_cast<int>(s))] = distanze[s];
    for (std::size_t i = static_cast<std::size_t>(foglie) - 1; i >= 1; --i)
      albero[i] = albero[2 * i] | albero[2 * i + 1];
    for (std::size_t i = mucchio.size() / Rami + 1; i-- > 0;) Giu(i);
    costruito = true;
  }

  bool Prima(const Chiave& a, const Chiave& b) const { return ordine(a, b); }
  int EstremoInLista(int s) const { return ordine.EstremoInLista(s); }

  bool HaFronte(int s) const { return posto[static_cast<std::size_t>(s)] >= 0; }
  Chiave FronteDi(int s) const {
    const Voce& v = mucchio[static_cast<std::size_t>(posto[static_cast<std::size_t>(s)])];
    return {v.distanza, s, v.bersaglio, static_cast<std::int32_t>(v.ordine & 3u)};
  }
  // Sets (or, with none, clears) the front of end s; before Costruisci the heap is not kept.
  void Imposta(int s, const std::optional<Chiave>& c) {
    std::int32_t& i = posto[static_cast<std::size_t>(s)];
    if (!c) {
      if (i >= 0) Togli(static_cast<std::size_t>(i));
      return;
    }
    const Voce v{c->distanza, OrdineDi(*c), s, c->bersaglio};
    if (i < 0) {
      i = static_cast<std::int32_t>(mucchio.size());
      mucchio.push_back(v);
      if (costruito) Su(static_cast<std::size_t>(i));
      return;
    }
    const Voce vecchia = mucchio[static_cast<std::size_t>(i)];
    mucchio[static_cast<std::size_t>(i)] = v;
    if (!costruito) return;
    // A front that comes earlier can only rise in the heap, one that comes later only sink.
    if (Precede(v, vecchia)) {
      Su(static_cast<std::size_t>(i));
    } else if (Precede(vecchia, v)) {
      Giu(static_cast<std::size_t>(i));
    }
  }
  // The end whose front comes first, or -1.
  int Primo() const { return mucchio.empty() ? -1 : mucchio.front().sorgente; }

  // The distances of the candidates of end s: exactly these (as a range check finds them),
  // or these besides the others. The bits of candidates gone are left in the tree until a
  // range check meets them: the tree only has to hold every distance there may be.
  void Distanze(int s, std::uint64_t bit) {
    std::uint64_t& d = distanze[static_cast<std::size_t>(s)];
    if (d == bit) return;
    d = bit;
    if (!costruito) return;
    std::size_t i = Foglia(s);
    albero[i] = bit;
    // Above a node that stays as it was nothing changes either.
    for (i /= 2; i >= 1; i /= 2) {
      const std::uint64_t v = albero[2 * i] | albero[2 * i + 1];
      if (albero[i] == v) return;
      albero[i] = v;
    }
  }
  void AltraDistanza(int s, std::uint64_t bit) {
    std::uint64_t& d = distanze[static_cast<std::size_t>(s)];
    if ((d & bit) == bit) return;
    d |= bit;
    if (!costruito) return;
    for (std::size_t i = Foglia(s); i >= 1 && (albero[i] & bit) != bit; i /= 2) albero[i] |= bit;
  }
  // The first end from da to a (excluded), numbered as in the list, that may have a candidate
  // at the distance of bit, or -1.
  int Trova(int da, int a, std::uint64_t bit) const { return Trova(1, 0, foglie, da, a, bit); }

  // The dropped candidates, in the order of the passes.
  std::set<Chiave, Ordine> lasciati;

 private:
  // A front in the heap, with what orders it beyond the distance in one number: the source
  // end's number in the list, then the target node's, then the target point (ends below
  // 2^31, nodes below 2^30).
  struct Voce {
    double distanza = 0.0;
    std::uint64_t ordine = 0;
    std::int32_t sorgente = 0;
    std::int32_t bersaglio = 0;
  };
  // Each place in the heap has this many below it, side by side, so that a change goes
  // through few levels and each level's entries lie together.
  static constexpr std::size_t Rami = 8;

  std::uint64_t OrdineDi(const Chiave& c) const {
    return std::uint64_t(static_cast<std::uint32_t>(ordine.EstremoInLista(c.sorgente))) << 32 |
           (std::uint64_t(static_cast<std::uint32_t>(ordine.NodoInLista(c.bersaglio))) << 2 |
            static_cast<std::uint32_t>(c.tipo));
  }
  static bool Precede(const Voce& a, const Voce& b) {
    if (a.distanza != b.distanza) return a.distanza < b.distanza;
    return a.ordine < b.ordine;
  }
  bool Precede(std::size_t a, std::size_t b) const { return Precede(mucchio[a], mucchio[b]); }
  void Scambia(std::size_t a, std::size_t b) {
    std::swap(mucchio[a], mucchio[b]);
    posto[static_cast<std::size_t>(mucchio[a].sorgente)] = static_cast<std::int32_t>(a);
    posto[static_cast<std::size_t>(mucchio[b].sorgente)] = static_cast<std::int32_t>(b);
  }
  void Su(std::size_t i) {
    while (i > 0 && Precede(i, (i - 1) / Rami)) {
      Scambia(i, (i - 1) / Rami);
      i = (i - 1) / Rami;
    }
  }
  void Giu(std::size_t i) {
    for (;;) {
      std::size_t minimo = i;
      const std::size_t fine = std::min(Rami * i + Rami + 1, mucchio.size());
      for (std::size_t f = Rami * i + 1; f < fine; ++f) {
        if (Precede(f, minimo)) minimo = f;
      }
      if (minimo == i) return;
      Scambia(i, minimo);
      i = minimo;
    }
  }
  void Togli(std::size_t i) {
    const std::size_t ultimo = mucchio.size() - 1;
    posto[static_cast<std::size_t>(mucchio[i].sorgente)] = -1;
    if (i != ultimo) {
      mucchio[i] = mucchio[ultimo];
      posto[static_cast<std::size_t>(mucchio[i].sorgente)] = static_cast<std::int32_t>(i);
    }
    mucchio.pop_back();
    if (costruito && i < mucchio.size()) {
      Su(i);
      Giu(static_cast<std::size_t>(posto[static_cast<std::size_t>(mucchio[i].sorgente)]));
    }
  }
  int Trova(std::size_t nodo, std::int64_t inizio, std::int64_t fine, int da, int a,
            std::uint64_t bit) const {
    if (fine <= da || a <= inizio || (albero[nodo] & bit) == 0) return -1;
    if (fine - inizio == 1) return static_cast<int>(inizio);
    const std::int64_t mezzo = inizio + (fine - inizio) / 2;
    const int r = Trova(2 * nodo, inizio, mezzo, da, a, bit);
    return r >= 0 ? r : Trova(2 * nodo + 1, mezzo, fine, da, a, bit);
  }
  std::size_t Foglia(int s) const {
    return static_cast<std::size_t>(foglie) + static_cast<std::size_t>(ordine.EstremoInLista(s));
  }

  Ordine ordine;
  std::vector<Voce> mucchio;        // a binary heap of the fronts
  std::vector<std::int32_t> posto;  // per end, its front's place in the heap, or -1
  std::int64_t foglie = 1;          // a power of two; the ends may number up to 2^31 - 2
  // The distance bits per end, and the tree over them in list order: leaf foglie + t for the
  // end numbered t in the list.
  std::vector<std::uint64_t> distanze;
  std::vector<std::uint64_t> albero;
  bool costruito = false;
};

template <typename F>
void grafo::CandidatiDiEstremo(int s, int soglia, F&& f) {
  const int d = s / 2;
  const Nodo& sorgente = nodi[static_cast<std::size_t>(d)];
  const Coord p = s % 2 == 0 ? sorgente.segmento.Inizio : sorgente.segmento.Fine;
  const int vicino = s % 2 == 0 ? sorgente.precedente : sorgente.successivo;
  indice->PerLatiVicini(p, [&](int j, const Retta& lato) {
    if (j == d || j == vicino) return;
    if (!NelRiquadroAllargato(lato, p, soglia)) return;
    ProvaLato(p, lato, soglia, [&](double t, int tipo) { f(Chiave{t, s, j, tipo}); });
  });
}

template <typename F>
void grafo::CandidatiVerso(int j, int soglia, int primo, int numero, F&& f) {
  const Retta& lato = nodi[static_cast<std::size_t>(j)].segmento;
  indice->PerEstremiVicini(lato, [&](int s, Coord p) {
    const int i = s / 2;
    if (i >= primo && i - primo < numero) return;  // an end of the element itself
    if (!NelRiquadroAllargato(lato, p, soglia)) return;
    ProvaLato(p, lato, soglia, [&](double t, int tipo) { f(Chiave{t, s, j, tipo}); });
  });
}

bool grafo::Riesce(const Chiave& c) {
  const int d = c.sorgente / 2;
  return Mobile(Lunghezza(d) <= Lunghezza(c.bersaglio) ? d : c.bersaglio);
}

// A candidate is dropped when the next one in the order is its mirror image. Only gaps
// between two ends have one, and unless the two elements are as long as each other, the
// mirror moves the same element by the same offset: then whichever is tried makes the same
// move, and the candidate is taken as it is.
bool grafo::Lasciato(const Chiave& c, int soglia) {
  if (c.tipo == 2) return false;
  const int d = c.sorgente / 2;
  const int e = c.sorgente % 2;
  const int j = c.bersaglio;
  const int specchio = 2 * j + c.tipo;
  const int sorgenteInLista = fronti->EstremoInLista(c.sorgente);
  const int specchioInLista = fronti->EstremoInLista(specchio);
  if (specchioInLista < sorgenteInLista) return false;  // the mirror comes first
  const Nodo& bersaglio = nodi[static_cast<std::size_t>(j)];
  if ((c.tipo == 0 ? bersaglio.precedente : bersaglio.successivo) == d) return false;
  if (Lunghezza(d) != Lunghezza(j)) return false;
  // Nothing may lie between the two: the other candidates of both ends at the same distance,
  // and every candidate of the ends in between.
  bool tra = false;
  CandidatiDiEstremo(c.sorgente, soglia, [&](const Chiave& k) {
    if (k.distanza == c.distanza && fronti->Prima(c, k)) tra = true;
  });
  if (tra) return false;
  const Chiave m{c.distanza, specchio, d, e};
  CandidatiDiEstremo(specchio, soglia, [&](const Chiave& k) {
    if (k.distanza == c.distanza && fronti->Prima(k, m)) tra = true;
  });
  if (tra) return false;
  return !CandidatoTra(sorgenteInLista + 1, specchioInLista, c.distanza, soglia);
}

bool grafo::CandidatoTra(int da, int a, double d, int soglia) {
  const std::uint64_t bit = BitDistanza(d);
  for (int t = fronti->Trova(da, a, bit); t >= 0; t = fronti->Trova(t + 1, a, bit)) {
    const int s =
        nodoDaLista.empty() ? t : 2 * nodoDaLista[static_cast<std::size_t>(t / 2)] + t % 2;
    bool trovato = false;
    std::uint64_t distanze = 0;
    CandidatiDiEstremo(s, soglia, [&](const Chiave& k) {
      distanze |= BitDistanza(k.distanza);
      if (k.distanza == d) trovato = true;
    });
    if (trovato) return true;
    fronti->Distanze(s, distanze);  // drops the bits of candidates gone since
  }
  return false;
}

void grafo::Ricalcola(int s, int soglia) {
  const int d = s / 2;
  const Nodo& sorgente = nodi[static_cast<std::size_t>(d)];
  const Coord p = s % 2 == 0 ? sorgente.segmento.Inizio : sorgente.segmento.Fine;
  const int vicino = s % 2 == 0 ? sorgente.precedente : sorgente.successivo;
  // Below 2^24 pixels two different squares of whole distances give two different
  // distances, so a side whose box lies farther than the best candidate so far cannot give
  // one as early; it is passed over, and the distances of the end's candidates are then
  // left unknown.
  const bool salta = soglia <= (1 << 24);
  std::optional<Chiave> migliore;
  std::int64_t quadratoMigliore = 0;
  std::uint64_t distanze = 0;
  bool saltato = false;
  const bool lasciati = !fronti->lasciati.empty();
  indice->PerLatiVicini(p, [&](int j, const Retta& lato) {
    if (j == d || j == vicino) return;
    if (!NelRiquadroAllargato(lato, p, soglia)) return;
    if (migliore && salta && QuadratoDalRiquadro(lato, p) > quadratoMigliore) {
      saltato = true;
      return;
    }
    ProvaLato(p, lato, soglia, [&](double t, int tipo) {
      const Chiave k{t, s, j, tipo};
      distanze |= BitDistanza(t);
      if (migliore && !fronti->Prima(k, *migliore)) return;
      if (!Riesce(k)) return;
      if (lasciati && fronti->lasciati.count(k) != 0) return;
      migliore = k;
      // The square of a whole distance below 2^24, given back exactly.
      quadratoMigliore = std::llround(t * t);
    });
  });
  fronti->Imposta(s, migliore);
  fronti->AltraDistanza(s, saltato ? ~std::uint64_t{0} : distanze);
}

bool grafo::Esegui(int soglia) { return Esegui(soglia, Avanzamento{}) == Conclusione::Completato; }

Conclusione grafo::Esegui(int soglia, const Avanzamento& progresso) {
  const Conclusione conclusione = Calcola(soglia, progresso);
  if (conclusione == Conclusione::Completato) ApplicaSpostamenti();
  return conclusione;
}

Conclusione grafo::Calcola(int soglia, const Avanzamento& progresso) {
  spostamenti.clear();
  // No distance lies strictly between 0 and a threshold of 0 or less.
  if (numeroNodi < 2 || soglia <= 0) return Conclusione::Completato;
  avanzamento = &progresso;
  Conclusione conclusione = Conclusione::Completato;
  {
    // However the passes end, the nodes are numbered as in the list again.
    struct Chiusura {
      grafo& g;
      ~Chiusura() {
        g.avanzamento = nullptr;
        g.fronti.reset();
        g.indice.reset();
        g.RimettiInLista();
      }
    } chiusura{*this};
    try {
      Riordina();
      if (!Cerca(soglia)) conclusione = Conclusione::Annullato;
    } catch (const std::bad_alloc&) {
      conclusione = Conclusione::MemoriaEsaurita;
    }
  }
  if (conclusione != Conclusione::Completato) {
    // The moves were only noted: the elements are as they were.
    spostamenti.clear();
  }
  return conclusione;
}

void grafo::ApplicaSpostamenti() {
  for (const Spostamento& s : spostamenti) {
    s.elemento->Trasla(s.dx, s.dy);
    s.elemento->SegnaSpostato();
  }
  spostamenti.clear();
}

namespace {

// A point's place along a Z-order curve through the whole coordinate range: points near
// each other mostly get places near each other.
std::uint64_t PostoSullaCurva(Coord p) {
  const auto sparsi = [](std::int32_t v) {
    std::uint64_t x = static_cast<std::uint32_t>(v) ^ 0x80000000u;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    x = (x | (x << 8)) & 0x00FF00FF00FF00FFull;
    x = (x | (x << 4)) & 0x0F0F0F0F0F0F0F0Full;
    x = (x | (x << 2)) & 0x3333333333333333ull;
    x = (x | (x << 1)) & 0x5555555555555555ull;
    return x;
  };
  return sparsi(p.x) | sparsi(p.y) << 1;
}

}  // namespace

// The elements in the order of their first side's start along the curve (in list order
// where two share a place), each element's nodes still one run in their own order. The
// nodes and elements in list order are kept aside as they were.
void grafo::Riordina() {
  const std::size_t numero = componenti.size();
  // Everything that takes room comes first: a lack of memory changes nothing.
  std::vector<std::pair<std::uint64_t, std::int32_t>> posti;
  posti.reserve(numero);
  for (std::size_t k = 0; k < numero; ++k) {
    const Coord p = nodi[static_cast<std::size_t>(componenti[k].primo)].segmento.Inizio;
    posti.push_back({PostoSullaCurva(p), static_cast<std::int32_t>(k)});
  }
  std::sort(posti.begin(), posti.end());
  // Elements already in order along the curve, such as a single polyline, stay as they are.
  bool inOrdine = true;
  for (std::size_t k = 0; k < numero && inOrdine; ++k)
    inOrdine = posti[k].second == static_cast<std::int32_t>(k);
  if (inOrdine) return;
  std::vector<std::int32_t> inLista(nodi.size());
  std::vector<std::int32_t> daLista(nodi.size());
  std::vector<std::int32_t> componenteLista(numero);
  std::vector<std::int32_t> mosse;
  mosse.reserve(numero);
  std::vector<Nodo> n(nodi.size());
  std::vector<Componente> c(numero);
  std::vector<int> di(nodi.size());

  std::int32_t primo = 0;
  for (std::size_t k = 0; k < numero; ++k) {
    const std::int32_t l = posti[k].second;
    componenteLista[k] = l;
    c[k] = componenti[static_cast<std::size_t>(l)];
    const std::int32_t vecchio = c[k].primo;
    for (std::int32_t i = 0; i < c[k].numero; ++i) {
      inLista[static_cast<std::size_t>(primo + i)] = vecchio + i;
      daLista[static_cast<std::size_t>(vecchio + i)] = primo + i;
      di[static_cast<std::size_t>(primo + i)] = static_cast<int>(k);
    }
    c[k].primo = primo;
    primo += c[k].numero;
  }
  for (std::size_t i = 0; i < n.size(); ++i) {
    Nodo& nodo = n[i];
    nodo = nodi[static_cast<std::size_t>(inLista[i])];
    if (nodo.precedente >= 0) nodo.precedente = daLista[static_cast<std::size_t>(nodo.precedente)];
    if (nodo.successivo >= 0) nodo.successivo = daLista[static_cast<std::size_t>(nodo.successivo)];
  }
  nodiInLista = std::exchange(nodi, std::move(n));
  componentiInLista = std::exchange(componenti, std::move(c));
  componenteDiInLista = std::exchange(componenteDi, std::move(di));
  nodoInLista = std::move(inLista);
  nodoDaLista = std::move(daLista);
  componenteInLista = std::move(componenteLista);
  componentiMosse = std::move(mosse);
  riordinato = true;
}

// What the passes change, the elements that moved, goes back to the nodes and elements in
// list order.
void grafo::RimettiInLista() noexcept {
  if (!riordinato) return;
  riordinato = false;
  for (const std::int32_t k : componentiMosse) {
    const Componente& da = componenti[static_cast<std::size_t>(k)];
    Componente& a =
        componentiInLista[static_cast<std::size_t>(componenteInLista[static_cast<std::size_t>(k)])];
    a.lunghezza = da.lunghezza;
    a.mobile = da.mobile;
    for (std::int32_t i = 0; i < da.numero; ++i) {
      const Nodo& n = nodi[static_cast<std::size_t>(da.primo + i)];
      Nodo& m = nodiInLista[static_cast<std::size_t>(a.primo + i)];
      m.segmento = n.segmento;
      m.bloccatoInizio = n.bloccatoInizio;
      m.bloccatoFine = n.bloccatoFine;
    }
  }
  nodi = std::move(nodiInLista);
  componenti = std::move(componentiInLista);
  componenteDi = std::move(componenteDiInLista);
  nodiInLista = {};
  componentiInLista = {};
  componenteDiInLista = {};
  nodoInLista = {};
  nodoDaLista = {};
  componenteInLista = {};
  componentiMosse = {};
}

bool grafo::Cerca(int soglia) {
  // Each element moves at most once, so noting a move never needs more room.
  spostamenti.reserve(componenti.size());
  // Only an element that has not moved yet (nor before this adjustment) can move.
  std::int64_t mobili = 0;
  for (const Componente& c : componenti)
    mobili += !nodi[static_cast<std::size_t>(c.primo)].bloccatoInizio;
  // The work told to avanzamento: the nodes of the first search, then one per move.
  totaleLavoro = numeroNodi + mobili;

  indice = std::make_unique<Indice>(nodi, soglia);
  fronti = std::make_unique<Fronti>(2 * numeroNodi, Ordine{&nodoInLista});
  // Cell by cell, so that the ends of a cell read the same entries one after the other.
  std::int64_t fatti = 0;
  bool fermato = false;
  indice->PerOgniEstremo([&](int s) {
    if (fermato) return;
    // Every so many nodes the search tells how far it has got, and may be stopped.
    if (fatti % 8192 == 0 && !Continua(*avanzamento, fatti / 2, totaleLavoro)) {
      fermato = true;
      return;
    }
    ++fatti;
    Ricalcola(s, soglia);
  });
  if (fermato) return false;
  fronti->Costruisci();

  std::int64_t mossi = 0;
  while (mobili > 0) {
    if (!Continua(*avanzamento, numeroNodi + mossi, totaleLavoro)) return false;
    // The pass tries the candidates in order; every one before the first front fails, or
    // is dropped for its mirror right after it, and so does every dropped one.
    bool mosso = false;
    for (int s = fronti->Primo(); s >= 0; s = fronti->Primo()) {
      const Chiave c = fronti->FronteDi(s);
      if (Lasciato(c, soglia)) {
        fronti->lasciati.insert(c);
        Ricalcola(s, soglia);
        continue;
      }
      Verifica(Applica({c.distanza, c.sorgente % 2, c.tipo, c.sorgente / 2, c.bersaglio}),
               "a candidate whose element may move moves it");
      mosso = true;
      break;
    }
    if (!mosso) break;
    ++mossi;
    // With no element left that may move, no further pass moves anything.
    if (--mobili == 0) break;
    DopoSpostamento(soglia);
  }
  return true;
}

void grafo::AggiornaIndice(const Componente& c) {
  for (int k = 0; k < c.numero; ++k)
    indice->Sposta(c.primo + k, nodi[static_cast<std::size_t>(c.primo + k)].segmento);
}

void grafo::DopoSpostamento(int soglia) {
  const Componente c = componenti[static_cast<std::size_t>(ultimaComponente)];
  const auto dentro = [&c](int n) { return n >= c.primo && n - c.primo < c.numero; };
  const auto lato = [this, &c](int k) -> Retta& {
    return nodi[static_cast<std::size_t>(c.primo + k)].segmento;
  };
  daRicalcolare.clear();
  for (int s = 2 * c.primo; s < 2 * (c.primo + c.numero); ++s) daRicalcolare.push_back(s);

  // Where the element was: the ends whose front went to it, and the dropped candidates that
  // involve it, go.
  for (int k = 0; k < c.numero; ++k) std::swap(lato(k), segmentiPrima[static_cast<std::size_t>(k)]);
  const bool lasciati = !fronti->lasciati.empty();
  if (lasciati) {
    for (int s = 2 * c.primo; s < 2 * (c.primo + c.numero); ++s)
      CandidatiDiEstremo(s, soglia, [this](const Chiave& k) { fronti->lasciati.erase(k); });
  }
  for (int j = c.primo; j < c.primo + c.numero; ++j) {
    indice->PerEstremiVicini(lato(j - c.primo), [&](int s, Coord) {
      if (dentro(s / 2) || !fronti->HaFronte(s)) return;
      if (dentro(fronti->FronteDi(s).bersaglio)) daRicalcolare.push_back(s);
    });
    if (lasciati) {
      CandidatiVerso(j, soglia, c.primo, c.numero,
                     [this](const Chiave& k) { fronti->lasciati.erase(k); });
    }
  }
  for (int k = 0; k < c.numero; ++k) std::swap(lato(k), segmentiPrima[static_cast<std::size_t>(k)]);
  AggiornaIndice(c);

  // Where it is now: a new candidate that comes between a dropped one and its mirror brings
  // that one back; one that moves an element may become its end's front.
  const auto nuovo = [this](const Chiave& k) {
    auto it = fronti->lasciati.lower_bound(k);
    if (it != fronti->lasciati.begin()) {
      --it;
      const Chiave specchio{it->distanza, 2 * it->bersaglio + it->tipo, it->sorgente / 2,
                            it->sorgente % 2};
      if (fronti->Prima(k, specchio)) {
        daRicalcolare.push_back(it->sorgente);
        fronti->lasciati.erase(it);
      }
    }
  };
  if (!fronti->lasciati.empty()) {
    for (int s = 2 * c.primo; s < 2 * (c.primo + c.numero); ++s)
      CandidatiDiEstremo(s, soglia, nuovo);
  }
  for (int j = c.primo; j < c.primo + c.numero; ++j) {
    CandidatiVerso(j, soglia, c.primo, c.numero, [&](const Chiave& k) {
      fronti->AltraDistanza(k.sorgente, BitDistanza(k.distanza));
      if (!fronti->lasciati.empty()) nuovo(k);
      if (fronti->HaFronte(k.sorgente) && !fronti->Prima(k, fronti->FronteDi(k.sorgente))) return;
      if (Riesce(k)) fronti->Imposta(k.sorgente, k);
    });
  }
  std::sort(daRicalcolare.begin(), daRicalcolare.end());
  daRicalcolare.erase(std::unique(daRicalcolare.begin(), daRicalcolare.end()), daRicalcolare.end());
  for (const int s : daRicalcolare) Ricalcola(s, soglia);
}
