// The angle type of the rectangle: degrees, with the conversions to and from radians.
#include "model/Angolo.h"

#include <cmath>

#include "geometry/Numeri.h"

using numeri::L;

Angolo Angolo::DaGradi(double gradi) {
  double v = gradi;
  // Whole turns of 180 are taken off at once first, so that a huge value cannot keep the
  // loop below running; the remainder is exact, so the result is the same as step by step.
  if (std::fabs(v) > 360.0) v = std::fmod(v, 180.0);
  while (v <= -90.0 || v > 90.0) {
    if (v > 0)
      v -= 180.0;
    else
      v += 180.0;
  }
  return Angolo(v);
}

Angolo Angolo::DaGradiLetti(double gradi) {
  if (gradi == -90.0) return Angolo(gradi);
  return DaGradi(gradi);
}

Angolo Angolo::DaRadianti(double radianti) {
  return Angolo(static_cast<double>(radianti * L(180.0) * (L(1.0) / L(numeri::Pi))));
}

double Angolo::Radianti() const {
  return static_cast<double>(gradi * L(numeri::Pi) * (L(1.0) / L(180.0)));
}
