// Snapping moved elements onto the others.
#include "model/Aggancio.h"

#include <algorithm>
#include <cmath>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Curva.h"

std::vector<Coord> EstremiDi(const Elemento& elemento) {
  if (const auto* curva = dynamic_cast<const Curva*>(&elemento)) {
    const auto& archi = curva->Archi();
    // A single arc whose ends lie less than 2 pixels apart counts as a whole circle, so ends on
    // diagonal neighbours (distance about 1.41) still close it, while a gap of exactly 2 does not.
    const bool cerchio = archi.size() == 1 && Distanza(archi[0].Inizio, archi[0].Fine) < 2.0;
    if (cerchio) return {};
    return {curva->Inizio(), curva->Fine()};
  }
  const std::optional<std::vector<Retta>> lati = elemento.Segmenti();
  if (!lati || lati->empty()) return {};
  if (elemento.Tipo() != tipo::Chiuso) return {lati->front().Inizio, lati->back().Fine};
  std::vector<Coord> vertici;
  // Each side gives only its start, so a corner shared with the end of the side before is listed
  // once.
  for (const Retta& r : *lati) vertici.push_back(r.Inizio);
  return vertici;
}

namespace {

// The point of the segment nearest to p, in real coordinates.
void PiuVicino(Coord p, const Retta& r, long double& x, long double& y) {
  const long double dx = static_cast<long double>(r.Fine.x) - r.Inizio.x;
  const long double dy = static_cast<long double>(r.Fine.y) - r.Inizio.y;
  const long double l2 = dx * dx + dy * dy;
  // t is the projection of p along the segment, 0 at Inizio and 1 at Fine. A segment of zero
  // length would divide by zero, so it takes t = 0, its start.
  long double t = l2 > 0 ? ((p.x - static_cast<long double>(r.Inizio.x)) * dx +
                            (p.y - static_cast<long double>(r.Inizio.y)) * dy) /
                               l2
                         : 0;
  // Keeps the point on the segment: for (0, 0)-(10, 0) and p = (13, 4), t = 1.3 becomes 1 and the
  // result is (10, 0).
  t = std::clamp<long double>(t, 0, 1);
  x = r.Inizio.x + t * dx;
  y = r.Inizio.y + t * dy;
}

}  // namespace

std::optional<Coord> Aggancio(const PianoLavoro& piano, const std::vector<int>& mossi,
                              double soglia) {
  const auto& elementi = piano.Elementi();
  // Marks the moved elements, so that they never snap to themselves or to one another.
  std::vector<bool> mosso(elementi.size(), false);
  std::vector<Coord> estremi;
  for (int i : mossi) {
    if (i < 0 || i >= static_cast<int>(elementi.size())) continue;
    mosso[static_cast<std::size_t>(i)] = true;
    for (Coord c : EstremiDi(*elementi[static_cast<std::size_t>(i)])) estremi.push_back(c);
  }
  if (estremi.empty()) return std::nullopt;
  // Rounded up plus one pixel, so the box test below is looser than soglia: 2.5 gives 4. The exact
  // distances decide later.
  const int margine = static_cast<int>(std::ceil(soglia)) + 1;
  const Riquadro area = [&] {
    Riquadro r = RiquadroDiPunti(estremi);
    return Riquadro{numeri::Somma(r.left, -std::int64_t{margine}),
                    numeri::Somma(r.top, -std::int64_t{margine}), numeri::Somma(r.right, margine),
                    numeri::Somma(r.bottom, margine)};
  }();

  // The nearest snap point and the nearest point on a side, each within soglia.
  struct Migliore {
    long double distanza;
    std::optional<Coord> spostamento;
  };
  Migliore punto{static_cast<long double>(soglia), std::nullopt};
  Migliore lato = punto;
  const auto prova = [](Migliore& m, long double distanza, Coord da, long double x, long double y) {
    // distanza starts at soglia, so the first candidate at exactly that distance is accepted;
    // after that only a strictly nearer one replaces it, and ties keep the earlier element.
    if (distanza > m.distanza || (m.spostamento && distanza == m.distanza)) return;
    m.distanza = distanza;
    // The shift is rounded, not the target, with halves upward: 2.5 gives 3 and -2.5 gives -2.
    m.spostamento = Coord{numeri::ArrotondaInt(x - da.x), numeri::ArrotondaInt(y - da.y)};
  };
  for (std::size_t k = 0; k < elementi.size(); ++k) {
    if (mosso[k]) continue;
    const Elemento& altro = *elementi[k];
    if (!Sovrapposti(altro.Ingombro(), area)) continue;
    const std::vector<Coord> punti = EstremiDi(altro);
    const std::optional<std::vector<Retta>> lati = altro.Segmenti();
    for (Coord e : estremi) {
      for (Coord q : punti)
        prova(punto,
              std::hypot(static_cast<long double>(q.x) - e.x, static_cast<long double>(q.y) - e.y),
              e, q.x, q.y);
      if (!lati) continue;
      for (const Retta& r : *lati) {
        long double x = 0, y = 0;
        PiuVicino(e, r, x, y);
        prova(lato, std::hypot(x - e.x, y - e.y), e, x, y);
      }
    }
  }
  // A snap point wins even over a nearer side: with soglia 8, a point at 6 beats a side at 1.
  return punto.spostamento ? punto.spostamento : lato.spostamento;
}
