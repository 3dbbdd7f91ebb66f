// Stroke filtering and concatenation (concatena_singolo): joins strokes whose ends come
// close and closes strokes whose two ends nearly meet, before segmentation.
#include "recognition/ConcatenaTratti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Impostazioni.h"

namespace concatena {

using numeri::L;

namespace {

// Marks an end pair that is too far apart or has been tried and refused.
constexpr int DistanzaEsclusa = 10000;
// Extension passes of a join or of a closing.
constexpr int PassiEstensione = 5;

int Numero(const Tratto& t) { return static_cast<int>(t.size()); }

const Coord& PuntoEstremo(const Tratto& t, Estremo e) {
  return e == Estremo::Primo ? t.front() : t.back();
}

// The point i steps in from the end.
const Coord& PuntoDallEstremo(const Tratto& t, Estremo e, int i) {
  return e == Estremo::Primo ? t[static_cast<std::size_t>(i)]
                             : t[t.size() - 1 - static_cast<std::size_t>(i)];
}

int IndiceDallEstremo(const Tratto& t, Estremo e, int i) {
  return e == Estremo::Primo ? i : Numero(t) - 1 - i;
}

void RimuoviDallEstremo(Tratto& t, Estremo e, int quanti) {
  const auto n = static_cast<std::ptrdiff_t>(
      std::min<std::size_t>(t.size(), static_cast<std::size_t>(quanti)));
  if (e == Estremo::Primo) {
    t.erase(t.begin(), t.begin() + n);
  } else {
    t.erase(t.end() - n, t.end());
  }
}

// How deep a contact search goes into a stroke: a fraction of its points, never reaching
// its last point.
int Profondita(const Tratto& t) {
  const int n = Numero(t);
  int p = numeri::ArrotondaInt(L(n) * L(ImpostazioniCorrenti().PrecisioneFiltro));
  if (p >= n - 1) p = n - 2;
  return p;
}

// Distanza(a, b) ≤ 1: whole coordinates lie at most 1 apart only as the same point or as
// neighbours along x or y (a diagonal neighbour lies √2 away).
bool InContatto(const Coord& a, const Coord& b) {
  const std::int64_t dx = std::abs(std::int64_t{a.x} - b.x);
  const std::int64_t dy = std::abs(std::int64_t{a.y} - b.y);
  return dx + dy <= 1;
}

// The displacement that moves two points towards their (truncated) midpoint on one axis:
// the first point's side moves by +passo, the other side by −passo.
std::int32_t PassoVerso(std::int32_t da, std::int32_t a) {
  const std::int64_t medio = (std::int64_t{da} + std::int64_t{a}) / 2;  // toward zero
  const std::int64_t passo = std::abs(medio - da) + 1;
  return numeri::AInt32(static_cast<long double>(da <= medio ? passo : -passo));
}

void Trasla(Tratto::iterator da, Tratto::iterator a, std::int32_t dx, std::int32_t dy) {
  for (auto it = da; it != a; ++it) {
    it->x = numeri::AInt32(static_cast<long double>(std::int64_t{it->x} + dx));
    it->y = numeri::AInt32(static_cast<long double>(std::int64_t{it->y} + dy));
  }
}

}  // namespace

Estremo EstremoDiS(CoppiaEstremi coppia) {
  switch (coppia) {
    case CoppiaEstremi::PrimoPrimo:
    case CoppiaEstremi::PrimoUltimo:
      return Estremo::Primo;
    case CoppiaEstremi::UltimoPrimo:
    case CoppiaEstremi::UltimoUltimo:
      return Estremo::Ultimo;
  }
  return Estremo::Primo;
}

Estremo EstremoDiT(CoppiaEstremi coppia) {
  switch (coppia) {
    case CoppiaEstremi::PrimoPrimo:
    case CoppiaEstremi::UltimoPrimo:
      return Estremo::Primo;
    case CoppiaEstremi::PrimoUltimo:
    case CoppiaEstremi::UltimoUltimo:
      return Estremo::Ultimo;
  }
  return Estremo::Primo;
}

int RaggioRicerca() {
  return numeri::AInt32(std::floor(L(30.0) * L(ImpostazioniCorrenti().DistanzaRicerca) + L(10.5)));
}

Passo PassoEstremo(const Tratto& tratto, Estremo estremo) {
  // A difference of two coordinates divided by 4 as a real number.
  auto quarto = [](std::int32_t a, std::int32_t b) {
    return static_cast<double>((L(a) - L(b)) / L(4.0));
  };
  Passo p;
  const int n = Numero(tratto);
  if (estremo == Estremo::Primo) {
    if (n > 6) p.dx = quarto(tratto[2].x, tratto[6].x);
    const int a = n > 3 ? 3 : 0;
    if (a + 4 < n)
      p.dy =
          quarto(tratto[static_cast<std::size_t>(a)].y, tratto[static_cast<std::size_t>(a + 4)].y);
  } else {
    const int l = n - 1;
    if (l - 6 >= 0)
      p.dx = quarto(tratto[static_cast<std::size_t>(l - 2)].x,
                    tratto[static_cast<std::size_t>(l - 6)].x);
    const int b = l - 3 > 0 ? l - 3 : l;
    if (b - 4 >= 0)
      p.dy =
          quarto(tratto[static_cast<std::size_t>(b)].y, tratto[static_cast<std::size_t>(b - 4)].y);
  }
  return p;
}

int Prolunga(Tratto& tratto, Estremo estremo, int passi) {
  if (tratto.empty()) return 0;
  const Passo passo = PassoEstremo(tratto, estremo);
  if (passo.dx == 0.0 && passo.dy == 0.0) return 0;  // exact: no direction to extend in
  const Coord fine = PuntoEstremo(tratto, estremo);
  // The position runs in single precision, as the step has always been accumulated.
  float x = static_cast<float>(fine.x);
  float y = static_cast<float>(fine.y);
  Coord precedente = fine;
  Tratto aggiunti;
  for (int k = 0; k < passi; ++k) {
    x = static_cast<float>(L(x) + L(passo.dx));
    y = static_cast<float>(L(y) + L(passo.dy));
    const Coord nuovo{numeri::ArrotondaInt(L(x)), numeri::ArrotondaInt(L(y))};
    if (nuovo != precedente) {
      aggiunti.push_back(nuovo);
      precedente = nuovo;
    }
  }
  if (estremo == Estremo::Primo) {
    tratto.insert(tratto.begin(), aggiunti.rbegin(), aggiunti.rend());
  } else {
    tratto.insert(tratto.end(), aggiunti.begin(), aggiunti.end());
  }
  return Numero(aggiunti);
}

bool CercaContatto(const Tratto& s, const Tratto& t, CoppiaEstremi coppia, int limite,
                   Contatto& contatto) {
  const Estremo es = EstremoDiS(coppia);
  const Estremo et = EstremoDiT(coppia);
  const int fineS = std::min(Profondita(s), limite);
  const int fineT = std::min(Profondita(t), limite);
  for (int i = 0; i <= fineS; ++i) {
    const Coord& p = PuntoDallEstremo(s, es, i);
    for (int j = 0; j <= fineT; ++j) {
      if (InContatto(p, PuntoDallEstremo(t, et, j))) {
        contatto = {IndiceDallEstremo(s, es, i), IndiceDallEstremo(t, et, j)};
        return true;
      }
    }
  }
  return false;
}

void TagliaAlContatto(Tratto& s, Tratto& t, CoppiaEstremi coppia, Contatto contatto) {
  const auto inS = static_cast<std::ptrdiff_t>(contatto.inS);
  const auto inT = static_cast<std::ptrdiff_t>(contatto.inT);
  // S loses its end up to and including the contact point.
  if (EstremoDiS(coppia) == Estremo::Primo) {
    s.erase(s.begin(), s.begin() + inS + 1);
  } else {
    s.erase(s.begin() + inS, s.end());
  }
  // T keeps the contact point when its end is its first point and loses it when its end is
  // its last point.
  if (EstremoDiT(coppia) == Estremo::Primo) {
    t.erase(t.begin(), t.begin() + inT);
  } else {
    t.erase(t.begin() + inT, t.end());
  }
}

void AccodaTratto(Tratto& s, Tratto& t, CoppiaEstremi coppia) {
  switch (coppia) {
    case CoppiaEstremi::PrimoPrimo:
      std::reverse(t.begin(), t.end());
      s.insert(s.begin(), t.begin(), t.end());
      break;
    case CoppiaEstremi::PrimoUltimo:
      s.insert(s.begin(), t.begin(), t.end());
      break;
    case CoppiaEstremi::UltimoPrimo:
      s.insert(s.end(), t.begin(), t.end());
      break;
    case CoppiaEstremi::UltimoUltimo:
      s.insert(s.end(), t.rbegin(), t.rend());
      break;
  }
  t.clear();
}

bool AffrontatiTratti(const Tratto& s, const Tratto& t, CoppiaEstremi coppia) {
  const Passo ps = PassoEstremo(s, EstremoDiS(coppia));
  const Passo pt = PassoEstremo(t, EstremoDiT(coppia));
  return !(L(ps.dx) * L(pt.dx) > 0 || L(ps.dy) * L(pt.dy) > 0);
}

void Avvicina(Tratto& s, Tratto& t, CoppiaEstremi coppia) {
  const Coord ps = PuntoEstremo(s, EstremoDiS(coppia));
  const Coord pt = PuntoEstremo(t, EstremoDiT(coppia));
  const std::int32_t dx = PassoVerso(ps.x, pt.x);
  const std::int32_t dy = PassoVerso(ps.y, pt.y);
  Trasla(s.begin(), s.end(), dx, dy);
  Trasla(t.begin(), t.end(), -dx, -dy);
}

bool UnisciTratti(Tratto& s, Tratto& t, CoppiaEstremi coppia, double d) {
  const Estremo es = EstremoDiS(coppia);
  const Estremo et = EstremoDiT(coppia);
  const int raggio = RaggioRicerca();
  const int meta = numeri::ArrotondaInt(L(d) / L(2.0));
  Contatto contatto;
  bool trovato = CercaContatto(s, t, coppia, raggio, contatto);
  int aggiuntiS = 0;
  int aggiuntiT = 0;
  bool divergente = false;
  for (int passata = 1; !trovato && passata <= PassiEstensione && !divergente; ++passata) {
    aggiuntiS += Prolunga(s, es, meta);
    aggiuntiT += Prolunga(t, et, meta);
    trovato = CercaContatto(s, t, coppia, raggio + std::max(aggiuntiS, aggiuntiT), contatto);
    if (passata == PassiEstensione) {
      divergente = L(Distanza(PuntoEstremo(s, es), PuntoEstremo(t, et))) > L(1.5) * L(d);
    }
  }
  if (trovato) {
    // The extension points between the contact and the rest of each stroke stay in it.
    TagliaAlContatto(s, t, coppia, contatto);
    AccodaTratto(s, t, coppia);
    return true;
  }
  RimuoviDallEstremo(s, es, aggiuntiS);
  RimuoviDallEstremo(t, et, aggiuntiT);
  if (divergente && AffrontatiTratti(s, t, coppia)) {
    Avvicina(s, t, coppia);
    AccodaTratto(s, t, coppia);
    return true;
  }
  return false;
}

bool CercaContattoProprio(const Tratto& s, int limite, ContattoProprio& contatto) {
  const int n = Numero(s);
  const int m = numeri::ArrotondaInt(L(n) * L(ImpostazioniCorrenti().PrecisioneFiltro));
  // Neither index leaves the stroke; a pair must lie at least two positions apart anyway.
  const int fine = std::min({m, limite, n - 1});
  // The largest step (larger coordinate difference) between neighbouring points among the
  // last fine + 1. Points in contact differ by at most 1 in each coordinate: an end at d ≥ 2
  // from a point leaves the next (d − 2)/passo ends at least 2 away as well, none of them
  // in contact, and the search passes over them.
  const auto lontananza = [](const Coord& a, const Coord& b) {
    return std::max(std::abs(std::int64_t{a.x} - b.x), std::abs(std::int64_t{a.y} - b.y));
  };
  std::int64_t passo = 0;
  for (int b = 0; b < fine; ++b) {
    passo = std::max(passo, lontananza(s[static_cast<std::size_t>(n - 1 - b)],
                                       s[static_cast<std::size_t>(n - 2 - b)]));
  }
  for (int a = 0; a <= fine; ++a) {
    const Coord p = s[static_cast<std::size_t>(a)];
    for (int b = 0; b <= fine; ++b) {
      const int e = n - 1 - b;
      // A point paired with itself or with its direct neighbour is no contact.
      if (a + 1 >= e) continue;
      const Coord q = s[static_cast<std::size_t>(e)];
      const std::int64_t d = lontananza(p, q);
      if (d >= 2) {
        b += passo > 0 ? static_cast<int>(std::min<std::int64_t>((d - 2) / passo, fine)) : fine;
      } else if (InContatto(p, q)) {
        contatto = {a, e};
        return true;
      }
    }
  }
  return false;
}

void ChiudiTratto(Tratto& s) {
  const int raggio = RaggioRicerca();
  ContattoProprio contatto;
  if (CercaContattoProprio(s, raggio, contatto)) {
    // The stroke keeps the points from the first contact point up to the one before the
    // second.
    s.erase(s.begin() + contatto.ultimo, s.end());
    s.erase(s.begin(), s.begin() + contatto.primo);
    return;
  }
  const double d0 = Distanza(s.front(), s.back());
  const int meta = numeri::TroncaInt(L(d0) / L(2.0));
  int aggiuntiPrimo = 0;
  int aggiuntiUltimo = 0;
  bool trovato = false;
  bool divergente = false;
  for (int passata = 1; !trovato && passata <= PassiEstensione && !divergente; ++passata) {
    aggiuntiPrimo += Prolunga(s, Estremo::Primo, meta);
    aggiuntiUltimo += Prolunga(s, Estremo::Ultimo, meta);
    trovato = CercaContattoProprio(s, raggio + std::max(aggiuntiPrimo, aggiuntiUltimo), contatto);
    if (passata == PassiEstensione) {
      divergente = L(Distanza(s.front(), s.back())) > L(1.5) * L(d0);
    }
  }
  // A contact found only on the extensions leaves the stroke as it was.
  RimuoviDallEstremo(s, Estremo::Primo, aggiuntiPrimo);
  RimuoviDallEstremo(s, Estremo::Ultimo, aggiuntiUltimo);
  if (!trovato && divergente) ChiudiSpostando(s);
}

void ChiudiSpostando(Tratto& s) {
  if (s.empty()) return;
  const auto meta = static_cast<std::ptrdiff_t>((s.size() - 1) / 2);
  const std::int32_t dx = PassoVerso(s.front().x, s.back().x);
  const std::int32_t dy = PassoVerso(s.front().y, s.back().y);
  Trasla(s.begin(), s.begin() + meta, dx, dy);
  Trasla(s.end() - meta, s.end(), -dx, -dy);
}

namespace {

// The truncated end distances of S and T in the order of the pairs, or DistanzaEsclusa.
struct Candidato {
  std::array<int, 4> distanze{};
  std::size_t indice = 0;
};

constexpr std::array<CoppiaEstremi, 4> Coppie = {
    CoppiaEstremi::PrimoPrimo, CoppiaEstremi::PrimoUltimo, CoppiaEstremi::UltimoPrimo,
    CoppiaEstremi::UltimoUltimo};

double DistanzaEstremi(const Tratto& s, const Tratto& t, CoppiaEstremi coppia) {
  return Distanza(PuntoEstremo(s, EstremoDiS(coppia)), PuntoEstremo(t, EstremoDiT(coppia)));
}

std::vector<Candidato> Candidati(const std::vector<Tratto>& tratti, std::size_t i, int raggio) {
  std::vector<Candidato> candidati;
  for (std::size_t j = i + 1; j < tratti.size(); ++j) {
    Candidato c;
    c.indice = j;
    bool utile = false;
    for (std::size_t k = 0; k < Coppie.size(); ++k) {
      const double d = DistanzaEstremi(tratti[i], tratti[j], Coppie[k]);
      c.distanze[k] = d < raggio ? numeri::TroncaInt(L(d)) : DistanzaEsclusa;
      utile = utile || c.distanze[k] != DistanzaEsclusa;
    }
    if (utile) candidati.push_back(c);
  }
  return candidati;
}

// Tries the candidates from the nearest end pair on; true when one was joined into S (that
// stroke is then gone from the list).
bool UnisciVicino(std::vector<Tratto>& tratti, std::size_t i, int raggio) {
  std::vector<Candidato> candidati = Candidati(tratti, i, raggio);
  for (;;) {
    Candidato* scelto = nullptr;
    std::size_t coppia = 0;
    int minima = DistanzaEsclusa;
    // Only a strictly smaller distance wins: ties go to the earlier stroke and pair.
    for (Candidato& c : candidati) {
      for (std::size_t k = 0; k < Coppie.size(); ++k) {
        if (c.distanze[k] < minima) {
          minima = c.distanze[k];
          scelto = &c;
          coppia = k;
        }
      }
    }
    if (scelto == nullptr) return false;
    Tratto& t = tratti[scelto->indice];
    const double d = DistanzaEstremi(tratti[i], t, Coppie[coppia]);
    if (UnisciTratti(tratti[i], t, Coppie[coppia], d)) {
      tratti.erase(tratti.begin() + static_cast<std::ptrdiff_t>(scelto->indice));
      return true;
    }
    scelto->distanze[coppia] = DistanzaEsclusa;
  }
}

}  // namespace

}  // namespace concatena

std::vector<Tratto> ConcatenaTratti(std::vector<Tratto>& tratti) {
  using namespace concatena;
  std::vector<Tratto> pronti;
  std::vector<Tratto> resto;
  for (Tratto& t : tratti) {
    if (t.size() < 5) {
      pronti.push_back(std::move(t));
    } else {
      resto.push_back(std::move(t));
    }
  }
  tratti.clear();

  if (ImpostazioniCorrenti().FiltroAttivo) {
    std::size_t i = 0;
    while (i < resto.size()) {
      const int raggio = RaggioRicerca();
      Tratto& s = resto[i];
      if (Distanza(s.front(), s.back()) < raggio) {
        ChiudiTratto(s);
        pronti.push_back(std::move(s));
        resto.erase(resto.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (!UnisciVicino(resto, i, raggio)) ++i;
    }
  }

  for (Tratto& t : resto) pronti.push_back(std::move(t));
  return pronti;
}
