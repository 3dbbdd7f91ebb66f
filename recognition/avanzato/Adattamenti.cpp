// The fits of lines, circles and ellipses.
#include "recognition/avanzato/Adattamenti.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <vector>

namespace avanzato {

namespace {

// Centroid and root mean square distance from it: the frame every fit works in.
struct Riferimento {
  Punto centro;
  double scala = 1.0;
};

Riferimento Normalizza(std::span<const Punto> punti) {
  Riferimento r;
  double sx = 0.0;
  double sy = 0.0;
  for (const Punto& p : punti) {
    sx += p.x;
    sy += p.y;
  }
  const double n = static_cast<double>(punti.size());
  r.centro = {sx / n, sy / n};
  double s2 = 0.0;
  for (const Punto& p : punti) {
    const Punto d = p - r.centro;
    s2 += d.x * d.x + d.y * d.y;
  }
  r.scala = std::sqrt(s2 / n);
  if (!(r.scala > 0.0)) r.scala = 1.0;
  return r;
}

// The sums of the monomials up to the fourth degree of the points in the frame: all that
// the circle's and the ellipse's normal equations need.
struct Momenti {
  double n = 0, x = 0, y = 0, x2 = 0, xy = 0, y2 = 0, x3 = 0, x2y = 0, xy2 = 0, y3 = 0;
  double x4 = 0, x3y = 0, x2y2 = 0, xy3 = 0, y4 = 0;
};

Momenti Accumula(std::span<const Punto> punti, const Riferimento& rif) {
  Momenti k;
  const double inversa = 1.0 / rif.scala;
  for (const Punto& p : punti) {
    const double x = (p.x - rif.centro.x) * inversa;
    const double y = (p.y - rif.centro.y) * inversa;
    const double xx = x * x;
    const double xy = x * y;
    const double yy = y * y;
    k.x += x;
    k.y += y;
    k.x2 += xx;
    k.xy += xy;
    k.y2 += yy;
    k.x3 += xx * x;
    k.x2y += xx * y;
    k.xy2 += x * yy;
    k.y3 += yy * y;
    k.x4 += xx * xx;
    k.x3y += xx * xy;
    k.x2y2 += xx * yy;
    k.xy3 += xy * yy;
    k.y4 += yy * yy;
  }
  k.n = static_cast<double>(punti.size());
  return k;
}

// The real roots of det(m − λ·I) = 0.
std::vector<double> AutovaloriReali(const Eigen::Matrix3d& m) {
  // λ³ + b·λ² + c·λ + d = 0.
  const double b = -m.trace();
  const double c = m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0) + m(0, 0) * m(2, 2) - m(0, 2) * m(2, 0) +
                   m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1);
  const double d = -m.determinant();
  // Depressed: t³ + p·t + q = 0 with λ = t − b/3.
  const double p = c - b * b / 3.0;
  const double q = 2.0 * b * b * b / 27.0 - b * c / 3.0 + d;
  const double spostamento = -b / 3.0;
  std::vector<double> radici;
  const double disc = q * q / 4.0 + p * p * p / 27.0;
  if (p == 0.0 && q == 0.0) {
    radici.push_back(spostamento);
  } else if (disc > 0.0) {
    const double s = std::sqrt(disc);
    radici.push_back(std::cbrt(-q / 2.0 + s) + std::cbrt(-q / 2.0 - s) + spostamento);
  } else {
    // Three real roots, trigonometrically.
    const double r = std::sqrt(-p / 3.0);
    const double arg = std::clamp(3.0 * q / (2.0 * p * r), -1.0, 1.0);
    const double phi = std::acos(arg) / 3.0;
    for (int k = 0; k < 3; ++k) {
      radici.push_back(2.0 * r * std::cos(phi - 2.0 * 3.14159265358979323846 * k / 3.0) +
                       spostamento);
    }
  }
  return radici;
}

}  // namespace

