// A curve made of circular arcs between a first and a last point.
#pragma once

#include "geometry/Arco.h"
#include "model/Elemento.h"

class Curva : public Elemento {
 public:
  // Copies every arc (its Arco part).
  Curva(std::vector<Arco> archi, Coord inizio, Coord fine, const Penna& pen);

  ElementoPtr Clona() const override;
  void Disegna(Canvas& canvas, bool evidenzia) const override;
  std::string Scrivi() const override;
  std::optional<std::vector<std::string>> ScriviSegmenti() const override;
  int Tipo() const override;
  std::optional<std::vector<Retta>> Segmenti() const override;
  int NumeroSegmenti() const override;
  // Moves the first and last point and every arc's points and centre.
  void Trasla(int dx, int dy) override;
  // The arcs and the straight joins between them.
  Riquadro Ingombro() const override;
  bool Colpito(Coord p, double tolleranza) const override;

  const std::vector<Arco>& Archi() const { return archi; }
  Coord Inizio() const { return inizio; }
  Coord Fine() const { return fine; }

 private:
  std::vector<Arco> archi;
  Coord inizio;
  Coord fine;
};
