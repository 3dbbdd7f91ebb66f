// The segmentation of one stroke: its straight runs, the merge of runs that continue each
// other, its circular arcs, and the verdict whether the stroke is polygonal or a curve.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <unordered_map>
#include <vector>

#include "geometry/Arco.h"
#include "geometry/Coord.h"
#include "model/Elemento.h"

// A straight run of a stroke with its fit error: deviation sum / budget, in [0, 1) for a run
// accepted by the search. A run made by merging two runs carries the mean of their errors
// weighted by their lengths.
struct RettaStat : Retta {
  double Errore = 0.0;

  RettaStat() = default;
  RettaStat(Coord inizio, Coord fine, double errore) : Retta(inizio, fine), Errore(errore) {}

  friend bool operator==(const RettaStat&, const RettaStat&) = default;
};

std::ostream& operator<<(std::ostream& os, const RettaStat& r);

struct Intorno;
struct RigaCerchio;

// The area in which the centre of a stroke's fitted circle must lie, 1200 by 1000 pixels
// placed on the stroke: with the origin (ox, oy) = (⌊(minX + maxX)/2⌋ − 300,
// ⌊(minY + maxY)/2⌋ − 200) of the stroke's points, the centre's pixel (x, y) is inside when
// −300 < x − ox < 900 and −300 < y − oy < 700. It keeps the nearly straight stretches,
// whose circles have far-away centres, from being taken for arcs wherever the stroke lies.
class FinestraCentri {
 public:
  // The origin (0, 0): the window of a stroke whose box is centred on (300, 200).
  FinestraCentri() : FinestraCentri(0, 0) {}
  FinestraCentri(std::int64_t ox, std::int64_t oy);
  // The window placed on these points; on none, the origin (0, 0).
  static FinestraCentri DelTratto(const std::vector<Coord>& punti);
  // The window placed on points whose box this is.
  static FinestraCentri DelRiquadro(std::int64_t xmin, std::int64_t xmax, std::int64_t ymin,
                                    std::int64_t ymax);

  std::int64_t OrigineX() const { return ox; }
  std::int64_t OrigineY() const { return oy; }
  // The pixel (x, y) lies inside.
  bool Dentro(std::int64_t x, std::int64_t y) const;
  // Dentro of CentroCerchio(D, E), without rounding the centre; false for a centre that is
  // no number.
  bool CentroDentro(double D, double E) const;
  // Every circle whose D and E lie in these enclosures fails CentroDentro, with a unit to
  // spare.
  bool CentroFuori(const Intorno& D, const Intorno& E) const;

 private:
  // One axis: the centre's pixel p = ⌊v⌋ of v = 0.5 − D/2 (saturated to 32 bits as the
  // centre is) lies in da..a. A bound beyond the 32-bit range holds for every pixel.
  struct Asse {
    std::int64_t da = 0, a = 0;
    bool daLibero = false, aLibero = false;
    double dMassimo = 0.0;  // D above it leaves the centre certainly below da
    double dMinimo = 0.0;   // D below it leaves the centre certainly above a
    Asse() = default;
    Asse(std::int64_t da, std::int64_t a);
    bool Dentro(long double v) const;
    bool Fuori(const Intorno& d) const;
  };

  std::int64_t ox = 0, oy = 0;
  Asse asseX, asseY;
};

// The outcome of a fit test over a stretch of the stroke.
struct Adattamento {
  bool adatta = false;  // the deviation sum stayed below the budget
  double errore = 0.0;  // deviation sum / budget
};

// The samples of the arc test against the circle x² + y² + D·x + E·y + F = 0 that cost 30
// whichever of the circle's two y at their x the test follows (or where it has none), told
// from double arithmetic with a margin that covers its error. Valida() when the samples' x²,
// |D|·x and |F|, and E², add up to at most 2^44 for every x up to coordinataMassima in size;
// otherwise nothing is told.
class CampioniCerti {
 public:
  CampioniCerti(double D, double E, double F, long double coordinataMassima);
  bool Valida() const { return valida; }
  long double Grandezza() const { return grandezza; }
  // Half the circle's chord at x as the telling takes it, s = ½√disc of the disc in doubles;
  // −∞ where the test's disc is certainly negative, where the circle has no point.
  double MezzaCorda(int xi) const {
    const double x = xi;
    const double disc = E * E - 4.0 * (x * x + D * x + F);
    if (disc < -soglia) return -HUGE_VAL;
    return 0.5 * std::sqrt(std::max(disc, 0.0));
  }
  // The sample at c, whose column has the half chord s, costs 30 (only when Valida).
  bool Trenta(Coord c, double s) const {
    const double u = c.y - cy;
    return std::fabs(std::fabs(u) - s) > 2.75;
  }
  bool Trenta(Coord c) const {
    const double x = c.x;
    const double disc = E * E - 4.0 * (x * x + D * x + F);
    const double s = 0.5 * std::sqrt(std::max(disc, 0.0));
    return disc < -soglia || Trenta(c, s);
  }

 private:
  double D, E, F;
  double cy = 0.0;
  double soglia = 0.0;
  long double grandezza = 0.0L;
  bool valida = false;
};

class grafico {
 public:
  // Copies the points of the stroke; the stroke itself is not kept.
  explicit grafico(const Tratto& tratto);

