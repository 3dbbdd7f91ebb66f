// Fuzz target: the segmentation of long strokes against its plain copy. The bytes are read
// as a few settings, a place and a chain of shapes (circles, arcs off by a pixel, rectangles,
// polylines with small bends, flat parabolas, scribbles, zig-zags, strokes folded in a small
// box, pixel walks), drawn as a mouse would, densified; runs, merged runs, arcs and the
// verdict must come out bit for bit the plain copy's.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/Impostazioni.h"
#include "recognition/EsportaTratti.h"
#include "recognition/Grafico.h"
#include "support/SegmentazioneSemplice.h"

namespace {

// A few thousand points keep the plain copy affordable.
constexpr std::size_t PuntiMassimi = 3000;

// Reads the caller's buffer in place, so the buffer must outlive the object. Past the end Byte
// keeps giving 0, so callers need no length check.
class Lettore {
 public:
  Lettore(const std::uint8_t* dati, std::size_t dimensione) : p(dati), fine(dati + dimensione) {}
  bool Finito() const { return p == fine; }
  unsigned Byte() { return p == fine ? 0u : *p++; }
  unsigned Parola() { return Byte() | (Byte() << 8); }
  // A value in [da, a].
  double Tra(double da, double a) { return da + (a - da) * Byte() / 255.0; }

 private:
  const std::uint8_t* p;
  const std::uint8_t* fine;
};

// The simulated pen: x and y hold its place without jitter, punti what is drawn. direzione is in
// radians and carries over between shapes.
struct Mano {
  std::vector<std::pair<double, double>> punti;
  double x = 0.0, y = 0.0, direzione = 0.0;
  unsigned tremito = 0;  // pixels of jitter
  std::uint32_t caso = 1;

