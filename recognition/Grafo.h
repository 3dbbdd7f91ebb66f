// The end-point graph of a plane's straight sides and the adjustment that snaps loose ends
// onto neighbouring ends and sides, nearest gap first, by translating whole elements.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "geometry/Coord.h"
#include "model/Avanzamento.h"
#include "model/Elemento.h"

class grafo {
 public:
  // One straight side of an element.
  struct Nodo {
    Retta segmento;  // the side's two end points, in pixels
    bool bloccatoInizio = false;
    bool bloccatoFine = false;
    int precedente = -1;  // the node meeting this one at Inizio, or -1
    int successivo = -1;  // the node meeting this one at Fine, or -1
    bool visitato = false;
    // The element the side belongs to, set on the first node of each element only; the graph
    // borrows it from the plane.
    Elemento* elemento = nullptr;
  };

  // A candidate move: an end of node `nodo` towards a point of node `bersaglio`.
  struct PosDisII {
    double distanza = 0.0;  // pixels from the source end to the target point
    int estremo = 0;        // 0 = Inizio, 1 = Fine of the source node
    int tipoBersaglio = 0;  // 0 = Inizio, 1 = Fine of the target, 2 = foot of the perpendicular
    int nodo = 0;
    int bersaglio = 0;

    friend bool operator==(const PosDisII&, const PosDisII&) = default;
  };

  // One node per straight side of the elements, in list order; curves give none. The
  // elements stay owned by the caller and must outlive the graph.
  explicit grafo(std::vector<ElementoPtr>& elementi);
  ~grafo();
  grafo(const grafo&) = delete;
  grafo& operator=(const grafo&) = delete;

  // Runs passes until one moves nothing; each pass moves at most one element, through Trasla
  // and SegnaSpostato. Gaps count when 0 < distance < soglia (pixels). The elements are
  // moved once the passes are over: false, with every element as it was, when memory runs
  // out before.
  bool Esegui(int soglia);
  // The same, telling avanzamento how far the work has got (the nodes of the first search,
  // then the moves); a stop through it leaves every element as it was, as a lack of memory
  // does.
  Conclusione Esegui(int soglia, const Avanzamento& avanzamento);
  // Esegui in two halves. Calcola runs the passes on the graph's own copy of the sides and
  // only notes the moves, so that another thread may draw the elements meanwhile; then
  // ApplicaSpostamenti translates the elements by the moves noted.
  Conclusione Calcola(int soglia, const Avanzamento& avanzamento);
  void ApplicaSpostamenti();

  // The sum over n's element of its sides' lengths, each rounded to the nearest pixel.
  std::int64_t Lunghezza(int n);
  // Whether no side of n's element is blocked at either end.
  bool Mobile(int n);

  int NumeroNodi() const { return numeroNodi; }
  const std::vector<Nodo>& Nodi() const { return nodi; }

 private:
  class Indice;
  class Fronti;
  // A candidate in the order of the passes: by distance, then by its source end (2·node +
  // end), its target node and target point, the order in which a full search meets them.
  struct Chiave {
    double distanza = 0.0;
    std::int32_t sorgente = 0;
    std::int32_t bersaglio = 0;
    std::int32_t tipo = 0;
  };
  // The nodes of one element: a run of consecutive indices, with what the walks found.
  struct Componente {
    int primo = 0;
    int numero = 0;
    std::optional<std::int64_t> lunghezza;
    std::optional<bool> mobile;
  };

  // While the passes run, the elements are numbered along a curve through the plane, so that
  // sides near each other lie near each other in memory; the order of the passes still goes
  // by the numbers in the list. RimettiInLista numbers them as in the list again. Elements
  // already in that order stay as they are, with no copy.
  void Riordina();
  void RimettiInLista() noexcept;
  // The passes, on the nodes alone; the moves of the elements are noted in spostamenti.
  // False when avanzamento stops them.
  bool Cerca(int soglia);
  // Calls f(Chiave) for every candidate of end s (2·node + end) at the present positions.
  template <typename F>
  void CandidatiDiEstremo(int s, int soglia, F&& f);
  // Calls f(Chiave) for every candidate from an end of another element to side j.
  template <typename F>
  void CandidatiVerso(int j, int soglia, int primo, int numero, F&& f);
  // Whether Applica would move an element for this candidate.
  bool Riesce(const Chiave& c);
  // Whether the pass drops this candidate for its mirror image right after it.
  bool Lasciato(const Chiave& c, int soglia);
  // Whether some end from da to a (excluded), numbered as in the list, has a candidate
  // exactly d away.
  bool CandidatoTra(int da, int a, double d, int soglia);
  // The first candidate of end s that would move an element and is not dropped, and the
  // distances of all its candidates.
  void Ricalcola(int s, int soglia);
  // After a move: the candidates of the moved element, as source and as target, replaced.
  void DopoSpostamento(int soglia);
  void Sposta(int n, int dx, int dy);
  bool Applica(const PosDisII& candidato);

  Componente& ComponenteDi(int n);
  // Moves the element's sides in the grid from where they were before the last move.
  void AggiornaIndice(const Componente& c);
  void AzzeraVisite(const Componente& c);
  template <typename Visita>
  void Percorri(const Componente& c, int n, Visita&& visita);
  // Always-on check of the graph's own invariants: reports the condition and aborts.
  static void Verifica(bool condizione, const char* descrizione);

  std::vector<Nodo> nodi;
  int numeroNodi = 0;

  std::vector<int> componenteDi;  // per node
  std::vector<Componente> componenti;
  // While Riordina's numbering holds: the nodes and elements in list order, and each node's
  // and element's number in the list (and each listed node's number now).
  bool riordinato = false;
  std::vector<Nodo> nodiInLista;
  std::vector<Componente> componentiInLista;
  std::vector<int> componenteDiInLista;
  std::vector<std::int32_t> nodoInLista;
  std::vector<std::int32_t> nodoDaLista;
  std::vector<std::int32_t> componenteInLista;
  std::vector<std::int32_t> componentiMosse;  // room for every element
  std::unique_ptr<Indice> indice;             // exists only while Esegui runs
  std::unique_ptr<Fronti> fronti;             // likewise
  // The last move: its element and the sides as they were before it.
  int ultimaComponente = -1;
  std::vector<Retta> segmentiPrima;
  // The translations of the elements, in the order the passes made them.
  struct Spostamento {
    Elemento* elemento;
    int dx;
    int dy;
  };
  std::vector<Spostamento> spostamenti;
  const Avanzamento* avanzamento = nullptr;  // set while Esegui runs
  std::int64_t totaleLavoro = 0;
  // Room kept from one walk or move to the next: the nodes a walk has still to visit, and
  // the ends to search again after a move.
  std::vector<int> pila;
  std::vector<int> daRicalcolare;
};