  // Cuts the stroke into runs and arcs and gives the verdict; called once.
  void Riconosci();
  // The same, asking continua now and then between the tries of the searches; once it
  // answers false the work ends where it is and Fermato() is true: the runs, the arcs and
  // the verdict then mean nothing.
  void Riconosci(const std::function<bool()>& continua);
  bool Fermato() const { return fermato; }
  // How far Riconosci has got, 0 to 1: the runs' start point, then the arcs' one, each over
  // half the stroke.
  double Avanzato() const {
    return punti.empty()
               ? 0.0
               : static_cast<double>(percorso) / (2.0 * static_cast<double>(punti.size()));
  }

  // True from construction until Riconosci gives the verdict.
  bool Poligonale() const { return poligonale; }
  // The runs as segments, in stroke order. The grafico always has its list, so there is
  // always one (possibly empty).
  std::optional<std::vector<Retta>> Rette() const;
  // The runs with their errors.
  const std::vector<RettaStat>& RetteStat() const { return rette; }
  // The arcs in stroke order; always a list (possibly empty).
  std::optional<std::vector<ArcoStat>> Archi() const { return archi; }
  const std::vector<Coord>& Punti() const { return punti; }

  // The steps of Riconosci, callable one by one. Each reads the settings when it runs.
  void TrovaRette();
  void PerfezionaRette();
  void TrovaArchi();
  bool DecidiPoligonale() const;
  // The merge of neighbouring runs that continue each other, with tolerance p; after each
  // merge the pass starts again from the first pair.
  static void PerfezionaRette(std::vector<RettaStat>& elencoRette, double p);
  // The verdict for these runs and arcs of a closed or open stroke.
  static bool DecidiPoligonale(const std::vector<RettaStat>& elencoRette,
                               const std::vector<ArcoStat>& elencoArchi, bool chiuso);
  // The first and the last point are less than 3 pixels apart (larger coordinate difference).
  bool Chiuso() const;

  // Points i..j against the chord from point i to point j, across the chord's major axis.
  Adattamento AdattaRetta(int i, int j, long long budget) const;
  // Every third point of first..last against the circle x² + y² + D·x + E·y + F = 0,
  // vertically.
  Adattamento AdattaArco(double D, double E, double F, int first, int last, long long budget) const;

  // For a stroke folded into a small box, a lower bound of the arc test's whole sum over
  // first..last: each sample costs at least what it costs against the nearer of the circle's
  // two y at its column (30 where it has none), whichever of them the test follows; this sum
  // exactly, or taken until it reaches fino. None where it is not worth taking this way (a
  // stroke not folded, a test with few samples beside the stroke's columns, a circle beyond
  // the bounds of the double arithmetic).
  std::optional<long long> MinimoArco(double D, double E, double F, int first, int last,
                                      long long fino = INT64_MAX) const;
  // For such a stroke, a lower bound of the sum that the arc test of any circle whatever
  // makes over the samples i + 1, i + 4, … below basso, which every arc from point i to an
  // end from basso on tests: no more than two y per column can come near its samples. Taken
  // until it reaches fino; 0 where there is no table.
  long long MinimoArchi(int i, int basso, long long fino) const;
  // For such a stroke, the run test's whole deviation sum over i..j from the table; none
  // where it does not serve (a stroke not folded or beyond 2^24, a short run, two equal ends).
  std::optional<long long> SommaRetta(int i, int j) const;
  // For such a stroke, a lower bound of the deviation sum of the points i..basso from any
  // line whatever, across either axis: in each column (row) they deviate at least as much as
  // from their median there. Taken until it reaches fino; 0 where there is no table.
  long long MinimoRette(int i, int basso, long long fino) const;
  // For such a stroke, the bound of MinimoArchi over exactly the samples i + 1, i + 4, …
  // below j, which the arc test from point i to point j takes, from the counts that follow
  // the arc search's ends; 0 where there are none (a box too large for them).
  long long MinimoArchiFino(int i, int j) const;

  // True when the arc from a through m to b about centro runs with a growing polar angle
  // (clockwise on the screen).
  static bool VersoArco(Coord a, Coord m, Coord b, Coord centro);
  // For a long stroke that wanders about: a lower bound of how many samples of the arc test
  // from point i to the end j cost 30, whatever the circle. A sample costs less only within
  // 2 rows of one of the circle's two y at its column, which the test takes from the column
  // alone: so in each column at most what two runs of five rows hold can cost less. Taken
  // over the samples from the first anchor point at or after i + 1 (one every so many points)
  // up to the last checkpoint at or before j; 0 where there is no table or no such stretch.
  long long MancatiAlMeno(int i, int j);
  // Its anchor points on a stroke of n points lie every this many points: 512, or the least
  // power of two above it that leaves at most 64 anchors.
  static long long PassoAncore(long long n);
  // The area in which this stroke's fitted circles must have their centre.
  const FinestraCentri& Finestra() const { return finestra; }
  bool DentroFinestra(int x, int y) const { return finestra.Dentro(x, y); }
  // DentroFinestra of CentroCerchio(D, E), without rounding the centre.
  bool CentroInFinestra(double D, double E) const { return finestra.CentroDentro(D, E); }

  // The arc tolerance t = 0.5 + (10 − 0.5)·(1 − VelocitaCurve) of the settings.
  static double TolleranzaArchi();
  // The budget of an arc over the stretch a..b with tolerance u: ⌊(b − a)·u/3 + 0.5⌋.
  static long long BudgetArco(int a, int b, double u);

