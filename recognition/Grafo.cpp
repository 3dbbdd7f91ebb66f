// The adjustment graph: its nodes built from a plane's elements, the search for candidate
// moves, and the passes of the adjustment.
//
// A pass looks at every pair of nodes, but only pairs whose end lies within the threshold of
// the other side's box can give a candidate, so a grid of cells finds them. Between passes
// only the moved element's candidates change (the others depend on positions that did not
// move), so they are replaced in the sorted list instead of searching everything again; the
// list is the one a full search would sort, and the next pass resumes where the first change
// lies, since every candidate before it fails or is dropped again as it did.
#include "recognition/Grafo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <unordered_map>

#include "geometry/Geometria.h"

namespace {

// The order of the sorted candidates: by distance, and at equal distance in the order the
// search meets them (node, its end, target node, target point).
inline bool Precede(const grafo::PosDisII& a, const grafo::PosDisII& b) {
  if (a.distanza != b.distanza) return a.distanza < b.distanza;
  if (a.nodo != b.nodo) return a.nodo < b.nodo;
  if (a.estremo != b.estremo) return a.estremo < b.estremo;
  if (a.bersaglio != b.bersaglio) return a.bersaglio < b.bersaglio;
  return a.tipoBersaglio < b.tipoBersaglio;
}

// Precede as a function object, so that the sorts inline it.
struct PrecedeOrdine {
  bool operator()(const grafo::PosDisII& a, const grafo::PosDisII& b) const {
    return Precede(a, b);
  }
};

// The same gap seen from its other end.
bool Specchio(const grafo::PosDisII& a, const grafo::PosDisII& b) {
  return a.nodo == b.bersaglio && b.nodo == a.bersaglio && a.estremo == b.tipoBersaglio &&
         b.estremo == a.tipoBersaglio;
}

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
// in the cell that holds it. Sides and boxes that would meet too many cells are kept apart
// and looked at in full.
class grafo::Indice {
 public:
  Indice(const std::vector<Nodo>& nodi, int soglia) : margine(soglia), numeroNodi(nodi.size()) {
    // Cells about as large as a typical side, and never smaller than the widening.
    std::vector<std::int64_t> estensioni;
    estensioni.reserve(nodi.size());
    for (const Nodo& n : nodi) {
      estensioni.push_back(
          std::max(std::abs(std::int64_t{n.segmento.Fine.x} - n.segmento.Inizio.x),
                   std::abs(std::int64_t{n.segmento.Fine.y} - n.segmento.Inizio.y)));
    }
    const auto mezzo = estensioni.begin() + static_cast<std::ptrdiff_t>(estensioni.size() / 2);
    std::nth_element(estensioni.begin(), mezzo, estensioni.end());
    lato = std::max({*mezzo, 2 * margine, std::int64_t{1}});
    grande.assign(nodi.size(), false);
    for (std::size_t i = 0; i < nodi.size(); ++i) Inserisci(static_cast<int>(i), nodi[i].segmento);
  }

  void Inserisci(int i, const Retta& s) {
    Celle celle;
    if (CelleDi(s, celle)) {
      for (std::int64_t x = celle.x0; x <= celle.x1; ++x) {
        for (std::int64_t y = celle.y0; y <= celle.y1; ++y) griglia[{x, y}].lati.push_back(i);
      }
    } else {
      grande[static_cast<std::size_t>(i)] = true;
      grandi.push_back(i);
    }
    griglia[CellaDi(s.Inizio)].estremi.push_back(2 * i);
    griglia[CellaDi(s.Fine)].estremi.push_back(2 * i + 1);
  }

  void Rimuovi(int i, const Retta& s) {
    if (grande[static_cast<std::size_t>(i)]) {
      grande[static_cast<std::size_t>(i)] = false;
      Togli(grandi, i);
    } else {
      Celle celle;
      CelleDi(s, celle);
      for (std::int64_t x = celle.x0; x <= celle.x1; ++x) {
        for (std::int64_t y = celle.y0; y <= celle.y1; ++y) Togli(griglia[{x, y}].lati, i);
      }
    }
    Togli(griglia[CellaDi(s.Inizio)].estremi, 2 * i);
    Togli(griglia[CellaDi(s.Fine)].estremi, 2 * i + 1);
  }

  // Every side whose widened box may hold p (and some others).
  void LatiVicini(Coord p, std::vector<int>& lati) const {
    lati = grandi;
    const auto c = griglia.find(CellaDi(p));
    if (c != griglia.end()) lati.insert(lati.end(), c->second.lati.begin(), c->second.lati.end());
  }

