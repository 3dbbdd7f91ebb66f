// Lines and circle arcs drawn straight into the pixels of a 32-bit image.
#include "app/RasterVeloce.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace raster {

namespace {

class Pixel {
 public:
  Pixel(QImage& immagine, const QRect& clip, QRgb colore)
      : bits(immagine.bits()),
        riga(immagine.bytesPerLine()),
        area(clip.intersected(immagine.rect())),
        valore(colore | 0xff000000u) {}

  void Metti(std::int64_t x, std::int64_t y) {
    if (x < area.left() || x > area.right() || y < area.top() || y > area.bottom()) return;
    reinterpret_cast<QRgb*>(bits + y * riga)[x] = valore;
  }
  const QRect& Area() const { return area; }

 private:
  uchar* bits;
  qsizetype riga;
  QRect area;
  QRgb valore;
};

// floor(v + 0.5) without a library call; v is finite.
std::int64_t Arrotondato(double v) {
  const double w = v + 0.5;
  if (!(w > -9.0e18 && w < 9.0e18)) return w > 0 ? INT64_MAX : INT64_MIN;
  auto f = static_cast<std::int64_t>(w);
  if (static_cast<double>(f) > w) --f;
  return f;
}

// round(i * d / n) with halves upward, n > 0; exact while the product fits in 64 bits.
std::int64_t Scostamento(std::int64_t i, std::int64_t d, std::int64_t n) {
  constexpr std::int64_t limite = std::int64_t{1} << 30;
  if (i < limite && std::llabs(d) < limite && n < limite) {
    const std::int64_t num = 2 * i * d + n;
    const std::int64_t den = 2 * n;
    return num >= 0 ? num / den : -((-num + den - 1) / den);
  }
  return static_cast<std::int64_t>(std::floor(
      static_cast<long double>(i) * static_cast<long double>(d) / static_cast<long double>(n) +
      static_cast<long double>(0.5)));
}

// The steps i in [0, n) for which major + step * i lies in [basso, alto].
void Intervallo(std::int64_t inizio, int passo, std::int64_t n, int basso, int alto,
                std::int64_t& da, std::int64_t& a) {
  if (passo > 0) {
    da = std::max<std::int64_t>(0, basso - inizio);
    a = std::min<std::int64_t>(n - 1, alto - inizio);
  } else {
    da = std::max<std::int64_t>(0, inizio - alto);
    a = std::min<std::int64_t>(n - 1, inizio - basso);
  }
}

// Whether v lies on the counter-clockwise turn from s to e (y upward), both ends included.
class Giro {
 public:
  Giro(double sx_, double sy_, double ex_, double ey_)
      : sx(sx_), sy(sy_), ex(ex_), ey(ey_), ePrima(PrimaMeta(ex_, ey_)) {}
  bool operator()(double vx, double vy) const {
    const bool v = PrimaMeta(vx, vy);
    if (v != ePrima) return v;
    return vx * ey - vy * ex >= 0;
  }

