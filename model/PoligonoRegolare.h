// A regular polygon held as its centre, one vertex and the number of sides.
#pragma once

#include <functional>

#include "model/Elemento.h"

class PoligonoRegolare : public Elemento {
 public:
  // Keeps the vertex as given; recognition turns a new polygon onto a preferred
  // orientation (PoligonoOrientato) itself.
  PoligonoRegolare(int cx, int cy, int vx, int vy, int lati, const Penna& pen);

  ElementoPtr Clona() const override;
  void Disegna(Canvas& canvas, bool evidenzia) const override;
  std::string Scrivi() const override;
  std::optional<std::vector<std::string>> ScriviSegmenti() const override;
  int Tipo() const override;
  std::optional<std::vector<Retta>> Segmenti() const override;
  int NumeroSegmenti() const override;
  void Trasla(int dx, int dy) override;

  // The outline from the vertex round clockwise on the screen and back to it, without
  // consecutive repeats; computed afresh on every call.
  std::vector<Coord> Vertici() const;
  // The same outline for any centre, first vertex and number of sides. A polygon with
  // more sides than LatiTracciati gives for its radius is traced with that many: their
  // sides are shorter than a quarter pixel, and the list stays bounded by the circle's size.
  static std::vector<Coord> CalcolaVertici(Coord centro, Coord vertice, int lati);
  // The same points one by one, in order and without consecutive repeats, while visita
  // returns true.
  static void PercorriVertici(Coord centro, Coord vertice, int lati,
                              const std::function<bool(Coord)>& visita);
  // The number of sides the outline of a polygon of that many sides round a circle of that
  // radius is traced with: lati itself, unless it is larger than four per pixel of the
  // circumference plus 16, or than MassimoLatiTracciati.
  static int LatiTracciati(double raggio, int lati);
  static constexpr int MassimoLatiTracciati = 32768;

  Coord Vertice() const { return vertice; }
  Coord Centro() const { return centro; }
  int Lati() const { return lati; }
  // Used by the orientation only.
  void ImpostaVertice(Coord v) { vertice = v; }

 private:
  Coord vertice;
  Coord centro;
  std::int32_t lati = 0;
};