 private:
  // The box spanned by a block of consecutive points.
  struct Ingombro {
    int xmin, xmax, ymin, ymax;
  };
  // Blocks of 16 points and groups of 16 blocks, in stroke order; the last ones may be
  // partial and are never taken whole.
  static constexpr int bitBlocco = 4;
  static constexpr int bitGruppo = 8;
  static constexpr long long blocchiGruppo = 1LL << (bitGruppo - bitBlocco);
  // The whole blocks b0..b1 and the whole groups g0..g1 (possibly none) of the points da..a.
  struct Interi {
    long long b0, b1, g0, g1;
  };
  static constexpr Interi BlocchiInteri(long long da, long long a) {
    const long long b0 = (da + (1LL << bitBlocco) - 1) >> bitBlocco;
    const long long b1 = ((a + 1) >> bitBlocco) - 1;
    return {b0, b1, (b0 + blocchiGruppo - 1) / blocchiGruppo, ((b1 + 1) / blocchiGruppo) - 1};
  }

  // True when the arc test over first..last is sure to fail: whole blocks of samples lie so
  // far from the circle that each of them costs 30 and together they spend the budget. No
  // answer (false) says nothing.
  bool ArcoEscluso(double D, double E, double F, int first, int last, long long budget) const;
  // Whether the samples s0, s0 + 3, … up to a of the whole blocks and groups of points that
  // the circle about (cx, cy) of squared radius r2 misses by their boxes' margins (each of
  // them then costs 30) reach budget.
  bool ScatoleMancate(long long s0, long long a, long long budget, double cx, double cy,
                      double r2) const;
  // AdattaRetta; with limite, for a stroke beyond 2^24 (where RettaEsclusa says nothing),
  // first the deviations of whole blocks of points from the chord: when they already spend
  // the budget the run fails without a scan (and error 0).
  Adattamento ProvaRetta(int i, int j, long long budget, bool limite) const;
  // Whether the lower bounds that costo gives for the points of whole blocks and groups
  // within da..a reach the budget; a group is taken whole when its bound is positive.
  template <class Costo>
  bool SommaMinimaRaggiunge(long long da, long long a, long long budget, Costo costo) const;

  // The box of the aligned stretch of 2^livello points numero·2^livello, … (the last one of
  // a level may hold fewer points); above level 0 once the pyramid is made (Piramide).
  Ingombro Scatola(int livello, long long numero) const;
  // The box of the points a..b.
  Ingombro Riquadro(long long a, long long b) const;
  // The box of the arc ends n − 1 − 5m, m = numero·2^livello, …, of an aligned stretch.
  Ingombro ScatolaFini(int livello, long long numero) const;
  // A box of the arc ends basso, basso + 5, …, alto.
  Ingombro RiquadroFini(int basso, int alto) const;
  // True when every run from point i to an end among the points basso..alto (whose box is
  // fini) fails with a budget of at most budget: the points i..basso, which each of those
  // runs scans, deviate by at least that much from every chord of them.
  bool RetteEscluse(int i, const Ingombro& fini, long long basso, long long alto,
                    long long budget) const;
  // True when the run from point i to point j is sure to fail with this budget: the sums of
  // the points' coordinates show that their deviations from the chord reach it. Over the
  // whole run, then (aPezzi) over its stretches of 32 points.
  bool RettaEsclusa(int i, int j, long long budget, bool aPezzi = true) const;
  // True when every run from point i to an end beyond point coperti fails with a budget of
  // at most budget, whatever its direction: the points i..coperti lie too far from every
  // line through point i.
  bool NessunaRetta(int i, long long coperti, long long budget) const;
  // The first of the ends n − 1 − m·passo, m = mDa, …, mA, whose run from point i fits, with
  // its outcome; −1 when none fits. Whole ranges of ends are rejected at once where
  // RetteEscluse proves that none of them fits.
  int CercaRetta(int i, int passo, int mDa, int mA, Adattamento& esito) const;

