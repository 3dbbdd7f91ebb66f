// The walks of the adjustment graph over one element's sides (its length, whether it may
// move, its translation) and the trial of one candidate move.
#include <cstdio>
#include <cstdlib>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "recognition/Grafo.h"

namespace {

// A side's length rounded to the nearest pixel; a side between the far corners of the
// coordinate range is about 6.1e9 pixels long, so the sum is kept in 64 bits.
std::int64_t LunghezzaLato(const Retta& s) {
  return static_cast<std::int64_t>(numeri::Arrotonda(numeri::L(Distanza(s.Inizio, s.Fine))));
}

bool Dentro(int n, int primo, int numero) { return n >= primo && n - primo < numero; }

}  // namespace

void grafo::Verifica(bool condizione, const char* descrizione) {
  if (condizione) return;
  std::fprintf(stderr, "quila: adjustment graph invariant broken: %s\n", descrizione);
  std::abort();
}

grafo::Componente& grafo::ComponenteDi(int n) {
  Verifica(n >= 0 && n < numeroNodi, "a node index names a node of the graph");
  return componenti[static_cast<std::size_t>(componenteDi[static_cast<std::size_t>(n)])];
}

// Only the nodes of the walked element are cleared: a walk never leaves its element, so the
// marks of the other nodes are never read.
void grafo::AzzeraVisite(const Componente& c) {
  for (int k = 0; k < c.numero; ++k) nodi[static_cast<std::size_t>(c.primo + k)].visitato = false;
}

// Visits each node of the element reached from n once, depth first along the neighbours at
// both ends; a node reached again adds nothing.
template <typename Visita>
void grafo::Percorri(const Componente& c, int n, Visita&& visita) {
  AzzeraVisite(c);
  pila.assign(1, n);
  while (!pila.empty()) {
    const int i = pila.back();
    pila.pop_back();
    Verifica(Dentro(i, c.primo, c.numero), "a side's neighbours belong to its own element");
    Nodo& nodo = nodi[static_cast<std::size_t>(i)];
    if (nodo.visitato) continue;
    nodo.visitato = true;
    visita(i, nodo);
    if (nodo.successivo != -1) pila.push_back(nodo.successivo);
    if (nodo.precedente != -1) pila.push_back(nodo.precedente);
  }
}

std::int64_t grafo::Lunghezza(int n) {
  Componente& c = ComponenteDi(n);
  if (c.lunghezza) return *c.lunghezza;
  std::int64_t somma = 0;
  Percorri(c, n, [&somma](int, Nodo& nodo) { somma += LunghezzaLato(nodo.segmento); });
  c.lunghezza = somma;
  return somma;
}

bool grafo::Mobile(int n) {
  Componente& c = ComponenteDi(n);
  if (c.mobile) return *c.mobile;
  bool mobile = true;
  Percorri(c, n, [&mobile](int, Nodo& nodo) {
    if (nodo.bloccatoInizio || nodo.bloccatoFine) mobile = false;
  });
  c.mobile = mobile;
  return mobile;
}

void grafo::Sposta(int n, int dx, int dy) {
  Componente& c = ComponenteDi(n);
  // Node n is the anchor: its element cannot move again in this adjustment.
  nodi[static_cast<std::size_t>(n)].bloccatoInizio = true;
  nodi[static_cast<std::size_t>(n)].bloccatoFine = true;

  segmentiPrima.clear();
  for (int k = 0; k < c.numero; ++k)
    segmentiPrima.push_back(nodi[static_cast<std::size_t>(c.primo + k)].segmento);

  const auto trasla = [dx, dy](Coord p) {
    return Coord{numeri::Somma(p.x, dx), numeri::Somma(p.y, dy)};
  };
  int traslati = 0;
  Percorri(c, n, [&](int i, Nodo& nodo) {
    Verifica(i != c.primo || nodo.elemento != nullptr,
             "the first node of an element refers to that element");
    if (nodo.elemento) {
      spostamenti.push_back({nodo.elemento, dx, dy});
      ++traslati;
    }
    nodo.segmento.Inizio = trasla(nodo.segmento.Inizio);
    nodo.segmento.Fine = trasla(nodo.segmento.Fine);
  });
  Verifica(traslati == 1, "the sides reached from a node belong to exactly one element");
  c.lunghezza.reset();  // saturation at the edge of the coordinate range may change it
  c.mobile.reset();
  ultimaComponente = componenteDi[static_cast<std::size_t>(n)];
  if (riordinato) componentiMosse.push_back(ultimaComponente);
}

// The element that should move may be blocked while the candidate's end on it is free (no
// neighbour there, its end not blocked), typically after it moved earlier in this
// adjustment. Such a candidate fails like any other on a blocked element: nothing moves, the
// pass goes on with the next candidate, and since a failure changes nothing the adjustment
// always ends.
bool grafo::Applica(const PosDisII& candidato) {
  const Nodo& sorgente = nodi[static_cast<std::size_t>(candidato.nodo)];
  const Nodo& bersaglio = nodi[static_cast<std::size_t>(candidato.bersaglio)];
  const Coord p = candidato.estremo == 0 ? sorgente.segmento.Inizio : sorgente.segmento.Fine;
  Coord q;
  switch (candidato.tipoBersaglio) {
    case 0:
      q = bersaglio.segmento.Inizio;
      break;
    case 1:
      q = bersaglio.segmento.Fine;
      break;
    default:
      q = Proiezione(EquazioneRetta(bersaglio.segmento.Inizio, bersaglio.segmento.Fine), p.x, p.y);
      break;
  }
  // A candidate lies closer than the threshold, itself an int, so both offsets and their
  // negations fit.
  const std::int64_t dx = std::int64_t{q.x} - p.x;
  const std::int64_t dy = std::int64_t{q.y} - p.y;
  Verifica(dx > INT32_MIN && dx <= INT32_MAX && dy > INT32_MIN && dy <= INT32_MAX,
           "a candidate move is shorter than the threshold");

  const std::int64_t la = Lunghezza(candidato.nodo);
  const std::int64_t lb = Lunghezza(candidato.bersaglio);
  // The shorter element moves onto the longer one; at equal lengths the source moves.
  if (la <= lb) {
    if (!Mobile(candidato.nodo)) return false;
    Sposta(candidato.nodo, static_cast<int>(dx), static_cast<int>(dy));
    return true;
  }
  if (!Mobile(candidato.bersaglio)) return false;
  Sposta(candidato.bersaglio, static_cast<int>(-dx), static_cast<int>(-dy));
  return true;
}
