// A test-only element that draws one move to (id, 0) with the pen it is given, so a
// recording canvas shows which element was drawn and with which pen.
#pragma once

#include <string>

#include "model/Elemento.h"

namespace test {

class ElementoProva : public Elemento {
 public:
  explicit ElementoProva(int numero, const Penna& p = PennaCorrente()) : Elemento(p), id(numero) {}

  ElementoPtr Clona() const override { return std::make_unique<ElementoProva>(*this); }
  void Disegna(Canvas& canvas, bool evidenzia) const override {
    ScegliPenna(canvas, evidenzia);
    canvas.MuoviA(id, 0);
  }
  std::string Scrivi() const override { return std::to_string(id); }
  std::optional<std::vector<std::string>> ScriviSegmenti() const override { return {}; }
  int Tipo() const override { return tipo::NonRetto; }
  std::optional<std::vector<Retta>> Segmenti() const override { return {}; }
  int NumeroSegmenti() const override { return 0; }
  void Trasla(int, int) override {}

  int id;
};

inline ElementoPtr Prova(int id) { return std::make_unique<ElementoProva>(id); }

}  // namespace test