  // A bound ρ of the power of each of its three points with respect to the circle that the
  // solver fits through a start point, a middle point h and an end, when its centre lies in
  // the window: Per(|cross(start, h)|) gives it for middle points whose cross product with
  // the start is at least that in size, or a negative value when there is none.
  struct LimiteResiduo {
    long double k0 = 0.0L, k1 = 0.0L, a11Massimo = 0.0L, xP = 1.0L, soglia = 0.0L;
    bool valido = false;
    long double Per(long long croceP) const;
  };
  // What ArcoMancato takes from a start point, made once for it.
  struct InizioArchi {
    int punto = -1;  // the start it was made for
    bool valido = false;
    double fxa = 0.0, fxb = 0.0, fya = 0.0, fyb = 0.0;  // the window relative to the start
    double lx = 0.0, ly = 0.0;  // |x − px| and |y − py| + 3 are at most these over the stroke
    // The bound of the power of the start for every circle whose middle point h has
    // |cross(P, h)| of at least croceMinima.
    long long croceMinima = INT64_MAX;
    double rho = 0.0;
    // Where the x of the start's first sample lies in campioniX (the arc tests from the start
    // take every third point from there).
    std::size_t primoCampione = 0;
  };
  // The exact centre (cx, cy), relative to the start, of a circle through the start and two
  // points, how far (ex, ey) the solver's centre may lie from it, and the bound rho of the
  // power of the start for the solver's circle.
  struct CentroEsatto {
    double cx = 0.0, cy = 0.0, ex = 0.0, ey = 0.0, rho = 0.0;
  };
  // The exact centre, relative to P, of the circle through P, P + h and P + j (croce =
  // cross(h, j), not 0), and how far in x and in y the solver's centre may lie from it when
  // the power of P for the solver's circle is at most rho.
  static CentroEsatto CentroRelativo(long long hx, long long hy, long long jx, long long jy,
                                     long long croce, double rho);
  enum class Candidato { Fallisce, Noto, Ignoto };
  // The circle that the solver fits through points i, h and j: Fallisce when it certainly
  // fails (three collinear points, a centre certainly outside the window), Noto with its
  // exact centre in centro, Ignoto when there is no bound of the solver's error.
  Candidato Centro(const InizioArchi& inizio, const LimiteResiduo& residuo, int i, int h, int j,
                   CentroEsatto& centro) const;
  // Boxes of the pyramid (level and number) whose samples every circle of a range of ends
  // missed when the range was last rejected.
  struct Mancate {
    static constexpr int massimo = 8;
    int quante = 0;
    int livello[massimo] = {};
    long long numero[massimo] = {};
  };
  // What the arc search carries from one start to the next: how many batches of ends are
  // still solved without enclosing their centres first, and how well the bounds over
  // ranges of ends have done so far.
  struct RicercaArchi {
    LimiteResiduo residuo;  // of the current start, once residuoPronto
    bool residuoPronto = false;
    InizioArchi inizio;
    int pausa = 0;
    long long escluse = 0;  // ranges rejected
    long long tenute = 0;   // ranges bounded in vain
    long long prove = 0;    // ranges met since the bounds did poorly
    // Ends nearer the start than these are tried one by one (the second for ranges bounded
    // by boxes).
    int vicinoCandidati = 0, vicinoScatole = 0;
    // The stroke reaches beyond the window of centres in some direction.
    bool oltre = false;
    // Neighbouring starts share almost all their samples, so a range of ends whose bound by
    // boxes failed at one start seldom passes at the next. For each aligned range of 2^l ends
    // m = k·2^l, … (attese[l][k]): how many of its bounds by boxes in a row have failed, and
    // the start (counted in avvii) before which that bound is not tried; and the boxes that
    // its circles missed when it was last rejected, likely missed from the next start too.
    struct Attesa {
      int fallite = 0;
      long long riprova = 0;
      Mancate mancate;
    };
    std::vector<std::vector<Attesa>> attese;
    long long avvii = 0;  // the starts searched so far
  };
  // The first of the ends n − 1 − 5m, m = mDa, …, mA, whose arc from point i fits (with its
  // record in arco); −1 when none fits, or when the work is to stop. Whole ranges of ends are
  // rejected at once where ArchiEsclusi proves that none of them fits; the others are tried one by
  // one.
  int CercaArco(int i, int mDa, int mA, double t, const RigaCerchio& prima, RicercaArchi& stato,
                ArcoStat& arco);
  // The ends da, da − 5, …, not below a, tried one by one in this order: the first whose arc
  // from point i fits, or −1. Each is first told without solving where ArcoMancato can.
  // stato.pausa carries over how many batches of ends are still solved without enclosing
  // their centres first.
  // With scorri, each end is first bounded by the counts that follow the ends (Scorrevole).
  int ProvaArchi(int i, int da, int a, double t, const RigaCerchio& prima, RicercaArchi& stato,
                 ArcoStat& arco, bool scorri = false);
  // The start's part of ArcoMancato, from the bound of the solver's error at start point i.
  InizioArchi Inizio(int i, const LimiteResiduo& residuo) const;
  // What ArcoMancato tells: the test certainly fails; its samples were looked at without
  // telling (then ArcoEscluso, which looks at them alike, seldom tells either); or nothing.
  enum class Verdetto { Fallisce, Incerto, Nessuno };
  // ArcoMancato tells a test that needs at most this many samples of 30 sample by sample.
  static constexpr long long servonoAlPiu = 24;
  // Whether the arc test over i..last, against the circle that the solver fits through points
  // i, h and j, is sure to fail, told without solving: the three points are collinear, the
  // circle's centre certainly lies outside the window, or enough samples certainly cost 30.
  // Nothing for a budget above 30·servonoAlPiu (there ArcoLontano's boxes of blocks are the
  // sooner answer).
  Verdetto ArcoMancato(const InizioArchi& inizio, const LimiteResiduo& residuo, int i, int h, int j,
                       int last, long long budget) const;
  // ArcoMancato for a test that needs more samples of 30 (a long arc), by whole blocks and
  // groups of its samples: Fallisce when the three points are collinear, the centre certainly
  // lies outside the window, or the blocks whose samples all cost 30 against every circle the
  // solver may fit through points i, h and j spend the budget; where the blocks were looked at
  // without telling, Incerto (Nessuno on a stroke with a table of its pixels, whose bounds
  // ArcoEscluso still takes); otherwise Nessuno.
  Verdetto ArcoLontano(const InizioArchi& inizio, const LimiteResiduo& residuo, int i, int h, int j,
                       long long budget) const;
  // True when the circle that the solver fits through points 0, h and j certainly cannot be
  // the whole stroke's: no centre in the window, or a radius whose circumference is not
  // within 0.8 to 1.2 times lati, as TrovaArchi takes it. No answer (false) says nothing.
  bool CerchioFuoriMisura(const InizioArchi& inizio, const LimiteResiduo& residuo, int h, int j,
                          long double lati) const;
  LimiteResiduo Residuo(const RigaCerchio& prima) const;
  // True when no arc from point i to an end in basso..alto, through its middle point, fits
  // with a budget of at most budget: every such circle certainly has its centre outside the
  // window, or misses enough of the samples that all of them test.
  // Ranges of a few ends are bounded by each candidate's own circle (CandidatiEsclusi)
  // unless perScatole.
  bool ArchiEsclusi(int i, const LimiteResiduo& residuo, int basso, int alto, long long budget,
                    bool perScatole = false) const;
  // ArchiEsclusi for a range of a few ends, each candidate by its own circle; campioni says
  // whether the samples that all of them test can spend the budget at all.
  bool CandidatiEsclusi(int i, const LimiteResiduo& residuo, int basso, int alto, long long budget,
                        bool campioni) const;
  // An enclosure of circles' centres in coordinates relative to a start point.
  struct Centri {
    long double xa, xb, ya, yb;
  };
  // True when every circle whose centre (relative to point i) lies in centri and whose power
  // of point i is at most rho in size misses so many of the samples below basso, which every
  // arc from point i to an end from basso on tests, that they spend the budget.
  bool CampioniLontani(int i, int basso, long long budget, const Centri& centri,
                       long double rho) const;
  // CampioniLontani for the centres of centri that lie in the window, the only ones whose
  // circles can fit; true as well when there are none.
  bool CampioniNellaFinestra(int i, int basso, long long budget, const Centri& centri,
                             long double rho) const;
  // While a range of ends is bounded, the boxes its circles missed from an earlier start:
  // CampioniLontani tests them first, and leaves there those it finds missed when it rejects.
  mutable Mancate* traccia = nullptr;
  // How many boxes CampioniLontani tests before giving up: more on a stroke beyond the window,
  // where the circles of a range miss more of the boxes they are tested against.
  static constexpr int sforzoCampioniDentro = 16;
  static constexpr int sforzoCampioniOltre = 32;
  static constexpr int sforzoCampioniMassimo = 32;
  int sforzoCampioni = sforzoCampioniDentro;
  // Counts one try of a search; every few hundred asks continua. True once the work is to
  // stop.
  bool DaFermare();