 private:
  // Within the half turn [0, 180) counter-clockwise from s.
  bool PrimaMeta(double x, double y) const {
    const double c = sx * y - sy * x;
    return c > 0 || (c == 0 && sx * x + sy * y > 0);
  }
  double sx, sy, ex, ey;
  bool ePrima;
};

// The four halves of a circle that a drawing may need (y upward).
struct Meta {
  bool sopra = true, sotto = true, sinistra = true, destra = true;
};

template <typename Filtro>
void PixelDelCerchio(Pixel& pixel, double cx, double cy, double r, Meta meta, Filtro filtro) {
  if (!(r >= 0) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return;
  const QRect& area = pixel.Area();
  const auto metti = [&](double x, double y) {
    if (filtro(x - cx, cy - y)) pixel.Metti(Arrotondato(x), Arrotondato(y));
  };
  const double lato = r * 0.7071067811865476 + 1;
  // Columns near the top and bottom of the circle, rows near its sides; only those that
  // can fall in the area.
  if (meta.sopra || meta.sotto) {
    const double x0 = std::max<double>(std::ceil(cx - lato), area.left() - 1);
    const double x1 = std::min<double>(std::floor(cx + lato), area.right() + 1);
    for (double x = x0; x <= x1; ++x) {
      const double q = r * r - (x - cx) * (x - cx);
      if (q < 0) continue;
      const double d = std::sqrt(q);
      if (meta.sopra) metti(x, cy - d);
      if (meta.sotto) metti(x, cy + d);
    }
  }
  if (meta.sinistra || meta.destra) {
    const double y0 = std::max<double>(std::ceil(cy - lato), area.top() - 1);
    const double y1 = std::min<double>(std::floor(cy + lato), area.bottom() + 1);
    for (double y = y0; y <= y1; ++y) {
      const double q = r * r - (y - cy) * (y - cy);
      if (q < 0) continue;
      const double d = std::sqrt(q);
      if (meta.sinistra) metti(cx - d, y);
      if (meta.destra) metti(cx + d, y);
    }
  }
}

}  // namespace

bool Adatta(const QImage& immagine) {
  switch (immagine.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return true;
    default:
      return false;
  }
}

namespace {

// Walks steps i0 .. i1 of a line whose major coordinate moves by passo each step and whose
// minor one is round(i * d / n) from its start; metti receives (major, minor).
template <typename Metti>
void Percorri(std::int64_t maggiore, int passo, std::int64_t minore, std::int64_t d, std::int64_t n,
              std::int64_t i0, std::int64_t i1, Metti metti) {
  constexpr std::int64_t limite = std::int64_t{1} << 30;
  if (std::llabs(d) >= limite || n >= limite) {
    for (std::int64_t i = i0; i <= i1; ++i)
      metti(maggiore + passo * i, minore + Scostamento(i, d, n));
    return;
  }
  // The rounding as a running quotient q and remainder r of (2 i d + n) / 2n.
  const std::int64_t den = 2 * n;
  std::int64_t q = Scostamento(i0, d, n);
  std::int64_t r = 2 * i0 * d + n - q * den;
  for (std::int64_t i = i0; i <= i1; ++i) {
    metti(maggiore + passo * i, minore + q);
    r += 2 * d;
    if (r >= den) {
      r -= den;
      ++q;
    } else if (r < 0) {
      r += den;
      --q;
    }
  }
}

}  // namespace

void Linea(QImage& immagine, const QRect& clip, QPoint da, QPoint a, QRgb colore) {
  Pixel pixel(immagine, clip, colore);
  const QRect& area = pixel.Area();
  if (area.isEmpty()) return;
  const std::int64_t dx = std::int64_t{a.x()} - da.x();
  const std::int64_t dy = std::int64_t{a.y()} - da.y();
  const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
  if (n == 0) return;
  std::int64_t i0 = 0;
  std::int64_t i1 = 0;
  if (std::llabs(dx) >= std::llabs(dy)) {
    const int sx = dx > 0 ? 1 : -1;
    Intervallo(da.x(), sx, n, area.left(), area.right(), i0, i1);
    Percorri(da.x(), sx, da.y(), dy, n, i0, i1,
             [&](std::int64_t x, std::int64_t y) { pixel.Metti(x, y); });
  } else {
    const int sy = dy > 0 ? 1 : -1;
    Intervallo(da.y(), sy, n, area.top(), area.bottom(), i0, i1);
    Percorri(da.y(), sy, da.x(), dx, n, i0, i1,
             [&](std::int64_t y, std::int64_t x) { pixel.Metti(x, y); });
  }
}

void Cerchio(QImage& immagine, const QRect& clip, double cx, double cy, double r, QRgb colore) {
  Pixel pixel(immagine, clip, colore);
  PixelDelCerchio(pixel, cx, cy, r, Meta{}, [](double, double) { return true; });
}

void ArcoCerchio(QImage& immagine, const QRect& clip, double cx, double cy, double r, QPoint da,
                 QPoint a, QRgb colore) {
  double sx = da.x() - cx, sy = cy - da.y();
  double ex = a.x() - cx, ey = cy - a.y();
  if (sx == 0 && sy == 0) sx = 1;
  if (ex == 0 && ey == 0) ex = 1;
  // Rays in the same direction: the whole circle.
  if (sx * ey - sy * ex == 0 && sx * ex + sy * ey > 0) {
    Cerchio(immagine, clip, cx, cy, r, colore);
    return;
  }
  const Giro giro(sx, sy, ex, ey);
  // A half of the circle is needed when the arc passes through its middle point or
  // begins or ends inside it.
  const auto serve = [&](double mx, double my, bool dentro(double, double)) {
    return giro(mx, my) || dentro(sx, sy) || dentro(ex, ey);
  };
  const Meta meta{serve(0, 1, [](double, double y) { return y > 0; }),
                  serve(0, -1, [](double, double y) { return y < 0; }),
                  serve(-1, 0, [](double x, double) { return x < 0; }),
                  serve(1, 0, [](double x, double) { return x > 0; })};
  Pixel pixel(immagine, clip, colore);
  PixelDelCerchio(pixel, cx, cy, r, meta, giro);
}

}  // namespace raster
