// Least-squares fits of the primitives the advanced recogniser describes strokes with: a
// line (total least squares), a circle (Kasa's algebraic fit) and an ellipse (Fitzgibbon's
// direct fit in the numerically stable form of Halir and Flusser). Every fit works on
// coordinates taken relative to the points' centroid and scaled to unit spread, so that
// neither the position on the surface nor the size changes its result.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

namespace avanzato {

struct Punto {
  double x = 0.0;
  double y = 0.0;
};

inline Punto operator+(Punto a, Punto b) { return {a.x + b.x, a.y + b.y}; }
inline Punto operator-(Punto a, Punto b) { return {a.x - b.x, a.y - b.y}; }
inline Punto operator*(double k, Punto a) { return {k * a.x, k * a.y}; }
inline double Scalare(Punto a, Punto b) { return a.x * b.x + a.y * b.y; }
inline double Vettoriale(Punto a, Punto b) { return a.x * b.y - a.y * b.x; }
inline double Norma(Punto a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline double Distanza(Punto a, Punto b) { return Norma(a - b); }

struct RettaFit {
  Punto punto;       // a point of the line: the centroid of the fitted points
  Punto direzione;   // unit vector along the line
  double rms = 0.0;  // root mean square distance of the points from the line
};

struct CerchioFit {
  Punto centro;
  double raggio = 0.0;
  double rms = 0.0;  // root mean square of |distance from the centre - radius|
};

struct EllisseFit {
  Punto centro;
  double a = 0.0;       // major semi-axis
  double b = 0.0;       // minor semi-axis
  double angolo = 0.0;  // direction of the major axis, radians
  double rms = 0.0;     // root mean square Sampson distance of the points
};

// At least two distinct points.
std::optional<RettaFit> AdattaRetta(std::span<const Punto> punti);
// At least three points not on one line.
std::optional<CerchioFit> AdattaCerchio(std::span<const Punto> punti);
// At least six points; none when the best conic is not an ellipse.
std::optional<EllisseFit> AdattaEllisse(std::span<const Punto> punti);

// The crossing of two lines; none when they are (nearly) parallel.
std::optional<Punto> Intersezione(const RettaFit& r, const RettaFit& s);
// The foot of the perpendicular from p on the line.
Punto Proiezione(const RettaFit& r, Punto p);

}  // namespace avanzato