  // What the arc tests compute for each column (x) of the stroke, kept for one test at a time
  // (marked with its turn) where the samples of a test outnumber the stroke's columns: a
  // stroke folded into a small box.
  class Colonne {
   public:
    struct Colonna {
      std::uint32_t turnoArco = 0;
      std::uint32_t turnoCampioni = 0;
      bool ha = false;  // the arc test follows the circle there, through y1 and y2
      double y1 = 0.0, y2 = 0.0;
      double s = 0.0;  // CampioniCerti::MezzaCorda
    };
    void Prepara(std::int32_t xmin, std::int32_t xmax);
    // Whether the test over first..last takes its columns from the table (made then):
    // where its samples outnumber the columns.
    static bool Servono(Colonne& colonne, int first, int last) {
      const std::int64_t campioni = (static_cast<std::int64_t>(last) - first) / 3;
      return colonne.larghezza <= campioni && colonne.larghezza > 0 && colonne.Tabella();
    }
    // A new turn: every column is to be computed again.
    std::uint32_t Turno();
    // Makes the table at its first need; false for a stroke too wide for one.
    bool Tabella();
    Colonna& Di(std::int32_t x) {
      return tabella[static_cast<std::size_t>(static_cast<std::int64_t>(x) - primaX)];
    }

   private:
    std::int64_t primaX = 0;
    std::int64_t larghezza = 0;
    std::uint32_t turno = 0;
    std::vector<Colonna> tabella;
  };
  mutable Colonne colonne;

  // For a stroke folded into a small box, where far more points than pixels: how many points
  // of each residue of their index mod 3 lie on each pixel of the stroke's box before every
  // passo-th point. The arc tests over long stretches are then bounded pixel by pixel.
  class Pixel {
   public:
    // Makes the table when the stroke is folded enough for it and it stays small; false
    // otherwise.
    bool Prepara(const std::vector<Coord>& punti, const Ingombro& tutto);
    // The table counts each pixel on its own: every bound below serves.
    bool Pronta() const { return !tabella.empty() && banda == 1; }
    // A table, possibly of bands of rows (a wider box): the bound of MinimoArchi serves.
    bool PerArchi() const { return !tabella.empty(); }
    // The rows that a band of the table holds (1, or 4 or 8 in a wider box), and the bands of a
    // column.
    // The run tables are made, counting each pixel: SommaRetta and MinimoRette serve, in
    // stretches of PassoRette points (those of the table, or of their own beside bands).
    bool PerRette() const { return !cumulate.empty(); }
    // The run tables are of long stretches (a box too sparse for the arcs' tables, or beside
    // bands where stretches of 4096 points do not fit): they bound the runs to far ends.
    bool RetteLunghe() const { return lunghe; }
    long long PassoRette() const { return passoRette; }
    std::int32_t Banda() const { return banda; }
    std::int32_t Bande() const { return bande; }
    long long Passo() const { return passo; }
    std::int32_t PrimaX() const { return primaX; }
    std::int32_t PrimaY() const { return primaY; }
    std::int32_t Larghezza() const { return larghezza; }
    std::int32_t Altezza() const { return altezza; }
    // The counts, column after column and band after band, of the points k < tratto·passo
    // with k ≡ resto (mod 3).
    const std::uint32_t* Riga(long long tratto, long long resto) const {
      return tabella.data() + static_cast<std::size_t>((3 * tratto + resto) * area);
    }
    // The same counts summed over each column.
    const std::uint32_t* Totali(long long tratto, long long resto) const {
      return totali.data() + static_cast<std::size_t>((3 * tratto + resto) * larghezza);
    }
    // For the points k < tratto·PassoRette(), column after column, how many lie on the rows up to
    // each one and the sum of their rows (from the box's top); then the same row after row
    // over the columns (Colonne false).
    const std::uint32_t* Conteggi(long long tratto, bool perColonne) const {
      return cumulate.data() +
             static_cast<std::size_t>((4 * tratto + (perColonne ? 0 : 2)) * areaRette);
    }
    const std::uint32_t* Somme(long long tratto, bool perColonne) const {
      return Conteggi(tratto, perColonne) + areaRette;
    }

