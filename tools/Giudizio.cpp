// The judge of generated drawings.
#include "tools/Giudizio.h"

#include <algorithm>
#include <cmath>

#include "model/Curva.h"
#include "model/Ellisse.h"
#include "model/Linea.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"

namespace giudizio {

namespace {

using generatore::Forma;

// Gives a borrowed pointer that lasts only as long as the element itself, or null when the element
// is of another kind. Callers test for null before they use it.
template <class T>
const T* Come(const ElementoPtr& e) {
  return dynamic_cast<const T*>(e.get());
}

// A full circle is a curve of one arc whose ends lie less than 2 pixels apart. Arco and Onda use
// the negation, so a single arc that nearly closes counts as a circle and not as an arc.
bool CerchioIntero(const Curva& c) {
  if (c.Archi().size() != 1) return false;
  const Arco& a = c.Archi()[0];
  return std::hypot(a.Inizio.x - a.Fine.x, a.Inizio.y - a.Fine.y) < 2.0;
}

// The element lies where the shape was meant: each edge of its box within an eighth of the
// size of the ideal outline's.
bool AlPosto(const generatore::Disegno& d, const Elemento& e) {
  const Riquadro b = e.Ingombro();
  // The tolerance grows with the drawing: a 200 pixel shape may be off by 25 pixels at each edge.
  const double tolleranza = 0.125 * d.dimensione;
  return std::abs(b.left - d.sinistra) <= tolleranza && std::abs(b.top - d.alto) <= tolleranza &&
         std::abs(b.right - 1 - d.destra) <= tolleranza &&
         std::abs(b.bottom - 1 - d.basso) <= tolleranza;
}

bool GiustoTipo(const generatore::Disegno& d, const ElementoPtr& e) {
  switch (d.forma) {
    case Forma::Linea:
      return Come<Linea>(e) != nullptr;
    case Forma::Spunta:
    case Forma::Zigzag: {
      const Spezzata* s = Come<Spezzata>(e);
      // An open chain has one point more than it has segments: the four sides of a zigzag need 5
      // points.
      return s && static_cast<int>(s->Punti().size()) == d.lati + 1;
    }
    case Forma::Triangolo:
    case Forma::Rombo: {
      const PoligonoIrregolare* p = Come<PoligonoIrregolare>(e);
      // A closed polygon has as many points as sides, since the first corner is not repeated at
      // the end.
      return p && static_cast<int>(p->Punti().size()) == d.lati;
    }
    case Forma::Rettangolo:
    case Forma::RettangoloDueTratti: {
      const Rettangolo* r = Come<Rettangolo>(e);
      // A flat rectangle is refused here, which also keeps the division below from having a zero
      // divisor.
      if (!r || r->Base() == 0 || r->Altezza() == 0) return false;
      const double lungo = std::max(std::abs(r->Base()), std::abs(r->Altezza()));
      const double corto = std::min(std::abs(r->Base()), std::abs(r->Altezza()));
      // Longer over shorter makes the test independent of orientation and of the signs of the
      // sides. For an aspect of 1.6 the margin is 0.24, so ratios from about 1.36 to 1.84 pass.
      return std::abs(lungo / corto - d.aspetto) <= 0.15 * d.aspetto;
    }
    case Forma::Quadrato: {
      // A square may come back as a regular polygon or as a rectangle. A regular polygon is
      // decided here by its side count alone.
      if (const PoligonoRegolare* p = Come<PoligonoRegolare>(e)) return p->Lati() == 4;
      const Rettangolo* r = Come<Rettangolo>(e);
      if (!r || r->Base() == 0 || r->Altezza() == 0) return false;
      const double lungo = std::max(std::abs(r->Base()), std::abs(r->Altezza()));
      const double corto = std::min(std::abs(r->Base()), std::abs(r->Altezza()));
      // A rectangle of 109 by 100 still passes as a square, one of 112 by 100 does not.
      return lungo / corto <= 1.1;
    }
    case Forma::Pentagono:
    case Forma::Esagono: {
      const PoligonoRegolare* p = Come<PoligonoRegolare>(e);
      return p && p->Lati() == d.lati;
    }
    case Forma::Cerchio: {
      const Curva* c = Come<Curva>(e);
      return c && CerchioIntero(*c);
    }
    case Forma::Ellisse:
      return Come<Ellisse>(e) != nullptr;
    case Forma::Arco:
    case Forma::Onda: {
      const Curva* c = Come<Curva>(e);
      return c && !CerchioIntero(*c);
    }
    case Forma::Scarabocchio:
      break;
  }
  return false;
}

}  // namespace

bool Giusto(const generatore::Disegno& d, const std::vector<ElementoPtr>& elementi) {
  // A scrawl is judged right only if nothing was made of it, so it never reaches the type and
  // place checks.
  if (d.forma == Forma::Scarabocchio) return elementi.empty();
  // This must come before front(), which is undefined on an empty vector. Extra elements also
  // count as a failure, even if one of them is right.
  if (elementi.size() != 1) return false;
  return GiustoTipo(d, elementi.front()) && AlPosto(d, *elementi.front());
}

}  // namespace giudizio
