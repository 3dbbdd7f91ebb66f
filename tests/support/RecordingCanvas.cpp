// The recording canvas of the tests.
#include "support/RecordingCanvas.h"

#include <sstream>

namespace test {
namespace {

// The casts to int make each channel print as a number; a char-sized channel would otherwise go to
// the stream as a character.
std::string Testo(Colore c) {
  std::ostringstream s;
  s << int(c.r) << ',' << int(c.g) << ',' << int(c.b);
  return s.str();
}

const char* Testo(StilePenna s) {
  switch (s) {
    case StilePenna::Continuo:
      return "solid";
    case StilePenna::Tratteggio:
      return "dash";
    case StilePenna::Punto:
      return "dot";
    case StilePenna::TrattoPunto:
      return "dashdot";
    case StilePenna::TrattoPuntoPunto:
      return "dashdotdot";
    case StilePenna::Nullo:
      return "clear";
  }
  // Reached only by a value outside the styles listed above, so the caller can still append the
  // result to a string.
  return "?";
}

std::string Testo(const Riquadro& r) {
  std::ostringstream s;
  s << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom;
  return s.str();
}

}  // namespace

// Besides logging the call, this stores the pen, so that PennaAttuale hands back what was last set
// and drawing code can save and restore it.
void RecordingCanvas::ImpostaPenna(const Penna& p) {
  penna = p;
  chiamate.push_back("pen " + Testo(p.colore) + " w" + std::to_string(p.larghezza) + " " +
                     Testo(p.stile));
}

// Only the colour of the stored pen changes: width and style stay those of the last ImpostaPenna,
// and the log gets the shorter "pencolor" line.
void RecordingCanvas::ImpostaColorePenna(Colore colore) {
  penna.colore = colore;
  chiamate.push_back("pencolor " + Testo(colore));
}

void RecordingCanvas::ImpostaPennello(Colore colore) {
  chiamate.push_back("brush " + Testo(colore));
}

void RecordingCanvas::PennelloVuoto() { chiamate.push_back("nobrush"); }

void RecordingCanvas::MuoviA(int x, int y) {
  chiamate.push_back("move " + std::to_string(x) + "," + std::to_string(y));
}

void RecordingCanvas::LineaA(int x, int y) {
  chiamate.push_back("line " + std::to_string(x) + "," + std::to_string(y));
}

void RecordingCanvas::RiempiRettangolo(const Riquadro& r) {
  chiamate.push_back("fill " + Testo(r));
}

void RecordingCanvas::DisegnaRettangolo(const Riquadro& r) {
  chiamate.push_back("rect " + Testo(r));
}

void RecordingCanvas::Ellisse(int x1, int y1, int x2, int y2) {
  std::ostringstream s;
  s << "ellipse " << x1 << ',' << y1 << ',' << x2 << ',' << y2;
  chiamate.push_back(s.str());
}

void RecordingCanvas::DisegnaArco(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  std::ostringstream s;
  s << "arc " << x1 << ',' << y1 << ',' << x2 << ',' << y2 << ' ' << x3 << ',' << y3 << ' ' << x4
    << ',' << y4;
  chiamate.push_back(s.str());
}

std::vector<std::string> RecordingCanvas::Tracciato() const {
  std::vector<std::string> out;
  for (const std::string& c : chiamate) {
    // rfind with position 0 matches only at the start of the string, so this is a prefix test.
    // Pen, brush and fill lines are dropped and the order of the rest is kept. A new kind of log
    // line must not begin with one of these words unless it counts as geometry.
    if (c.rfind("move", 0) == 0 || c.rfind("line", 0) == 0 || c.rfind("rect", 0) == 0 ||
        c.rfind("ellipse", 0) == 0 || c.rfind("arc", 0) == 0)
      out.push_back(c);
  }
  return out;
}

}  // namespace test