  // Every end (2·node + end) that may lie in the widened box of s (and some others).
  void EstremiVicini(const Retta& s, std::vector<int>& estremi) const {
    estremi.clear();
    Celle celle;
    if (!CelleDi(s, celle)) {
      for (std::size_t k = 0; k < 2 * numeroNodi; ++k) estremi.push_back(static_cast<int>(k));
      return;
    }
    for (std::int64_t x = celle.x0; x <= celle.x1; ++x) {
      for (std::int64_t y = celle.y0; y <= celle.y1; ++y) {
        const auto c = griglia.find({x, y});
        if (c != griglia.end())
          estremi.insert(estremi.end(), c->second.estremi.begin(), c->second.estremi.end());
      }
    }
  }

 private:
  struct Chiave {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const Chiave&, const Chiave&) = default;
  };
  struct Dispersione {
    std::size_t operator()(const Chiave& k) const {
      const std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull ^
                              static_cast<std::uint64_t>(k.y) * 0xC2B2AE3D27D4EB4Full;
      return static_cast<std::size_t>(h ^ (h >> 29));
    }
  };
  struct Cella {
    std::vector<int> lati;
    std::vector<int> estremi;
  };
  struct Celle {
    std::int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  };
  // The cells a widened box may meet before its side is kept apart.
  static constexpr std::int64_t MassimoCelle = 4096;

  std::int64_t Cella1(std::int64_t v) const {
    return v >= 0 ? v / lato : -((-v + lato - 1) / lato);
  }
  Chiave CellaDi(Coord p) const { return {Cella1(p.x), Cella1(p.y)}; }

  bool CelleDi(const Retta& s, Celle& celle) const {
    celle.x0 = Cella1(std::int64_t{std::min(s.Inizio.x, s.Fine.x)} - margine);
    celle.x1 = Cella1(std::int64_t{std::max(s.Inizio.x, s.Fine.x)} + margine);
    celle.y0 = Cella1(std::int64_t{std::min(s.Inizio.y, s.Fine.y)} - margine);
    celle.y1 = Cella1(std::int64_t{std::max(s.Inizio.y, s.Fine.y)} + margine);
    const std::int64_t nx = celle.x1 - celle.x0 + 1;
    const std::int64_t ny = celle.y1 - celle.y0 + 1;
    return nx <= MassimoCelle && ny <= MassimoCelle && nx * ny <= MassimoCelle;
  }

  static void Togli(std::vector<int>& v, int valore) {
    const auto it = std::find(v.begin(), v.end(), valore);
    Verifica(it != v.end(), "a moved side is listed where its old position put it");
    *it = v.back();
    v.pop_back();
  }

  std::int64_t margine;
  std::size_t numeroNodi;
  std::int64_t lato = 1;
  std::unordered_map<Chiave, Cella, Dispersione> griglia;
  std::vector<int> grandi;
  std::vector<bool> grande;
};

grafo::grafo(std::vector<ElementoPtr>& elementi) {
  struct Lati {
    Elemento* elemento;
    int tipo;
    std::vector<Retta> lati;
  };
  std::vector<Lati> dati;
  std::int64_t totale = 0;
  for (ElementoPtr& e : elementi) {
    Verifica(e != nullptr, "a plane holds no absent element");
    const int t = e->Tipo();
    if (t != tipo::Linea && t != tipo::Chiuso && t != tipo::Aperto) continue;  // curves
    std::optional<std::vector<Retta>> segmenti = e->Segmenti();
    std::vector<Retta> lati = segmenti ? std::move(*segmenti) : std::vector<Retta>{};
    if (t == tipo::Linea) Verifica(lati.size() == 1, "a line hands out exactly one side");
    if (lati.empty()) continue;
    // Beyond this the plane could not be held anyway; its remaining elements stay out.
    if (totale + static_cast<std::int64_t>(lati.size()) > MassimoNodi) break;
    totale += static_cast<std::int64_t>(lati.size());
    dati.push_back({e.get(), t, std::move(lati)});
  }
  if (totale < 2) return;  // nothing to adjust

  nodi.reserve(static_cast<std::size_t>(totale));
  for (const Lati& d : dati) {
    const int b = static_cast<int>(nodi.size());
    const int n = static_cast<int>(d.lati.size());
    const bool bloccato = d.elemento->Spostato();
    componenti.push_back({b, n, std::nullopt, std::nullopt});
    for (int k = 0; k < n; ++k) {
      Nodo nodo;
      nodo.segmento = d.lati[static_cast<std::size_t>(k)];
      nodo.bloccatoInizio = bloccato;
      nodo.bloccatoFine = bloccato;
      nodo.elemento = k == 0 ? d.elemento : nullptr;
      if (d.tipo == tipo::Chiuso) {
        nodo.precedente = k == 0 ? b + n - 1 : b + k - 1;
        nodo.successivo = k == n - 1 ? b : b + k + 1;
      } else if (d.tipo == tipo::Aperto) {
        nodo.precedente = k == 0 ? -1 : b + k - 1;
        nodo.successivo = k == n - 1 ? -1 : b + k + 1;
      }
      nodi.push_back(nodo);
      componenteDi.push_back(static_cast<int>(componenti.size()) - 1);
    }
  }
  numeroNodi = static_cast<int>(nodi.size());
}

