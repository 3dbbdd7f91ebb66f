// The orientation of a new regular polygon: the side nearest a preferred angle is turned
// onto it when that moves its vertex by less than the allowed displacement.
#include "recognition/OrientaPoligoniRegolari.h"

#include <cmath>
#include <vector>

#include "model/Numeri.h"
#include "recognition/Geometria.h"
#include "recognition/Impostazioni.h"

using numeri::L;

namespace orienta {
namespace {

long double InRadianti(long double gradi) { return gradi * L(numeri::Pi) * (L(1.0) / L(180.0)); }
long double InGradi(long double radianti) { return radianti * L(180.0) * (L(1.0) / L(numeri::Pi)); }

// A direction folded into (-90, 90): atan(tan(d)).
long double Piega(long double gradi) { return InGradi(std::atan(std::tan(InRadianti(gradi)))); }

}  // namespace

double AngoloLato(Coord primo, Coord secondo) {
  if (primo.x == secondo.x) return 90.0;
  return static_cast<double>(
      InGradi(std::atan((L(primo.y) - secondo.y) / (L(primo.x) - secondo.x))));
}

double ScostamentoAngolare(double preferito, double direzione) {
  return static_cast<double>(std::fabs(numeri::Tronca(Piega(preferito) - Piega(direzione))));
}

Coord RuotaPunto(Coord p, Coord centro, double gradi) {
  const long double e = InRadianti(gradi);
  const long double dx = L(p.x) - centro.x;
  const long double dy = L(p.y) - centro.y;
  return {numeri::ArrotondaInt(centro.x + (std::cos(e) * dx - std::sin(e) * dy)),
          numeri::ArrotondaInt(centro.y + (dy * std::cos(e) + dx * std::sin(e)))};
}

}  // namespace orienta

void Orienta(PoligonoRegolare& poligono) {
  using namespace orienta;
  const Impostazioni& imp = ImpostazioniCorrenti();
  const std::vector<Coord> v = poligono.Vertici();
  // A polygon whose vertices all coincide has no side to turn.
  if (v.size() < 2) return;

  std::vector<Lato> lati;
  for (std::size_t k = 0; k + 1 < v.size(); ++k) {
    Lato lato{v[k], v[k + 1], 1000.0, static_cast<double>(imp.AngoliPreferiti[0].gradi)};
    const double direzione = AngoloLato(lato.primo, lato.secondo);
    for (const AngoloPreferito& a : imp.AngoliPreferiti) {
      if (!a.attivo) continue;
      const double s = ScostamentoAngolare(a.gradi, direzione);
      if (s < lato.scostamento) {  // strictly: the first of equal entries stays
        lato.scostamento = s;
        lato.preferito = a.gradi;
      }
    }
    lati.push_back(lato);
  }

  const Lato* scelto = &lati[0];
  for (const Lato& l : lati)
    if (l.scostamento < scelto->scostamento) scelto = &l;

  const double e =
      static_cast<double>(Piega(L(scelto->preferito) - AngoloLato(scelto->primo, scelto->secondo)));
  const double d = Distanza(poligono.Centro(), scelto->primo);
  const long double corda = std::fabs(L(2.0) * d * std::sin(e * L(numeri::Pi) / L(360.0)));
  if (corda < imp.SpostamentoMassimo && e != 0)
    poligono.ImpostaVertice(RuotaPunto(scelto->primo, poligono.Centro(), e));
}
