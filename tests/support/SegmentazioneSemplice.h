// A plain, unoptimised copy of the segmentation's searches (runs, arcs, verdict), for the
// tests and the fuzz target that compare the recognition with it bit for bit.
#pragma once

#include <vector>

#include "geometry/Arco.h"
#include "geometry/Coord.h"
#include "geometry/Geometria.h"
#include "model/Elemento.h"
#include "recognition/Grafico.h"

namespace semplice {

// The rules the plain searches follow; the former ones (a window fixed on the surface, rows
// exchanged only for exactly zero pivots) serve the measurement of what they changed.
struct Regole {
  bool finestraMobile = true;
  bool pivotRelativo = true;
};
extern Regole regole;

bool Cerchio(Coord p1, Coord p2, Coord p3, double& D, double& E, double& F);
Coord Centro(double D, double E);
int Raggio(double D, double E, double F);
int YPerX(const EquazioneRetta& r, int x);
int XPerY(const EquazioneRetta& r, int y);
Adattamento Retta(const Tratto& p, int i, int j, long long budget);
Adattamento Arco(const Tratto& p, double D, double E, double F, int first, int last,
                 long long budget);
long long BudgetArco(int a, int b, double u);
std::vector<RettaStat> Rette(const Tratto& p);
bool Verso(Coord a, Coord m, Coord b, Coord centro);
std::vector<ArcoStat> Archi(const Tratto& p);

struct Esito {
  std::vector<RettaStat> rette;
  std::vector<ArcoStat> archi;
  bool poligonale = true;
};

// The runs, merged, the arcs and the verdict of a stroke under the current settings.
Esito Riconosci(const Tratto& p);

}  // namespace semplice