grafo::~grafo() = default;

void grafo::ProvaBersaglio(int e, Coord p, int d, int j, int soglia) {
  const Retta& s = nodi[static_cast<std::size_t>(j)].segmento;
  // Both bounds are strict: an end already on the target, or exactly soglia away, stays.
  const auto vicino = [soglia](double t) { return 0 < t && t < soglia; };
  if (const double t = Distanza(p, s.Inizio); vicino(t)) candidati.push_back({t, e, 0, d, j});
  if (const double t = Distanza(p, s.Fine); vicino(t)) candidati.push_back({t, e, 1, d, j});
  const Coord piede = Proiezione(EquazioneRetta(s.Inizio, s.Fine), p.x, p.y);
  if (s.DentroRiquadro(piede.x, piede.y)) {
    if (const double t = Distanza(p, piede); vicino(t)) candidati.push_back({t, e, 2, d, j});
  }
}

void grafo::CercaCandidati(int e, Coord p, int d, int soglia) {
  const Nodo& sorgente = nodi[static_cast<std::size_t>(d)];
  const int vicino = e == 0 ? sorgente.precedente : sorgente.successivo;
  std::vector<int> possibili;
  if (indice) {
    indice->LatiVicini(p, possibili);
    std::sort(possibili.begin(), possibili.end());
  } else {
    for (int j = 0; j < numeroNodi; ++j) possibili.push_back(j);
  }
  for (const int j : possibili) {
    if (j == d || j == vicino) continue;
    if (!NelRiquadroAllargato(nodi[static_cast<std::size_t>(j)].segmento, p, soglia)) continue;
    ProvaBersaglio(e, p, d, j, soglia);
  }
}

// The sorted candidates of the present pass: a sorted base, a small sorted run of the
// candidates added since the base was last rebuilt, and marks on the removed ones, so that a
// move costs about as much as its own candidates. Among the entries not removed no two share
// a key, so the two runs read together give one sorted list.
class grafo::ListaCandidati {
 public:
  // A candidate in 24 bytes (the planes that matter hold millions of them).
  struct Voce {
    double distanza = 0.0;
    std::int32_t nodo = 0;
    std::int32_t bersaglio = 0;
    std::uint8_t estremo = 0;
    std::uint8_t tipoBersaglio = 0;
    bool fallito = false;  // tried and failed; it fails again while both its elements stay
    bool rimosso = false;

    Voce() = default;
    explicit Voce(const PosDisII& c)
        : distanza(c.distanza),
          nodo(c.nodo),
          bersaglio(c.bersaglio),
          estremo(static_cast<std::uint8_t>(c.estremo)),
          tipoBersaglio(static_cast<std::uint8_t>(c.tipoBersaglio)) {}
    PosDisII pos() const { return {distanza, estremo, tipoBersaglio, nodo, bersaglio}; }
  };
  static bool PrecedeVoce(const Voce& a, const Voce& b) {
    if (a.distanza != b.distanza) return a.distanza < b.distanza;
    if (a.nodo != b.nodo) return a.nodo < b.nodo;
    if (a.estremo != b.estremo) return a.estremo < b.estremo;
    if (a.bersaglio != b.bersaglio) return a.bersaglio < b.bersaglio;
    return a.tipoBersaglio < b.tipoBersaglio;
  }
  // The next reading position in each run.
  struct Posizione {
    std::size_t base = 0;
    std::size_t nuovi = 0;
  };