std::optional<RettaFit> AdattaRetta(std::span<const Punto> punti) {
  if (punti.size() < 2) return std::nullopt;
  double sx = 0.0;
  double sy = 0.0;
  for (const Punto& p : punti) {
    sx += p.x;
    sy += p.y;
  }
  const double n = static_cast<double>(punti.size());
  const Punto c{sx / n, sy / n};
  double xx = 0.0;
  double xy = 0.0;
  double yy = 0.0;
  for (const Punto& p : punti) {
    const Punto d = p - c;
    xx += d.x * d.x;
    xy += d.x * d.y;
    yy += d.y * d.y;
  }
  if (xx + yy <= 0.0) return std::nullopt;
  // The principal axis of the 2x2 scatter matrix: the eigenvector of its larger eigenvalue,
  // taken from the row that gives it more precisely; and the smaller eigenvalue.
  const double meta = 0.5 * (xx + yy);
  const double raggio = std::sqrt(0.25 * (xx - yy) * (xx - yy) + xy * xy);
  const double massimo = meta + raggio;
  const double minimo = std::max(0.0, meta - raggio);
  Punto d = xx >= yy ? Punto{massimo - yy, xy} : Punto{xy, massimo - xx};
  const double nd = Norma(d);
  d = nd > 0.0 ? (1.0 / nd) * d : Punto{1.0, 0.0};
  return RettaFit{c, d, std::sqrt(minimo / n)};
}

std::optional<CerchioFit> AdattaCerchio(std::span<const Punto> punti) {
  if (punti.size() < 3) return std::nullopt;
  const Riferimento rif = Normalizza(punti);
  // Kasa: minimise the sum of (x² + y² + D·x + E·y + F)², a 3x3 linear system.
  const Momenti k = Accumula(punti, rif);
  Eigen::Matrix3d m;
  m << k.x2, k.xy, k.x, k.xy, k.y2, k.y, k.x, k.y, k.n;
  const Eigen::Vector3d v(-(k.x3 + k.xy2), -(k.x2y + k.y3), -(k.x2 + k.y2));
  const Eigen::LDLT<Eigen::Matrix3d> ldlt(m);
  if (ldlt.info() != Eigen::Success ||
      std::abs(m.determinant()) < 1e-12 * m.trace() * m.trace() * m.trace()) {
    return std::nullopt;
  }
  const Eigen::Vector3d s = ldlt.solve(v);
  const double cx = -0.5 * s(0);
  const double cy = -0.5 * s(1);
  const double r2 = cx * cx + cy * cy - s(2);
  if (!(r2 > 0.0) || !std::isfinite(r2)) return std::nullopt;
  CerchioFit c;
  c.centro = {rif.centro.x + cx * rif.scala, rif.centro.y + cy * rif.scala};
  c.raggio = std::sqrt(r2) * rif.scala;
  double somma = 0.0;
  for (const Punto& p : punti) {
    const double d = Distanza(p, c.centro) - c.raggio;
    somma += d * d;
  }
  c.rms = std::sqrt(somma / static_cast<double>(punti.size()));
  return c;
}