   private:
    long long passo = 0;
    std::int32_t primaX = 0, primaY = 0, larghezza = 0, altezza = 0;
    std::int32_t banda = 1, bande = 0;
    bool soloRette = false, lunghe = false;
    long long area = 0;
    long long passoRette = 0, areaRette = 0;
    std::vector<std::uint32_t> tabella;
    std::vector<std::uint32_t> cumulate;
    std::vector<std::uint32_t> totali;
  };
  Pixel pixel;
  // For a stroke with a pixel table: the samples i + 1, i + 4, … below an end of one start
  // point i, counted on each pixel of the stroke's box, with the best weighted window of five
  // rows of each column, kept exactly while the end moves, candidate by candidate. They bound
  // any circle's arc test from point i to that end as MinimoArchi does, over all of its
  // samples and not only those of whole stretches, and give MinimoArco's sum at once.
  class Scorrevole {
   public:
    // Makes room for the stroke's box; false for a box too large.
    bool Prepara(const std::vector<Coord>& punti, const Ingombro& tutto);
    bool Pronta() const { return larghezza > 0; }
    // The start point whose samples are counted; −1 before any.
    int Inizio() const { return inizio; }
    // The counts are those of the samples of start i below fine.
    bool Per(int i, int f) const { return inizio == i && fine == f; }
    // Counts the samples of start i below f: the other start's are taken away first.
    void Inizia(const std::vector<Coord>& punti, int i, int f);
    // The same, the whole stretches of the pixel table counted from it where that is sooner.
    void Inizia(const std::vector<Coord>& punti, const Pixel& tabella, int i, int f);
    // Moves the end to f, down or up; the start stays.
    void Sposta(const std::vector<Coord>& punti, int f);
    // What any circle's arc test must leave over the samples counted: per column, 30 for
    // each less at most twice its best window (30, 27 and 24 for the rows 0, 1 and 2 away
    // from a y), and at most 30 each.
    long long Minimo() const { return somma; }
    std::int32_t Larghezza() const { return larghezza; }
    std::int32_t Altezza() const { return altezza; }
    // The samples counted in column x and on pixel (x, y), relative to the box.
    std::uint32_t Quanti(std::int32_t x) const { return quanti[static_cast<std::size_t>(x)]; }
    std::uint32_t Conteggio(std::int32_t x, std::int32_t y) const {
      return conta[static_cast<std::size_t>(x) * static_cast<std::size_t>(altezza) +
                   static_cast<std::size_t>(y)];
    }
    // What the samples of column x save against a y on row y (relative to the box, from −2
    // to the height + 1): 30, 27 or 24 each by its distance.
    std::int32_t Finestra(std::int32_t x, std::int32_t y) const {
      return 3 * finestre[static_cast<std::size_t>(x) * static_cast<std::size_t>(altezza + 4) +
                          static_cast<std::size_t>(y + 2)];
    }