  // Takes the candidates sorted by PrecedeVoce.
  explicit ListaCandidati(std::vector<Voce>&& ordinati) : base(std::move(ordinati)) {
    saltiBase.Ricostruisci(base);
    saltiNuovi.Ricostruisci(nuovi);
  }

  // The next entry neither removed nor failed, read from p, which moves past it; none at
  // the end. The entries passed over are the ones a pass would not try.
  Voce* ProssimaDaProvare(Posizione& p) {
    const std::size_t b = saltiBase.Trova(p.base);
    const std::size_t n = saltiNuovi.Trova(p.nuovi);
    const bool daBase = b < base.size();
    const bool daNuovi = n < nuovi.size();
    if (!daBase && !daNuovi) {
      p = {base.size(), nuovi.size()};
      return nullptr;
    }
    // The other run moves only past the entries before the one given: a failed entry after
    // it may be its neighbour.
    const auto oltre = [](std::vector<Voce>& run, std::size_t da, std::size_t a, const Voce& v) {
      const auto inizio = run.begin() + static_cast<std::ptrdiff_t>(da);
      const auto fine = run.begin() + static_cast<std::ptrdiff_t>(a);
      return static_cast<std::size_t>(std::upper_bound(inizio, fine, v, PrecedeVoce) - run.begin());
    };
    if (daBase && (!daNuovi || PrecedeVoce(base[b], nuovi[n]))) {
      p.nuovi = oltre(nuovi, p.nuovi, n, base[b]);
      p.base = b + 1;
      return &base[b];
    }
    p.base = oltre(base, p.base, b, nuovi[n]);
    p.nuovi = n + 1;
    return &nuovi[n];
  }

  void Fallito(Voce* v) {
    v->fallito = true;
    Morto(v);
  }

  // The next entry not removed, read from p, which moves past it; none at the end.
  Voce* Prossima(Posizione& p) {
    while (p.base < base.size() && base[p.base].rimosso) ++p.base;
    while (p.nuovi < nuovi.size() && nuovi[p.nuovi].rimosso) ++p.nuovi;
    const bool daBase = p.base < base.size();
    const bool daNuovi = p.nuovi < nuovi.size();
    if (!daBase && !daNuovi) return nullptr;
    if (daBase && (!daNuovi || PrecedeVoce(base[p.base], nuovi[p.nuovi]))) return &base[p.base++];
    return &nuovi[p.nuovi++];
  }

  void Rimuovi(const PosDisII& chiave) {
    for (std::vector<Voce>* run : {&base, &nuovi}) {
      for (auto it = Primo(*run, chiave); it != run->end() && it->pos() == chiave; ++it) {
        if (!it->rimosso) {
          it->rimosso = true;
          Morto(&*it);
          ++rimossi;
          return;
        }
      }
    }
    Verifica(false, "every candidate of a moved element is listed");
  }

  void Aggiungi(const std::vector<PosDisII>& ordinati) {
    const std::size_t vecchi = nuovi.size();
    for (const PosDisII& c : ordinati) nuovi.emplace_back(c);
    std::inplace_merge(nuovi.begin(), nuovi.begin() + static_cast<std::ptrdiff_t>(vecchi),
                       nuovi.end(), PrecedeVoce);
    saltiNuovi.Ricostruisci(nuovi);
    // Rebuilding the base costs its whole length, so it waits for a share of it.
    if (nuovi.size() + rimossi > Soglia()) Ricostruisci();
  }

  // The position from which the last entry before the key is read first (the start when
  // there is none).
  Posizione PrimaDi(const PosDisII& chiave) const {
    const std::size_t b = static_cast<std::size_t>(Primo(base, chiave) - base.begin());
    const std::size_t n = static_cast<std::size_t>(Primo(nuovi, chiave) - nuovi.begin());
    const std::optional<std::size_t> pb = UltimoPrima(base, b);
    const std::optional<std::size_t> pn = UltimoPrima(nuovi, n);
    if (pb && (!pn || PrecedeVoce(nuovi[*pn], base[*pb]))) return {*pb, pn ? *pn + 1 : 0};
    if (pn) return {pb ? *pb + 1 : 0, *pn};
    return {};
  }

 private:
  // How many additions and removals wait for the next rebuild of the base: a rebuild costs
  // the whole base and a merge of the additions their number, so about the square root of
  // the base (times a few candidates per move) keeps both small.
  std::size_t Soglia() const {
    return std::max<std::size_t>(
        64, static_cast<std::size_t>(8.0 * std::sqrt(static_cast<double>(base.size()))));
  }

