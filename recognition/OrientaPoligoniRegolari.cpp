// The orientation of a new regular polygon: the side nearest a preferred angle is turned
// onto it when that moves its vertex by less than the allowed displacement.
#include "recognition/OrientaPoligoniRegolari.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Impostazioni.h"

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
  const Coord centro = poligono.Centro();
  const Coord vertice = poligono.Vertice();

  // The enabled angles in table order, each folded once for all the sides.
  struct Voce {
    double gradi;
    long double piegato;
  };
  std::array<Voce, std::tuple_size_v<decltype(imp.AngoliPreferiti)>> voci{};
  std::size_t attive = 0;
  for (const AngoloPreferito& a : imp.AngoliPreferiti)
    if (a.attivo) voci[attive++] = {static_cast<double>(a.gradi), Piega(a.gradi)};

  // A side with its best entry, as ScostamentoAngolare measures it.
  const auto misura = [&](Coord p, Coord q) {
    Lato lato{p, q, 1000.0, static_cast<double>(imp.AngoliPreferiti[0].gradi)};
    const long double direzione = Piega(AngoloLato(p, q));
    for (std::size_t i = 0; i < attive; ++i) {
      const double s = static_cast<double>(std::fabs(numeri::Tronca(voci[i].piegato - direzione)));
      if (s < lato.scostamento) {  // strictly: the first of equal entries stays
        lato.scostamento = s;
        lato.preferito = voci[i].gradi;
      }
    }
    return lato;
  };

  // No side can deviate less than this, so the first side that reaches it is the one chosen.
  double minimo = attive == 0 ? 1000.0 : 0.0;
  // An outline traced with fewer sides than the polygon has (four or more per pixel of the
  // circumference) goes from pixel to neighbouring pixel: its sides lie along one of four
  // directions only, and none deviates less than the best of these.
  const int tracciati = PoligonoRegolare::LatiTracciati(Distanza(centro, vertice), poligono.Lati());
  if (tracciati < poligono.Lati() && tracciati < PoligonoRegolare::MassimoLatiTracciati) {
    minimo = 1000.0;
    for (Coord passo : {Coord{1, 0}, Coord{0, 1}, Coord{1, 1}, Coord{1, -1}})
      minimo = std::min(minimo, misura({0, 0}, passo).scostamento);
  }

  // A side with the same coordinate differences as an earlier one has the same direction,
  // so the same deviation, and cannot be chosen over the earlier one: it is skipped. The
  // differences already met are remembered in a small table, one per slot (a side whose
  // slot was taken over is only measured again); the eight steps between neighbouring
  // pixels have slots of their own.
  struct Differenza {
    long long dx = 0, dy = 0;
    bool usata = false;
  };
  std::array<Differenza, 64> differenze{};

  Lato scelto;
  bool trovato = false;
  bool primoPunto = true;
  Coord precedente{};
  PoligonoRegolare::PercorriVertici(centro, vertice, poligono.Lati(), [&](Coord q) {
    const Coord p = precedente;
    precedente = q;
    if (primoPunto) {
      primoPunto = false;
      return true;
    }
    const long long dx = static_cast<long long>(q.x) - p.x;
    const long long dy = static_cast<long long>(q.y) - p.y;
    Differenza& vista = differenze[static_cast<std::size_t>((dx & 7) | ((dy & 7) << 3))];
    if (vista.usata && vista.dx == dx && vista.dy == dy) return true;
    vista = {dx, dy, true};

    const Lato lato = misura(p, q);
    if (!trovato || lato.scostamento < scelto.scostamento) scelto = lato;
    trovato = true;
    return scelto.scostamento > minimo;
  });
  // A polygon whose vertices all coincide has no side to turn.
  if (!trovato) return;

  const double e =
      static_cast<double>(Piega(L(scelto.preferito) - AngoloLato(scelto.primo, scelto.secondo)));
  const double d = Distanza(centro, scelto.primo);
  const long double corda = std::fabs(L(2.0) * d * std::sin(e * L(numeri::Pi) / L(360.0)));
  if (corda < imp.SpostamentoMassimo && e != 0)
    poligono.ImpostaVertice(RuotaPunto(scelto.primo, centro, e));
}

std::unique_ptr<PoligonoRegolare> PoligonoOrientato(int cx, int cy, int vx, int vy, int lati,
                                                    const Penna& pen) {
  auto poligono = std::make_unique<PoligonoRegolare>(cx, cy, vx, vy, lati, pen);
  if (lati > 2 && ImpostazioniCorrenti().AssestamentoPoligoni) Orienta(*poligono);
  return poligono;
}