   private:
    // Adds (verso 1) or takes away (−1) one sample.
    template <int verso>
    void Conta(Coord c);
    // The samples of the current start from point da on, below a.
    void Tutti(const std::vector<Coord>& punti, long long da, long long a, int verso);
    long long Contributo(std::int32_t x) const;
    int inizio = -1;
    long long fine = 0;
    std::int32_t primaX = 0, primaY = 0, larghezza = 0, altezza = 0;
    std::vector<std::uint32_t> conta;
    // The weighted window about each row of a column and the two beyond each side, in thirds
    // (8, 9 and 10 for each sample by its distance).
    std::vector<std::int32_t> finestre;
    std::vector<std::uint32_t> quanti;
    // The best window of each column (in thirds), and for each column how many of its
    // windows have each value from 0 up to the most its samples can give (from
    // primoValore[x] on): one sample lowers a window by 10 at most, so after it is taken
    // away the best window is found within 10 values below the old one.
    std::vector<std::int32_t> massimi;
    std::vector<std::uint32_t> valori;
    std::vector<std::size_t> primoValore;
    long long somma = 0;
  };
  mutable Scorrevole scorrevole;
  // How often a bound tried before a surer and dearer one has told: where it has told in
  // fewer than a quarter of 256 tries or more, it is tried only every 64th time (a cost
  // choice: the surer bound follows either way).
  struct Riuscita {
    long long prove = 0, riuscite = 0, saltate = 0;
    bool Provare() { return prove < 256 || 4 * riuscite >= prove || ++saltate % 64 == 0; }
    void Esito(bool detto) {
      ++prove;
      riuscite += detto ? 1 : 0;
    }
  };
  // The box test before the least sum from the counts (ArcoEscluso), and ArcoLontano on a
  // stroke with a pixel table.
  mutable Riuscita scatolePrima, lontanoPrima;
  // What the bound pixel by pixel takes from each column for one test: whether the circle has
  // a point there, and its two y.
  struct ColonnaPixel {
    std::uint32_t turno = 0;  // the test it was taken for
    bool ha = false;
    double y1 = 0.0, y2 = 0.0;
  };
  mutable std::vector<ColonnaPixel> colonnePixel;
  mutable std::uint32_t turnoPixel = 0;
  mutable std::vector<long long> righePixel;  // a column's counts for MinimoArchi
  // MinimoArchi over the whole stretches t1 … t2 − 1 and the samples of one residue, the
  // same for every start and end that share them; taken until it reaches fino.
  long long MinimoArchiTratti(long long t1, long long t2, long long resto, long long fino) const;
  // The sums of MinimoArchiTratti taken so far: whole (esatto), or stopped at a value that
  // had reached the fino of its time.
  struct MinimoNoto {
    long long valore = 0;
    bool esatto = false;
  };
  mutable std::unordered_map<long long, MinimoNoto> minimiArchi;
  // The arc search from point i over the ends n − 1 − 5m, m = mDa, …, mA, on such a stroke:
  // from the farthest ends down in ranges whose nearest end lies at least 7/8 as far from
  // point i as their farthest, each rejected by MinimoArchi or tried end by end.
  int CercaArcoPerPixel(int i, int mDa, int mA, double t, const RigaCerchio& prima,
                        RicercaArchi& stato, ArcoStat& arco);
  // The same for the runs, with MinimoRette.
  int CercaRettaPerPixel(int i, int passo, int mDa, int mA, Adattamento& esito) const;
  // The ends n − 1 − m·passo, m = mDa, …, mA, tried one by one in this order: the first
  // whose run from point i fits, with its outcome; −1 when none fits.
  int ProvaRette(int i, int passo, int mDa, int mA, Adattamento& esito) const;

  // The table of MancatiAlMeno: for each anchor point (every passoAncore points) and each
  // residue mod 3, how many samples of that residue from the anchor on cost 30 for every
  // circle, counted up to each checkpoint (every passoTappe points): the samples seen, less
  // the most that two runs of five rows hold in each column (in a column of many rows, at
  // most an eighth more). Each anchor's counts are made
  // at their first need; once a few have been made without any range or end being lost
  // through them (a stroke whose columns they cannot tell, such as a long rectangle's), no
  // more are made.
  class Mancati {
   public:
    // Readies the table for this stroke (its leftmost and rightmost x), when it is long and
    // not too wide; the points are read, not kept.
    void Prepara(const std::vector<Coord>& punti, std::int32_t xmin, std::int32_t xmax);
    bool Pronta() const { return n > 0; }
    // The samples k ≡ resto (mod 3) of the points, from the first anchor at or after da,
    // below the last checkpoint at or before fine, that cost 30 for every circle: at least
    // this many; it never falls as fine grows. Counts not made yet are made when
    // costruisci, or else taken as 0.
    long long AlMeno(const std::vector<Coord>& punti, long long da, long long fine, int resto,
                     bool costruisci) {
      if (n == 0 || da < 0 || fine > n || resto < 0 || resto > 2) return 0;
      const long long ancora = (da + passoAncore - 1) >> potenzaAncore;
      const long long tappa = fine >> potenzaTappe;
      if (tappa << potenzaTappe <= ancora << potenzaAncore) return 0;
      const auto voce = static_cast<std::size_t>(ancora * 3 + resto);
      if (!pronte[voce]) {
        if (!costruisci) return 0;
        Conta(punti, ancora, resto);
        pronte[voce] = 1;
        ++fatte;
      }
      return valori[voce * static_cast<std::size_t>(tappe) + static_cast<std::size_t>(tappa)];
    }
    // A range or an end was lost through the table.
    void Servita() { servita = true; }
    // Whether counts are still worth making: a few are made in any case.
    bool Utile() const { return fatte < 6 || servita; }
    // The most that two runs of five consecutive rows hold of these rows, sorted (at most
    // limiteMassimo), and in uno the most that one run holds.
    static constexpr int limiteMassimo = 256;
    static int DueFinestre(const std::int32_t* righe, int quante, std::int32_t& uno);

