// The element builder: closed figures become regular polygons, rectangles or irregular
// polygons, open strokes lines or polylines.
#include "recognition/CostruisciElemento.h"

#include <memory>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Linea.h"
#include "model/PoligonoIrregolare.h"
#include "model/Spezzata.h"
#include "recognition/CostruttoreRettangolo.h"
#include "recognition/RiconosciPoligonoRegolare.h"

using numeri::L;

namespace {

double Lunghezza(const Retta& r) { return Distanza(r.Inizio, r.Fine); }

// lo ≤ v ≤ hi with lo, hi = (1 ∓ 0.3)·riferimento, all in long double.
bool Simili(int v, int riferimento) {
  // The range is taken around riferimento, so the order of the arguments matters: 75 against 100
  // passes (about 70 to 130), but 100 against 75 fails (about 52.5 to 97.5).
  const long double minimo = (L(1.0) - L(0.3)) * riferimento;
  const long double massimo = (L(1.0) + L(0.3)) * riferimento;
  return minimo <= v && v <= massimo;
}

}  // namespace

bool FiguraChiusa(const std::vector<Retta>& runs) {
  // The size test comes first, so front() and back() are never called on an empty list.
  return runs.size() >= 3 && Distanza(runs.front().Inizio, runs.back().Fine) < 10.0;
}

bool SembraRegolare(const std::vector<Retta>& runs) {
  // Without runs there is no first length to start from, and the mean below would divide by zero.
  if (runs.empty()) return false;
  const int n = static_cast<int>(runs.size());
  double somma = 0.0;
  double corta = Lunghezza(runs[0]);
  double lunga = corta;
  for (const Retta& r : runs) {
    const double l = Lunghezza(r);
    somma = static_cast<double>(static_cast<long double>(somma) + l);
    if (l < corta) corta = l;
    if (l > lunga) lunga = l;
  }
  // Four runs give 0.32, and the cap takes over from nine runs on (0.72). Lengths 100, 100, 100
  // and 130 have mean 107.5, so their spread of 30 passes the limit of 34.4.
  double fattore = static_cast<double>(L(0.08) * n);
  if (fattore > 0.7) fattore = 0.7;
  return static_cast<long double>(lunga) - corta <= static_cast<long double>(somma) / n * fattore;
}

bool SembraRettangolo(const std::vector<Retta>& runs) {
  if (runs.size() != 4) return false;
  int l[4];
  for (int i = 0; i < 4; ++i) l[i] = numeri::TroncaInt(Lunghezza(runs[i]));
  return Simili(l[0], l[2]) && Simili(l[1], l[3]);
}

ElementoPtr CostruisciElemento(const std::vector<Retta>& runs, const Penna& pen) {
  if (runs.empty()) return nullptr;
  if (FiguraChiusa(runs)) {
    // A near-square passes both shape tests, so this order decides its type. The result is
    // returned as it comes, without falling back to the rectangle.
    if (SembraRegolare(runs)) return RiconosciPoligonoRegolare(runs, pen);
    if (SembraRettangolo(runs)) {
      // Corners without a usable crossing of the diagonals stay an irregular polygon.
      if (ElementoPtr rettangolo = CostruisciRettangolo(runs, pen)) return rettangolo;
    }
    std::vector<Coord> vertici;
    vertici.reserve(runs.size());
    // The last end is left out because it nearly repeats the first start.
    for (const Retta& r : runs) vertici.push_back(r.Inizio);
    return std::make_unique<PoligonoIrregolare>(std::move(vertici), pen);
  }
  if (runs.size() == 1) {
    const Retta& r = runs.front();
    return std::make_unique<Linea>(r.Inizio.x, r.Inizio.y, r.Fine.x, r.Fine.y, pen);
  }
  std::vector<Coord> vertici;
  vertici.reserve(runs.size() + 1);
  vertici.push_back(runs.front().Inizio);
  // Later starts are dropped, so any gap between two runs is bridged by a straight side.
  for (const Retta& r : runs) vertici.push_back(r.Fine);
  return std::make_unique<Spezzata>(std::move(vertici), pen);
}
