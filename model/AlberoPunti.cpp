// The stroke store: appending points, beginning strokes and emptying the store.
#include "model/AlberoPunti.h"

void AlberoPunti::AggiungiPunto(int x, int y) {
  if (tratti.empty()) NuovoTratto();
  Tratto& ultimo = tratti.back();
  const Coord punto{x, y};
  // Only the immediately preceding point is compared.
  if (!ultimo.empty() && ultimo.back() == punto) return;
  ultimo.push_back(punto);
}

void AlberoPunti::NuovoTratto() {
  // A last stroke of three points or fewer (none included) is too short to keep: it is
  // emptied and becomes the new stroke.
  if (!tratti.empty() && tratti.back().size() <= 3) {
    tratti.back().clear();
    return;
  }
  tratti.emplace_back();
}

void AlberoPunti::AggiungiTratto(const Tratto& punti) {
  // The points are copied first: the list may be one of this store's own strokes, which
  // NuovoTratto can empty and a growing list can move.
  const Tratto copia = punti;
  NuovoTratto();
  for (const Coord& p : copia) AggiungiPunto(p.x, p.y);
}

void AlberoPunti::Svuota() { tratti.clear(); }
