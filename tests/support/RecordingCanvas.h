// A canvas that records each drawing call as one line of text, for the tests.
#pragma once

#include <string>
#include <vector>

#include "model/Canvas.h"

namespace test {

class RecordingCanvas : public Canvas {
 public:
  void ImpostaPenna(const Penna& penna) override;
  void ImpostaColorePenna(Colore colore) override;
  Penna PennaAttuale() const override { return penna; }
  void ImpostaPennello(Colore colore) override;
  void PennelloVuoto() override;
  void MuoviA(int x, int y) override;
  void LineaA(int x, int y) override;
  void RiempiRettangolo(const Riquadro& r) override;
  void DisegnaRettangolo(const Riquadro& r) override;
  void Ellisse(int x1, int y1, int x2, int y2) override;
  void DisegnaArco(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  Riquadro RettangoloClip() const override { return clip; }

  // "pen r,g,b w1 solid", "brush r,g,b", "nobrush", "move x,y", "line x,y",
  // "fill l,t,r,b", "rect l,t,r,b", "ellipse x1,y1,x2,y2", "arc x1,y1,x2,y2 x3,y3 x4,y4".
  std::vector<std::string> chiamate;
  // Only the geometry: the move, line, rect, ellipse and arc lines.
  std::vector<std::string> Tracciato() const;
  Riquadro clip{0, 0, 800, 600};

 private:
  Penna penna;
};

}  // namespace test
