// An angle in degrees, as a rectangle keeps the direction of its base side.
#pragma once

class Angolo {
 public:
  Angolo() = default;

  // From degrees, brought into (-90, 90] by steps of 180.
  static Angolo DaGradi(double gradi);
  // The angle of a rectangle statement: as DaGradi, except that -90 stays -90. The writer
  // rounds an angle just above -90 to -90; turned to 90 it would put the rectangle on the
  // other side of its corner.
  static Angolo DaGradiLetti(double gradi);
  // From radians, without normalisation: degrees = r · 180 · (1/π).
  static Angolo DaRadianti(double radianti);

  double Gradi() const { return gradi; }
  double Radianti() const;

 private:
  explicit Angolo(double g) : gradi(g) {}
  double gradi = 0.0;
};