  // Over one run: from each index, a way to the next entry neither removed nor failed, the
  // paths shortened as they are walked.
  class Salti {
   public:
    void Ricostruisci(const std::vector<Voce>& run) {
      prossimo.resize(run.size() + 1);
      for (std::size_t i = 0; i < run.size(); ++i) {
        prossimo[i] = static_cast<std::uint32_t>(run[i].fallito || run[i].rimosso ? i + 1 : i);
      }
      prossimo[run.size()] = static_cast<std::uint32_t>(run.size());
    }
    std::size_t Trova(std::size_t i) {
      while (prossimo[i] != i) {
        prossimo[i] = prossimo[prossimo[i]];
        i = prossimo[i];
      }
      return i;
    }
    void Morto(std::size_t i) {
      if (prossimo[i] == i) prossimo[i] = static_cast<std::uint32_t>(i + 1);
    }

   private:
    std::vector<std::uint32_t> prossimo;
  };

  void Morto(const Voce* v) {
    if (v >= base.data() && v < base.data() + base.size()) {
      saltiBase.Morto(static_cast<std::size_t>(v - base.data()));
    } else {
      saltiNuovi.Morto(static_cast<std::size_t>(v - nuovi.data()));
    }
  }

  static std::vector<Voce>::const_iterator Primo(const std::vector<Voce>& run,
                                                 const PosDisII& chiave) {
    return std::lower_bound(run.begin(), run.end(), Voce(chiave), PrecedeVoce);
  }
  static std::vector<Voce>::iterator Primo(std::vector<Voce>& run, const PosDisII& chiave) {
    return std::lower_bound(run.begin(), run.end(), Voce(chiave), PrecedeVoce);
  }
  static std::optional<std::size_t> UltimoPrima(const std::vector<Voce>& run, std::size_t i) {
    while (i > 0) {
      if (!run[--i].rimosso) return i;
    }
    return std::nullopt;
  }

  void Ricostruisci() {
    const auto rimosso = [](const Voce& v) { return v.rimosso; };
    base.erase(std::remove_if(base.begin(), base.end(), rimosso), base.end());
    nuovi.erase(std::remove_if(nuovi.begin(), nuovi.end(), rimosso), nuovi.end());
    const std::size_t vecchi = base.size();
    base.insert(base.end(), nuovi.begin(), nuovi.end());
    std::inplace_merge(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(vecchi), base.end(),
                       PrecedeVoce);
    nuovi.clear();
    rimossi = 0;
    saltiBase.Ricostruisci(base);
    saltiNuovi.Ricostruisci(nuovi);
  }

  std::vector<Voce> base;
  std::vector<Voce> nuovi;
  std::size_t rimossi = 0;
  Salti saltiBase;
  Salti saltiNuovi;
};

std::unique_ptr<grafo::ListaCandidati> grafo::NuovaLista(int soglia) {
  // Gathered node by node, so that the search's own list stays short.
  std::vector<ListaCandidati::Voce> tutti;
  candidati.clear();
  for (int i = 0; i < numeroNodi; ++i) {
    // Every so many nodes the search tells how far it has got, and may be stopped.
    if (i % 4096 == 0 && !Continua(*avanzamento, i, totaleLavoro)) return nullptr;
    CercaCandidati(0, nodi[static_cast<std::size_t>(i)].segmento.Inizio, i, soglia);
    CercaCandidati(1, nodi[static_cast<std::size_t>(i)].segmento.Fine, i, soglia);
    for (const PosDisII& c : candidati) tutti.emplace_back(c);
    candidati.clear();
  }
  std::sort(tutti.begin(), tutti.end(), ListaCandidati::PrecedeVoce);
  return std::make_unique<ListaCandidati>(std::move(tutti));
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
  try {
    if (!Cerca(soglia)) conclusione = Conclusione::Annullato;
  } catch (const std::bad_alloc&) {
    conclusione = Conclusione::MemoriaEsaurita;
  }
  avanzamento = nullptr;
  indice.reset();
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
  std::unique_ptr<ListaCandidati> lista = NuovaLista(soglia);
  if (!lista) return false;

  ListaCandidati::Posizione inizio;
  std::int64_t mossi = 0;
  while (mobili > 0) {
    if (!Continua(*avanzamento, numeroNodi + mossi, totaleLavoro)) return false;
    bool mosso = false;
    ListaCandidati::Posizione p = inizio;
    // A failure changed nothing, so the same candidate fails again as long as neither of
    // its elements moves (and then it is replaced): the failed ones are passed over, yet
    // still count as the neighbour of the one before. Of a gap found from both ends, the
    // first of two neighbours in the order is dropped.
    while (ListaCandidati::Voce* v = lista->ProssimaDaProvare(p)) {
      ListaCandidati::Posizione dopo = p;
      const ListaCandidati::Voce* successiva = lista->Prossima(dopo);
      if (successiva && Specchio(v->pos(), successiva->pos())) continue;
      if (Applica(v->pos())) {
        mosso = true;
        break;
      }
      lista->Fallito(v);
    }
    if (!mosso) break;
    ++mossi;
    // With no element left that may move, no further pass moves anything.
    if (--mobili == 0) break;
    const Componente& c = componenti[static_cast<std::size_t>(ultimaComponente)];
    if (4 * static_cast<std::int64_t>(c.numero) > numeroNodi) {
      // The element that moved holds a large share of the sides, and so of the candidates:
      // the next pass searches everything again, as a pass does, and starts from the first.
      AggiornaIndice(c);
      lista.reset();
      lista = NuovaLista(soglia);
      if (!lista) return false;
      inizio = {};
    } else {
      // Every candidate before the first change fails or is dropped again as it did, except
      // perhaps the one just before it, whose neighbour may have changed.
      inizio = lista->PrimaDi(Aggiorna(*lista, soglia));
    }
  }
  return true;
}