   private:
    void Conta(const std::vector<Coord>& punti, long long ancora, long long resto);
    long long passoAncore = 0, passoTappe = 0, tappe = 0, n = 0;
    int potenzaAncore = 0, potenzaTappe = 0;  // the steps' logarithms
    std::int32_t xmin = 0;
    int limite = 0;  // the rows a column keeps
    int fatte = 0;   // the counts made so far
    bool servita = false;
    std::vector<std::int32_t> valori;  // [anchor][residue][checkpoint]
    std::vector<char> pronte;          // [anchor][residue]
    // A column's rows in the order they came, and what is known of them.
    struct Colonna {
      std::int32_t conta = -1;  // the count it was last touched in; the rest is of that count
      std::int32_t quante = 0;  // its rows (beyond those kept, too)
      std::int32_t vicine = 0;  // at least the most that two runs hold
      std::int32_t uno = 0;     // at least the most that one run holds
      // While its rows came in order, up or down (verso 1 or −1; 0 while they are all one
      // row), both are kept exactly: the first row not below the newest less 4, the first
      // row not below that one's row less 4, and the most that a run holds below the first
      // of them. Otherwise (verso 2) its rows are kept sorted, and the two may exceed the
      // exact ones by at most scarto.
      std::int32_t verso = 0;
      std::int32_t basso = 0, bassoPrima = 0, sotto = 0;
      std::int32_t scarto = 0;
    };
    // One more row y of column c, whose rows r are kept (quante below limite); the new best
    // of the column.
    static std::int32_t Aggiungi(Colonna& c, std::int32_t* r, std::int32_t y);
    // The same for a column whose rows are kept sorted (quante counting the new row already).
    static std::int32_t AggiungiFraOrdinate(Colonna& c, std::int32_t* r, std::int32_t y);
    std::unique_ptr<std::int32_t[]> righe;
    std::vector<Colonna> colonne;
    // One more point q of the count conta in its column: by how much the most that two runs
    // hold in its column rises.
    long long Campione(Coord q, std::int32_t conta);
    // For each residue, the points of that residue whose column holds more than two points
    // of it in the whole stroke, in order (when elencate): two runs hold any two rows, so
    // the others never lose anything.
    void Elenca(const std::vector<Coord>& punti);
    bool elencate = false;
    std::vector<std::int32_t> contate[3];
  };
  Mancati mancati;
  bool mancatiPreparati = false;
  // Readies the table once, where it may serve.
  void PreparaMancati();
  // MancatiAlMeno for the current start of the search.
  long long Mancanti(int i, int j) {
    return mancati.AlMeno(punti, static_cast<long long>(i) + 1, j, (i + 1) % 3, mancati.Utile());
  }

  std::vector<Coord> punti;
  const std::function<bool()>* continua = nullptr;  // during Riconosci, when given
  unsigned tentativi = 0;
  bool fermato = false;
  long long percorso = 0;  // the start point of the runs' search, then the stroke's length
                           // and the start point of the arcs' one
  // piramideFini[l − 1] holds the boxes of the aligned stretches of 2^l arc ends, while the
  // arc search runs on a stroke within the bounds of its ranges of ends.
  std::vector<std::vector<Ingombro>> piramideFini;
  // The boxes of the aligned stretches of 2^l points, level l from
  // piramide[inizioLivello[l − 1]] on, for the levels 1 … livelli; then the box of the whole
  // stroke. Made at their first need (Piramide): a short stroke's searches seldom ask.
  mutable std::unique_ptr<Ingombro[]> piramide;
  // Made at the first box test of an arc that reads them (Margini): the blocks' leftmost x
  // less 2, their rightmost x plus 2, their top y less 4 and their bottom y plus 4, each for
  // all the blocks in turn, as that test takes them.
  mutable std::vector<double> margini;
  void Margini() const;
  // Boxes of points taken one by one while there are no boxes yet (Riquadro).
  mutable long long lettiSenzaPiramide = 0;
  std::size_t inizioLivello[64] = {};
  int livelli = 0;
  // Where the blocks and the groups begin in piramide: the levels of 2^bitBlocco and
  // 2^bitGruppo points, or the whole box for a stroke shorter than them.
  std::size_t primoBlocco = 0, primoGruppo = 0;
  // The box of all the points.
  Ingombro ingombroTratto{};
  Ingombro Tutto() const { return ingombroTratto; }
  // Makes the boxes of the pyramid when they are not made yet.
  void Piramide() const {
    if (!piramide) CostruisciPiramide();
  }
  void CostruisciPiramide() const;
  // The blocks' and then the groups' boxes as ArcoLontano tests them, in doubles and widened
  // by 2.75 above and below: xmin, ymin − 2.75, xmax, ymax + 2.75 of block b from 4·b on, of
  // group g from primoGruppoLontano + 4·g on. Made at their first need (LatiLontani).
  mutable std::unique_ptr<double[]> latiLontani;
  mutable std::size_t primoGruppoLontano = 0;
  void LatiLontani() const;
  // Every chord between two points follows its coordinate in whole numbers, without
  // saturating (no coordinate beyond 2^24 in size): its deviations are then exact.
  bool corde = false;
  // With corde, the sums of the coordinates of the points before point k: sommeX[k], sommeY[k].
  std::unique_ptr<long long[]> sommeX;
  const long long* sommeY = nullptr;  // in the same room, after sommeX's n + 1
  // With corde, the bounds that RettaEsclusa takes from those sums fit in 64 bits.
  bool sommePiccole = false;
  // No coordinate of the stroke reaches 2^19 in size: the bounds of ArchiEsclusi hold.
  bool famiglie = false;
  // With famiglie, the points' x as doubles, that of point k at (k mod 3)·passoCampioni +
  // k/3, then their y 3·passoCampioni further on: the samples of an arc test, every third
  // point, are neighbours there, and a run's points come three pairs at a time.
  std::unique_ptr<double[]> campioniX;
  std::size_t passoCampioni = 0;
  std::vector<RettaStat> rette;
  std::vector<ArcoStat> archi;
  bool poligonale = true;
  FinestraCentri finestra;
  long double coordinataMassima = 0.0L;  // the largest |x| or |y| of the stroke
};
