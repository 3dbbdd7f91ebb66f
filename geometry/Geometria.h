// Plane geometry on the integer pixel grid (x right, y down): distances, the polar angle,
// the line equation, the circle through three points and the 3x3 solver. Impossible cases
// give sentinels or false, never an error.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "geometry/Coord.h"

// Euclidean distance.
double Distanza(int x1, int y1, int x2, int y2);
inline double Distanza(Coord a, Coord b) { return Distanza(a.x, a.y, b.x, b.y); }
// The larger of the two coordinate differences.
int DistanzaMax(int x1, int y1, int x2, int y2);
inline int DistanzaMax(Coord a, Coord b) { return DistanzaMax(a.x, a.y, b.x, b.y); }
// Degrees in [0, 360) of the vector (x1 − x2, y1 − y2); grows clockwise on the screen.
double AngoloPolare(int x1, int y1, int x2, int y2);

// The line A·x + B·y + C = 0.
struct EquazioneRetta {
  double A = 0.0;
  double B = 0.0;
  double C = 0.0;

  EquazioneRetta() = default;
  EquazioneRetta(double a, double b, double c) : A(a), B(b), C(c) {}
  // Through two points; two equal points give A = B = C = 0.
  EquazioneRetta(int x1, int y1, int x2, int y2);
  EquazioneRetta(Coord p, Coord q) : EquazioneRetta(p.x, p.y, q.x, q.y) {}

  // The x at that y rounded up, or numeri::ValoreAssente when A = 0.
  int XPerY(int y) const;
  // The y at that x rounded up, or numeri::ValoreAssente when B = 0.
  int YPerX(int x) const;
  // −A/B, or 2147483647.0 when B = 0.
  double Pendenza() const;
  // Replaces the line by the one through (x, y) perpendicular to it.
  void Perpendicolare(int x, int y);
};

std::ostream& operator<<(std::ostream& os, const EquazioneRetta& r);

// Exactly equal slopes (two vertical lines are parallel).
bool Parallele(const EquazioneRetta& l1, const EquazioneRetta& l2);
// The crossing, each coordinate truncated, or (−1, −1) for parallel lines.
Coord Intersezione(const EquazioneRetta& l1, const EquazioneRetta& l2);
// The foot of the perpendicular from (x, y) on the line.
Coord Proiezione(const EquazioneRetta& l, int x, int y);

// The circle x² + y² + D·x + E·y + F = 0 through three points; false (outputs untouched)
// for collinear or coincident points.
bool CerchioPerTrePunti(Coord p1, Coord p2, Coord p3, double& D, double& E, double& F);
// The first point of a circle through three points with its row of the circle's system
// already divided by its x, for a point whose x is not 0 (utile); a start point shared by
// many circles pays its divisions once.
struct RigaCerchio {
  explicit RigaCerchio(Coord p);
  Coord punto;
  bool piccolo = false;  // both coordinates below 2^20 in size
  bool utile = false;
  double y = 0.0, uno = 0.0, noto = 0.0;
};
// CerchioPerTrePunti(prima.punto, p2, p3, D, E, F), to the last bit.
bool CerchioPerTrePunti(const RigaCerchio& prima, Coord p2, Coord p3, double& D, double& E,
                        double& F);
// A value known to lie within centro ± raggio.
struct Intorno {
  double centro = 0.0;
  double raggio = 0.0;
};
// Encloses the D and E that CerchioPerTrePunti(prima, p2, p3, …) stores, without solving:
// false when it finds no enclosure (a point not below 2^20 in size, a first point on the y
// axis, or a pivot that may be zero); the caller then solves. Points that have no circle get
// some enclosure too, which means nothing.
bool RacchiudiCerchio(const RigaCerchio& prima, Coord p2, Coord p3, Intorno& D, Intorno& E);
// RacchiudiCerchio for several circles from the same first point at once, through p2[k] and
// p3[k], with esito[k] as its result: independent circles overlap in the processor.
constexpr int cerchiInsieme = 4;
void RacchiudiCerchi(const RigaCerchio& prima, const Coord (&p2)[cerchiInsieme],
                     const Coord (&p3)[cerchiInsieme], bool (&esito)[cerchiInsieme],
                     Intorno (&D)[cerchiInsieme], Intorno (&E)[cerchiInsieme]);
// The centre (−D/2, −E/2) to the nearest pixel.
Coord CentroCerchio(double D, double E);
// The radius, through single precision, to the nearest integer.
int RaggioCerchio(double D, double E, double F);

// Gaussian elimination without pivoting by size; false (outputs untouched) when the
// determinant is 0 or below 1 in size.
bool RisolviSistema3(const std::array<std::array<double, 3>, 3>& a, const std::array<double, 3>& b,
                     double& x0, double& x1, double& x2);