void grafo::CandidatiDi(const Componente& c, int soglia) {
  const auto dentro = [&c](int n) { return n >= c.primo && n - c.primo < c.numero; };
  candidati.clear();
  for (int i = c.primo; i < c.primo + c.numero; ++i) {
    const Retta& s = nodi[static_cast<std::size_t>(i)].segmento;
    CercaCandidati(0, s.Inizio, i, soglia);
    CercaCandidati(1, s.Fine, i, soglia);
  }
  std::vector<int> estremi;
  for (int j = c.primo; j < c.primo + c.numero; ++j) {
    const Retta& s = nodi[static_cast<std::size_t>(j)].segmento;
    indice->EstremiVicini(s, estremi);
    for (const int codice : estremi) {
      const int i = codice / 2;
      if (dentro(i)) continue;  // found above, from the element's own ends
      const Retta& sorgente = nodi[static_cast<std::size_t>(i)].segmento;
      const Coord p = codice % 2 == 0 ? sorgente.Inizio : sorgente.Fine;
      if (NelRiquadroAllargato(s, p, soglia)) ProvaBersaglio(codice % 2, p, i, j, soglia);
    }
  }
  std::sort(candidati.begin(), candidati.end(), PrecedeOrdine{});
}

void grafo::AggiornaIndice(const Componente& c) {
  for (int k = 0; k < c.numero; ++k) {
    indice->Rimuovi(c.primo + k, segmentiPrima[static_cast<std::size_t>(k)]);
    indice->Inserisci(c.primo + k, nodi[static_cast<std::size_t>(c.primo + k)].segmento);
  }
}

grafo::PosDisII grafo::Aggiorna(ListaCandidati& lista, int soglia) {
  const Componente c = componenti[static_cast<std::size_t>(ultimaComponente)];
  const auto lato = [this, &c](int k) -> Retta& {
    return nodi[static_cast<std::size_t>(c.primo + k)].segmento;
  };

  // The candidates found with the element where it was are the ones listed for it; they go.
  for (int k = 0; k < c.numero; ++k) std::swap(lato(k), segmentiPrima[static_cast<std::size_t>(k)]);
  CandidatiDi(c, soglia);
  for (int k = 0; k < c.numero; ++k) std::swap(lato(k), segmentiPrima[static_cast<std::size_t>(k)]);
  std::optional<PosDisII> primoCambio;
  if (!candidati.empty()) primoCambio = candidati.front();
  for (const PosDisII& vecchio : candidati) lista.Rimuovi(vecchio);

  AggiornaIndice(c);
  CandidatiDi(c, soglia);
  if (!candidati.empty() && (!primoCambio || Precede(candidati.front(), *primoCambio)))
    primoCambio = candidati.front();
  lista.Aggiungi(candidati);
  candidati.clear();

  Verifica(primoCambio.has_value(), "the candidate that moved an element involves it");
  return *primoCambio;
}