std::optional<EllisseFit> AdattaEllisse(std::span<const Punto> punti) {
  if (punti.size() < 6) return std::nullopt;
  const Riferimento rif = Normalizza(punti);
  // Halir and Flusser: the quadratic part a1 = (A, B, C) and the linear part
  // a2 = (D, E, F) of A·x² + B·x·y + C·y² + D·x + E·y + F = 0 are split, a2 is eliminated,
  // and the constraint 4·A·C − B² = 1 leaves a 3x3 eigenproblem.
  const Momenti k = Accumula(punti, rif);
  Eigen::Matrix3d s1;
  s1 << k.x4, k.x3y, k.x2y2, k.x3y, k.x2y2, k.xy3, k.x2y2, k.xy3, k.y4;
  Eigen::Matrix3d s2;
  s2 << k.x3, k.x2y, k.x2, k.x2y, k.xy2, k.xy, k.xy2, k.y3, k.y2;
  Eigen::Matrix3d s3;
  s3 << k.x2, k.xy, k.x, k.xy, k.y2, k.y, k.x, k.y, k.n;
  const Eigen::FullPivLU<Eigen::Matrix3d> lu(s3);
  if (!lu.isInvertible()) return std::nullopt;
  const Eigen::Matrix3d t = -lu.solve(s2.transpose());
  const Eigen::Matrix3d ridotta = s1 + s2 * t;
  // C1⁻¹ · ridotta, with C1 the constraint matrix [[0, 0, 2], [0, −1, 0], [2, 0, 0]].
  Eigen::Matrix3d m;
  m.row(0) = ridotta.row(2) / 2.0;
  m.row(1) = -ridotta.row(1);
  m.row(2) = ridotta.row(0) / 2.0;
  // The real eigenvalues of m from its characteristic polynomial (Cardano's formula), each
  // eigenvector as the cross product of two rows of m − λ·I; the ellipse is the one with
  // 4·A·C − B² > 0.
  Eigen::Vector3d a1;
  bool trovato = false;
  double migliore = 0.0;
  for (const double lambda : AutovaloriReali(m)) {
    const Eigen::Matrix3d d = m - lambda * Eigen::Matrix3d::Identity();
    Eigen::Vector3d v = d.row(0).transpose().cross(d.row(1).transpose());
    const Eigen::Vector3d v2 = d.row(0).transpose().cross(d.row(2).transpose());
    const Eigen::Vector3d v3 = d.row(1).transpose().cross(d.row(2).transpose());
    if (v2.squaredNorm() > v.squaredNorm()) v = v2;
    if (v3.squaredNorm() > v.squaredNorm()) v = v3;
    const double n = v.norm();
    if (!(n > 0.0)) continue;
    v /= n;
    const double vincolo = 4.0 * v(0) * v(2) - v(1) * v(1);
    if (vincolo > migliore) {
      migliore = vincolo;
      a1 = v;
      trovato = true;
    }
  }
  if (!trovato) return std::nullopt;
  // The sign that makes the quadratic form positive definite.
  if (a1(0) + a1(2) < 0.0) a1 = -a1;
  const Eigen::Vector3d a2 = t * a1;
  const double A = a1(0), B = a1(1), C = a1(2), D = a2(0), E = a2(1), F = a2(2);
  const double det = 4.0 * A * C - B * B;
  if (!(det > 0.0)) return std::nullopt;
  const double x0 = (B * E - 2.0 * C * D) / det;
  const double y0 = (B * D - 2.0 * A * E) / det;
  const double f0 = A * x0 * x0 + B * x0 * y0 + C * y0 * y0 + D * x0 + E * y0 + F;
  // The quadratic form's eigenvalues give the semi-axes.
  const double meta = 0.5 * (A + C);
  const double raggio = std::sqrt(0.25 * (A - C) * (A - C) + 0.25 * B * B);
  const double l1 = meta - raggio;  // smaller eigenvalue: the major axis
  const double l2 = meta + raggio;
  if (!(l1 * f0 < 0.0) || !(l2 * f0 < 0.0)) return std::nullopt;
  EllisseFit e;
  e.a = std::sqrt(-f0 / l1) * rif.scala;
  e.b = std::sqrt(-f0 / l2) * rif.scala;
  // Eigenvector of l1 for the form [[A, B/2], [B/2, C]].
  e.angolo = 0.5 * std::atan2(B, A - C) + 1.5707963267948966;
  e.centro = {rif.centro.x + x0 * rif.scala, rif.centro.y + y0 * rif.scala};
  if (!std::isfinite(e.a) || !std::isfinite(e.b) || !std::isfinite(e.angolo)) return std::nullopt;
  // Sampson distance: |f(p)| / |∇f(p)| in the normalised frame, scaled back.
  double somma = 0.0;
  for (const Punto& p : punti) {
    const double x = (p.x - rif.centro.x) / rif.scala;
    const double y = (p.y - rif.centro.y) / rif.scala;
    const double f = A * x * x + B * x * y + C * y * y + D * x + E * y + F;
    const double gx = 2.0 * A * x + B * y + D;
    const double gy = B * x + 2.0 * C * y + E;
    const double g2 = gx * gx + gy * gy;
    if (g2 > 0.0) somma += f * f / g2;
  }
  e.rms = std::sqrt(somma / static_cast<double>(punti.size())) * rif.scala;
  return e;
}

std::optional<Punto> Intersezione(const RettaFit& r, const RettaFit& s) {
  const double den = Vettoriale(r.direzione, s.direzione);
  if (std::abs(den) < 1e-9) return std::nullopt;
  const double t = Vettoriale(s.punto - r.punto, s.direzione) / den;
  return r.punto + t * r.direzione;
}

Punto Proiezione(const RettaFit& r, Punto p) {
  return r.punto + Scalare(p - r.punto, r.direzione) * r.direzione;
}

}  // namespace avanzato
