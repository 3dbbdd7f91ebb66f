// An angle in degrees, as a rectangle keeps the direction of its base side.
#pragma once

class Angolo {
 public:
  Angolo() = default;

  // From degrees, brought into (-90, 90] by steps of 180.
  static Angolo DaGradi(double gradi);
  // From radians, without normalisation: degrees = r · 180 · (1/π).
  static Angolo DaRadianti(double radianti);

  double Gradi() const { return gradi; }
  double Radianti() const;

 private:
  explicit Angolo(double g) : gradi(g) {}
  double gradi = 0.0;
};