  // A repeatable pseudo-random offset from -tremito to tremito. With tremito 2 the remainder by 5
  // is 0 to 4, which becomes -2 to 2.
  int Tremito() {
    if (tremito == 0) return 0;
    caso = caso * 1103515245u + 12345u;
    return static_cast<int>((caso >> 16) % (2 * tremito + 1)) - static_cast<int>(tremito);
  }
  // The jitter goes only into the point, not into x and y, so shapes that step on from them do not
  // accumulate it.
  void Punto(double px, double py) {
    x = px;
    y = py;
    punti.emplace_back(px + Tremito(), py + Tremito());
  }
};

// One full turn in radians.
constexpr double DueGiri = 6.283185307179586;

// Appends one shape to the pen's points. Types 0 to 9 have their own case and 10 takes the
// default. An exhausted input reads as zeros and so draws type 0, a short arc of radius 20.
void Forma(Lettore& in, Mano& penna) {
  const unsigned tipo = in.Byte() % 11;
  const double passo = 1.0 + in.Byte() % 6;
  const double cx = penna.x, cy = penna.y;
  switch (tipo) {
    case 0: {  // a circle or part of one, from the pen on
      const double r = 20.0 + in.Parola() % 700;
      const double giro = DueGiri * in.Tra(0.2, 1.3);
      const double verso = in.Byte() & 1 ? 1.0 : -1.0;
      const double a0 = penna.direzione;
      // The centre is set back from the pen along direzione, so the arc begins at the pen. Steps
      // of passo / r radians are passo pixels long: 2 / 100 = 0.02.
      const double ox = cx - r * std::cos(a0), oy = cy - r * std::sin(a0);
      for (double a = 0.0; a < giro; a += passo / r) {
        penna.Punto(ox + r * std::cos(a0 + verso * a), oy + r * std::sin(a0 + verso * a));
      }
      penna.direzione = a0 + verso * giro;
      break;
    }
    case 1: {  // one point per column of a circle's top, some moved off by a pixel or three
      const int r = 40 + static_cast<int>(in.Parola() % 900);
      // At most 2r - 2 columns keep u below r in size, so the square root's argument stays
      // positive: r = 40 allows 78 columns, u from -39 to 38.
      const int colonne = std::min(2 * r - 2, 200 + static_cast<int>(in.Parola() % 1800));
      const unsigned d = in.Byte();
      const unsigned densita = in.Byte();
      const unsigned spostamento = 1 + d % 3;
      std::uint32_t caso = in.Parola() + 1;
      for (int k = 0; k < colonne; ++k) {
        const double u = k - colonne / 2.0;
        const double h = std::sqrt(static_cast<double>(r) * r - u * u);
        caso = caso * 1103515245u + 12345u;
        const bool via = ((caso >> 16) & 255u) < densita;
        const double dy = via ? (d & 8 ? -1.0 : 1.0) * spostamento : 0.0;
        penna.punti.emplace_back(cx + k, std::round(cy - h + static_cast<double>(r)) + dy);
      }
      penna.x = cx + colonne;
      break;
    }
    case 2: {  // a rectangle, maybe tilted
      const double w = 20.0 + in.Parola() % 900, h = 20.0 + in.Parola() % 900;
      const double a = in.Byte() & 1 ? in.Tra(-0.3, 0.3) : 0.0;
      // The last side stops 2 pixels short, so the outline does not quite close.
      const double lati[4][2] = {{w, 0}, {0, h}, {-w, 0}, {0, -h + 2}};
      double x = cx, y = cy;
      for (const auto& l : lati) {
        const double lx = l[0] * std::cos(a) - l[1] * std::sin(a);
        const double ly = l[0] * std::sin(a) + l[1] * std::cos(a);
        const double lunghezza = std::hypot(lx, ly);
        for (double s = 0.0; s < lunghezza; s += passo) {
          penna.Punto(x + lx * s / lunghezza, y + ly * s / lunghezza);
        }
        x += lx;
        y += ly;
      }
      break;
    }
    case 3: {  // a polyline with small bends
      const unsigned lati = 2 + in.Byte() % 12;
      double x = cx, y = cy;
      for (unsigned k = 0; k < lati; ++k) {
        const double lunghezza = 20.0 + in.Parola() % 600;
        penna.direzione += in.Tra(-0.2, 0.2);
        for (double s = 0.0; s < lunghezza; s += passo) {
          penna.Punto(x + s * std::cos(penna.direzione), y + s * std::sin(penna.direzione));
        }
        x += lunghezza * std::cos(penna.direzione);
        y += lunghezza * std::sin(penna.direzione);
      }
      break;
    }
    case 4: {  // a flat parabola
      const double l = 100.0 + in.Parola() % 1500;
      // Dividing by l squared makes the offset at u = -l and u = l the chosen -8 to 8 pixels,
      // whatever the length.
      const double a = in.Tra(-8.0, 8.0) / (l * l);
      const bool verticale = in.Byte() & 1;
      for (double s = 0.0; s <= 2 * l; s += passo) {
        const double u = s - l;
        const double v = a * u * u;
        verticale ? penna.Punto(cx + v, cy + s) : penna.Punto(cx + s, cy + v);
      }
      break;
    }
    case 5: {  // a scribble
      const unsigned quanti = 100 + in.Parola() % 1500;
      double svolta = in.Tra(-0.2, 0.2);
      for (unsigned k = 0; k < quanti; ++k) {
        if (k % 32 == 31) svolta = in.Tra(-0.3, 0.3);
        penna.direzione += svolta;
        penna.Punto(penna.x + passo * std::cos(penna.direzione),
                    penna.y + passo * std::sin(penna.direzione));
      }
      break;
    }
    case 6: {  // a zig-zag
      const double ampiezza = 1.0 + in.Byte() % 24, periodo = 2.0 + in.Byte() % 60;
      const double lunghezza = 100.0 + in.Parola() % 2500;
      const double c = std::cos(penna.direzione), s = std::sin(penna.direzione);
      for (double u = 0.0; u < lunghezza; u += passo) {
        const double fase = std::fmod(u, periodo) / periodo;
        // A triangle wave: fase 0, 0.25, 0.5 and 0.75 give -1, 0, 1 and 0 times ampiezza. The next
        // line turns it to the pen's direction.
        const double v = ampiezza * (fase < 0.5 ? 4 * fase - 1 : 3 - 4 * fase);
        penna.Punto(cx + u * c - v * s, cy + u * s + v * c);
      }
      break;
    }
    case 7: {  // back and forth in a small box
      const double lato = 2.0 + in.Byte() % 40;
      const unsigned passate = 4 + in.Byte() % 60;
      for (unsigned k = 0; k < passate; ++k) {
        // The height wraps at lato, so the passes overlap: k = 7 with a factor of 2 and lato 10
        // gives 14, folded to 4.
        const double y = cy + std::fmod(k * in.Tra(0.0, 3.0), lato);
        const double da = k % 2 ? cx + lato : cx, a = k % 2 ? cx : cx + lato;
        penna.Punto(da, y);
        penna.Punto(a, y);
      }
      break;
    }
    case 8: {  // a pixel walk, three bits a step
      // Index k is k eighths of a turn, clockwise on screen since y grows downward: 0 is right, 2
      // is down.
      static constexpr int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
      static constexpr int dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
      const unsigned passi = 64 + in.Parola() % 3000;
      unsigned riserva = 0, bit = 0;
      double x = std::round(cx), y = std::round(cy);
      int verso = 0;
      // Unlike the other shapes, the walk ends with the input, so the zeros Byte gives there do
      // not pad it.
      for (unsigned k = 0; k < passi && !in.Finito(); ++k) {
        if (bit < 3) {
          riserva |= in.Byte() << bit;
          bit += 8;
        }
        const unsigned scelta = riserva & 7u;
        riserva >>= 3;
        bit -= 3;
        // Mostly straight on, sometimes a turn of one or two eighths.
        verso = (verso + (scelta < 4 ? 0 : scelta < 6 ? 1 : scelta < 7 ? 7 : 2)) % 8;
        x += dx[verso];
        y += dy[verso];
        penna.punti.emplace_back(x, y);
      }
      penna.x = x;
      penna.y = y;
      break;
    }
    case 9: {  // a spiral
      const double r = 10.0 + in.Parola() % 400;
      const double giri = in.Tra(0.5, 2.5);
      // The angle step shrinks as the radius r(1 + a) / 4 grows, which keeps points about passo /
      // 4 pixels apart along the turn.
      for (double a = 0.0; a < giri * DueGiri; a += passo / (r * (1 + a))) {
        penna.Punto(cx + r * (1 + a) / 4 * std::cos(a), cy + r * (1 + a) / 4 * std::sin(a));
      }
      break;
    }
    default: {  // free mouse moves
      const unsigned quanti = 8 + in.Byte() % 120;
      for (unsigned k = 0; k < quanti; ++k) {
        const int mx = static_cast<int>(in.Byte()) - 128, my = static_cast<int>(in.Byte()) - 128;
        penna.Punto(penna.x + mx, penna.y + my);
      }
      break;
    }
  }
}

// Places near the ends of the ranges in which the fast paths work, and beyond them.
long long Posto(Lettore& in) {
  static constexpr long long basi[] = {2000,         0,
                                       1LL << 19,    1LL << 20,
                                       1LL << 22,    1LL << 24,
                                       -(1LL << 19), -(1LL << 20),
                                       -(1LL << 22), -(1LL << 24),
                                       1LL << 25,    1LL << 30,
                                       2147483647LL, -2147483648LL,
                                       -2000,        500000};
  const unsigned b = in.Byte();
  const long long base = basi[b % 16];
  // Up to a few thousand pixels either side.
  const long long scarto = static_cast<long long>(in.Parola() % 8192) - 4096;
  // Bit 16 of b picks the wide offset, -4096 to 4095; otherwise it is -64 to 63. The sum may leave
  // 32 bits, so it stays a long long until Limitato.
  return base + (b & 16 ? scarto : scarto / 64);
}

// Saturates instead of wrapping: 2147483650 becomes 2147483647, so a shape across the limit is
// flattened against it.
std::int32_t Limitato(long long v) {
  return static_cast<std::int32_t>(std::clamp<long long>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Resets all settings first, so nothing carries over from the previous input. With a = 53,
// VelocitaCurve is valori[5] = 0.25 and PerfezionamentoLinee valori[3] = 0.1; with a = 200 they
// are 200 / 255, about 0.78, and valori[4] = 0.15.
void Setta(Lettore& in) {
  static constexpr double valori[] = {0.2, 0.0, 0.05, 0.1,  0.15, 0.25, 0.3, 0.5,
                                      0.7, 0.8, 0.9,  0.95, 1.0,  0.45, 0.6, 0.35};
  Impostazioni& s = ImpostazioniCorrenti();
  s = Impostazioni{};
  const unsigned a = in.Byte(), b = in.Byte();
  s.VelocitaCurve = a & 128 ? a / 255.0 * 1.0 : valori[a % 16];
  s.VelocitaLinee = b & 128 ? b / 255.0 * 1.0 : valori[b % 16];
  s.PerfezionamentoLinee = valori[(a >> 4) % 8];
}

// Compares bit patterns: 0.0 and -0.0 differ, while a NaN equals one with the same bits.
bool Uguali(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Uguali(const RettaStat& a, const RettaStat& b) {
  return a.Inizio == b.Inizio && a.Fine == b.Fine && Uguali(a.Errore, b.Errore);
}

bool Uguali(const ArcoStat& a, const ArcoStat& b) {
  return static_cast<const Arco&>(a) == static_cast<const Arco&>(b) && Uguali(a.Errore, b.Errore);
}

// The element overloads must stand above this template: argument-dependent lookup does not reach
// into the unnamed namespace.
template <class T>
bool Uguali(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (!Uguali(a[k], b[k])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
  Lettore in(dati, dimensione);
  Setta(in);
  // Bits 0-1 are the jitter, bits 2-3 the shape count less one, 64 starts x at 0, 128 doubles
  // points. So 74 = 64 + 8 + 2 gives jitter 2 and three shapes from x = 0.
  const unsigned modo = in.Byte();
  Mano penna;
  penna.tremito = modo & 3;
  penna.caso = modo + 1;
  penna.direzione = in.Tra(0.0, DueGiri);
  const unsigned pezzi = 1 + (modo >> 2) % 4;
  // The limit is checked between shapes, so the last one may pass it; the stroke is cut to size
  // later.
  for (unsigned k = 0; k < pezzi && penna.punti.size() < PuntiMassimi; ++k) Forma(in, penna);
  if (penna.punti.size() < 2) return 0;

  const long long ox = Posto(in), oy = Posto(in);
  const bool inizioInZero = modo & 64;
  const double x0 = penna.punti.front().first;
  Tratto tratto;
  for (const auto& [x, y] : penna.punti) {
    // With inizioInZero the first point has x exactly 0, a value for which RigaCerchio prepares no
    // row.
    const long long px = inizioInZero ? std::llround(x - x0) : ox + std::llround(x);
    tratto.push_back({Limitato(px), Limitato(oy + std::llround(y))});
    // Doubled points, as a slow mouse gives them.
    if ((modo & 128) && (tratto.size() % 7 == 3)) tratto.push_back(tratto.back());
  }
  Densifica(tratto);
  // Cut after Densifica, so the limit holds for the stroke that both implementations get.
  if (tratto.size() > PuntiMassimi) tratto.resize(PuntiMassimi);

  grafico g(tratto);
  g.Riconosci();
  const semplice::Esito atteso = semplice::Riconosci(tratto);
  if (!Uguali(g.RetteStat(), atteso.rette)) __builtin_trap();
  const std::vector<ArcoStat> archi = g.Archi().value_or(std::vector<ArcoStat>{});
  if (!Uguali(archi, atteso.archi)) __builtin_trap();
  if (g.Poligonale() != atteso.poligonale) __builtin_trap();
  if (tratto.size() >= 15) {
    // The runs before their merge.
    grafico sole(tratto);
    sole.TrovaRette();
    // g cannot serve here, because its runs have been through the whole of Riconosci.
    if (!Uguali(sole.RetteStat(), semplice::Rette(tratto))) __builtin_trap();
  }
  return 0;
}
