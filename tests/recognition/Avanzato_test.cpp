// The advanced recognition: the shape a person meant, from strokes drawn as people draw
// them (tools/GeneratoreTratti), its invariance under moves, scaling, turns, reversal and
// another start, the decisions about rectangles, squares and the axes, ink that fits nothing,
// the command around it (log, sketch, counter), and inputs at the edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/Curva.h"
#include "model/Ellisse.h"
#include "model/Impostazioni.h"
#include "model/Linea.h"
#include "model/Penna.h"
#include "model/PianoDiLavoro.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"
#include "recognition/ComandoRiconoscimento.h"
#include "recognition/avanzato/ComandoAvanzato.h"
#include "recognition/avanzato/Riconoscitore.h"
#include "tools/GeneratoreTratti.h"
#include "tools/Giudizio.h"

namespace {

using generatore::Disegno;
using generatore::Forma;
using generatore::Maniera;

// The settings are shared by the whole program. ImpostazioniDiAvvio brings them back before and
// after each test, so a test may switch an option and leave it.
class Avanzato : public ::testing::Test {
 protected:
  void SetUp() override {
    CreaPenne();
    ImpostazioniDiAvvio();
    ImpostazioniCorrenti().RiconoscimentoAvanzato = true;
  }
  void TearDown() override { ImpostazioniDiAvvio(); }

  // The elements the command makes of the drawing's strokes on a fresh plane.
  std::vector<ElementoPtr> Riconosci(const std::vector<Tratto>& tratti) {
    // The plane is reset for each call, and the elements are moved out at the end, so results of
    // earlier calls stay valid while the next drawing is recognised.
    piani.Reimposta();
    for (const Tratto& t : tratti) piani.PianoCorrente()->Schizzo().AggiungiTratto(t);
    log.str("");
    // The empty last argument means no repaint callback; the ink test below passes a real one.
    registrati = RiconosciCorrente(piani, log, {});
    return std::move(piani.PianoCorrente()->Elementi());
  }

  Piani piani;
  std::ostringstream log;
  // What the command returned last. It counts strokes and not elements: a square drawn in four
  // strokes is one element and gives 4.
  int registrati = 0;
};

// A hand of middling care: a little tremor, a small gap, slightly rounded corners.
Maniera Tipica() {
  Maniera m;
  m.dimensione = 220;
  m.rotazione = 20;
  m.frequenza = 120;
  m.tremore = 0.8;
  m.deriva = 0.01;
  m.vuoto = 0.06;
  m.arrotondamento = 0.04;
  m.aspetto = 1.8;
  m.ampiezza = 160;
  return m;
}

// A hurried hand: strong tremor, a wide gap, round corners, hooks, low sampling.
Maniera Difficile() {
  // Starts from the middling hand, so aspetto and ampiezza, not set here, keep its values of 1.8
  // and 160.
  Maniera m = Tipica();
  m.dimensione = 120;
  m.rotazione = -47;
  m.frequenza = 70;
  m.tremore = 1.5;
  m.deriva = 0.02;
  m.vuoto = 0.15;
  m.arrotondamento = 0.08;
  m.uncinoInizio = 0.03;
  m.uncinoFine = 0.04;
  m.partenza = 2;
  m.inverso = true;
  return m;
}

// Sums up a result in a short text that can be compared and printed, such as "Curva1 Linea" or
// "Spezzata5". The number is the count of points, sides or arcs; an empty list reads "nothing", so
// that a failure message is never blank.
std::string Tipo(const std::vector<ElementoPtr>& elementi) {
  std::string s;
  for (const ElementoPtr& e : elementi) {
    if (!s.empty()) s += " ";
    // The first word of the element's statement, up to a space or an opening bracket, is its kind.
    s += e->Scrivi().substr(0, e->Scrivi().find_first_of(" ("));
    if (const auto* p = dynamic_cast<const PoligonoIrregolare*>(e.get())) {
      s += std::to_string(p->Punti().size());
    } else if (const auto* r = dynamic_cast<const PoligonoRegolare*>(e.get())) {
      // The added word keeps a regular polygon of five sides apart from an irregular one of five
      // points.
      s += "Regolare" + std::to_string(r->Lati());
    } else if (const auto* z = dynamic_cast<const Spezzata*>(e.get())) {
      s += std::to_string(z->Punti().size());
    } else if (const auto* c = dynamic_cast<const Curva*>(e.get())) {
      s += std::to_string(c->Archi().size());
    }
  }
  return s.empty() ? "nothing" : s;
}

// Scales and turns about the origin, rounds, and shifts last. As the shift is a whole number added
// after the rounding, a pure move keeps the stroke exactly.
Tratto Trasforma(const Tratto& t, double scala, double gradi, int dx, int dy) {
  const double r = gradi * 3.14159265358979323846 / 180.0;
  Tratto out;
  for (const Coord& p : t) {
    const double x = p.x * scala;
    const double y = p.y * scala;
    const Coord q{static_cast<std::int32_t>(std::lround(x * std::cos(r) - y * std::sin(r))) + dx,
                  static_cast<std::int32_t>(std::lround(x * std::sin(r) + y * std::cos(r))) + dy};
    // Shrinking brings points together on one pixel: at scale 0.3, x = 10 and x = 11 both become
    // 3. Repeats in a row are dropped, as the resting pen is not what is tested here.
    if (out.empty() || !(out.back() == q)) out.push_back(q);
  }
  return out;
}

}  // namespace

TEST_F(Avanzato, EveryShapeDrawnTypicallyOrHurriedlyIsTheShapeMeant) {
  for (Forma f : generatore::TutteLeForme()) {
    for (const bool difficile : {false, true}) {
      for (std::uint64_t seme = 1; seme <= 3; ++seme) {
        // Manner and seed fix the drawing, so the trace of form, manner and seed is enough to
        // repeat a failure.
        const Disegno d = generatore::Genera(f, difficile ? Difficile() : Tipica(), seme);
        SCOPED_TRACE(generatore::Nome(f) + (difficile ? " hurried" : " typical") + " seed " +
                     std::to_string(seme));
        const std::vector<ElementoPtr> elementi = Riconosci(d.tratti);
        EXPECT_TRUE(giudizio::Giusto(d, elementi)) << Tipo(elementi);
      }
    }
  }
}

// Compares each changed drawing with what the unchanged one gave, through the text of Tipo, so
// position, size and angle may differ but kind and number of points may not.
TEST_F(Avanzato, TheKindDoesNotDependOnPlaceSizeTurnDirectionOrStart) {
  const Forma forme[] = {Forma::Linea,      Forma::Spunta,   Forma::Triangolo,
                         Forma::Rettangolo, Forma::Quadrato, Forma::Pentagono,
                         Forma::Cerchio,    Forma::Ellisse,  Forma::Arco};
  for (Forma f : forme) {
    Maniera m = Tipica();
    m.rotazione = 0;
    const Disegno base = generatore::Genera(f, m, 7);
    SCOPED_TRACE(generatore::Nome(f));
    const std::string atteso = Tipo(Riconosci(base.tratti));
    // Without this check a base recognised wrongly could agree with variants that are wrong in the
    // same way.
    ASSERT_TRUE(giudizio::Giusto(base, Riconosci(base.tratti))) << atteso;
    const auto stesso = [&](const std::vector<Tratto>& tratti, const std::string& come) {
      EXPECT_EQ(Tipo(Riconosci(tratti)), atteso) << come;
    };
    for (const auto& [dx, dy] : {std::pair{1234, -567}, std::pair{-3000, 2500}}) {
      stesso({Trasforma(base.tratti[0], 1.0, 0.0, dx, dy)}, "moved");
    }
    for (double scala : {0.3, 0.5, 2.0, 5.0}) {
      // Working on the first stroke alone is enough as the forms listed are drawn in one; the
      // rectangle in two strokes is not among them.
      stesso({Trasforma(base.tratti[0], scala, 0.0, 0, 0)}, "scaled " + std::to_string(scala));
    }
    // Turned: rectangles and lines leave the axes, so only the kind is asked for.
    for (double gradi : {17.0, 90.0, 133.0, -60.0}) {
      stesso({Trasforma(base.tratti[0], 1.0, gradi, 2000, 2000)},
             "turned " + std::to_string(gradi));
    }
    Tratto inverso = base.tratti[0];
    std::reverse(inverso.begin(), inverso.end());
    stesso({inverso}, "reversed");
    for (int partenza : {1, 2, 3}) {
      // The same seed with another starting point. The drawing is generated anew, because the
      // tremor runs along the stroke and cannot be moved to a new start afterwards.
      Maniera altra = m;
      altra.partenza = partenza;
      stesso(generatore::Genera(f, altra, 7).tratti, "start " + std::to_string(partenza));
    }
  }
}

TEST_F(Avanzato, RectanglesKeepTheirAspectAndSnapToTheAxes) {
  // allinea is the option for snapping to the axes, and quadrato tells whether base and height
  // must come out equal instead of keeping the drawn ratio.
  struct Caso {
    double aspetto, rotazione;
    bool allinea;
    double gradiAttesi;  // the rectangle's angle modulo 90
    bool quadrato;
  };
  const Caso casi[] = {
      {1.25, 3.0, true, 0.0, false},   // 5:4, slightly tilted: snapped, still 5:4
      {1.25, 3.0, false, 3.0, false},  // the option off keeps the tilt
      {1.0, -4.0, true, 0.0, true},    // a square
      {1.6, 25.0, true, 25.0, false},  // clearly turned: left as drawn
      {1.04, 2.0, true, 0.0, true},    // sides nearly equal: a square
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.aspetto) + " at " + std::to_string(c.rotazione));
    ImpostazioniCorrenti().AllineaAgliAssi = c.allinea;
    Maniera m = Tipica();
    m.aspetto = c.aspetto;
    m.rotazione = c.rotazione;
    m.tremore = 0.6;
    const std::vector<ElementoPtr> e =
        Riconosci(generatore::Genera(Forma::Rettangolo, m, 3).tratti);
    ASSERT_EQ(e.size(), 1u);
    const auto* r = dynamic_cast<const Rettangolo*>(e[0].get());
    ASSERT_TRUE(r) << Tipo(e);
    // Folds the direction to between -45 and 45 degrees, since a rectangle turned by 90 is the
    // same one with its sides swapped: 177 + 360 = 537 leaves 87, which becomes -3.
    double g = std::fmod(r->Direzione().Gradi() + 360.0, 90.0);
    if (g > 45.0) g -= 90.0;
    EXPECT_NEAR(g, c.gradiAttesi, 1.0);
    // Which side is called the base depends on the direction, so the ratio is taken from the
    // longer and the shorter.
    const double lungo = std::max(r->Base(), r->Altezza());
    const double corto = std::min(r->Base(), r->Altezza());
    if (c.quadrato) {
      // A square must have exactly equal sides, not nearly equal ones, even when it was drawn at
      // 1.04 to 1.
      EXPECT_EQ(r->Base(), r->Altezza());
    } else {
      // The tolerance is 8 percent of the ratio: 1.25 may come out between 1.15 and 1.35, which
      // still tells it from a square.
      EXPECT_NEAR(lungo / corto, c.aspetto, 0.08 * c.aspetto);
    }
    EXPECT_NEAR(lungo, 220.0, 15.0);
  }
}

TEST_F(Avanzato, LinesSnapAndOpenChainsKeepTheirDrawnEnds) {
  // The stroke rises 8 pixels over 200, and atan(0.04) is the 2.3 degrees named below.
  const std::vector<ElementoPtr> quasi =
      Riconosci({{{100, 100}, {150, 102}, {200, 104}, {250, 106}, {300, 108}}});
  ASSERT_EQ(quasi.size(), 1u);
  const auto* l = dynamic_cast<const Linea*>(quasi[0].get());
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Primo().y, l->Secondo().y);  // 2.3 degrees off: snapped
  // The same stroke with the option off must give the drawn end points unchanged, which shows that
  // the levelling above came from the option.
  ImpostazioniCorrenti().AllineaAgliAssi = false;
  const std::vector<ElementoPtr> libera =
      Riconosci({{{100, 100}, {150, 102}, {200, 104}, {250, 106}, {300, 108}}});
  ASSERT_EQ(libera.size(), 1u);
  EXPECT_EQ(libera[0]->Scrivi(), "Linea da (100,100) a (300,108);");

  Maniera m = Tipica();
  const Disegno spunta = generatore::Genera(Forma::Spunta, m, 5);
  const std::vector<ElementoPtr> e = Riconosci(spunta.tratti);
  ASSERT_EQ(e.size(), 1u);
  const auto* s = dynamic_cast<const Spezzata*>(e[0].get());
  ASSERT_TRUE(s) << Tipo(e);
  ASSERT_EQ(s->Punti().size(), 3u);
  // Exact equality is meant: an open chain may have its corner placed by fitting, but starts and
  // ends on the very points the pen touched.
  EXPECT_EQ(s->Punti().front(), spunta.tratti[0].front());
  EXPECT_EQ(s->Punti().back(), spunta.tratti[0].back());
}

TEST_F(Avanzato, CirclesAndEllipses) {
  Maniera m = Tipica();
  // The size is a diameter, so a radius of 150 is expected for the circle and, with an aspect of
  // 2, half axes of 150 and 75 for the ellipse.
  m.dimensione = 300;
  const std::vector<ElementoPtr> cerchio =
      Riconosci(generatore::Genera(Forma::Cerchio, m, 2).tratti);
  ASSERT_EQ(cerchio.size(), 1u);
  const auto* c = dynamic_cast<const Curva*>(cerchio[0].get());
  ASSERT_TRUE(c) << Tipo(cerchio);
  ASSERT_EQ(c->Archi().size(), 1u);
  EXPECT_NEAR(c->Archi()[0].Raggio, 150, 6);
  EXPECT_NEAR(c->Archi()[0].Centro.x, m.x, 6);
  EXPECT_NEAR(c->Archi()[0].Centro.y, m.y, 6);
  // A full circle is a single arc that ends exactly where it starts.
  EXPECT_EQ(c->Archi()[0].Inizio, c->Archi()[0].Fine);

  m.aspetto = 2.0;
  m.rotazione = 30;
  const std::vector<ElementoPtr> ellisse =
      Riconosci(generatore::Genera(Forma::Ellisse, m, 2).tratti);
  ASSERT_EQ(ellisse.size(), 1u);
  const auto* el = dynamic_cast<const Ellisse*>(ellisse[0].get());
  ASSERT_TRUE(el) << Tipo(ellisse);
  EXPECT_NEAR(el->SemiasseA(), 150, 8);
  EXPECT_NEAR(el->SemiasseB(), 75, 6);
  EXPECT_NEAR(el->Direzione().Gradi(), 30, 3);
  EXPECT_NEAR(el->Centro().x, m.x, 5);

  // Very long strokes: ten thousand points round a circle (the pen often resting), and a
  // circle of a hundred thousand distinct points.
  Tratto lento;
  // Dividing by 9990 instead of 10000 runs slightly past one full turn, so the stroke closes. The
  // outline is about 1257 pixels long, so some eight points in a row fall on or next to the same
  // pixel.
  for (int i = 0; i < 10000; ++i) {
    const double t = 2 * 3.14159265358979323846 * i / 9990.0;
    lento.push_back({static_cast<int>(std::lround(500 + 200 * std::cos(t))),
                     static_cast<int>(std::lround(400 + 200 * std::sin(t)))});
  }
  // Calls the recogniser itself, without sketch and command, on the stroke with its repeated
  // points still in it.
  const ElementoPtr l = avanzato::RiconosciPercorso(lento, PennaCorrente());
  ASSERT_TRUE(dynamic_cast<const Curva*>(l.get()));
  EXPECT_EQ(dynamic_cast<const Curva*>(l.get())->Archi().size(), 1u);
  Tratto enorme;
  // With a radius of 15900 the outline is about 99900 pixels long, so each step is about one
  // pixel. This one goes through the whole command.
  for (int i = 0; i < 100000; ++i) {
    const double t = 2 * 3.14159265358979323846 * i / 99900.0;
    enorme.push_back({static_cast<int>(std::lround(20000 + 15900 * std::cos(t))),
                      static_cast<int>(std::lround(20000 + 15900 * std::sin(t)))});
  }
  const std::vector<ElementoPtr> grande = Riconosci({enorme});
  ASSERT_EQ(grande.size(), 1u);
  const auto* g = dynamic_cast<const Curva*>(grande[0].get());
  ASSERT_TRUE(g) << Tipo(grande);
  EXPECT_NEAR(g->Archi()[0].Raggio, 15900, 20);
}

TEST_F(Avanzato, InkThatFitsNothingStaysInTheSketchAndOutOfTheLog) {
  Maniera m = Tipica();
  const Disegno scarabocchio = generatore::Genera(Forma::Scarabocchio, m, 4);
  const Tratto linea = {{10, 10}, {60, 40}, {110, 70}, {160, 100}};
  piani.Reimposta();
  // A reference into the current plane, used again after the command has run: the ink must be left
  // in this same sketch.
  schizzo& s = piani.PianoCorrente()->Schizzo();
  s.AggiungiTratto(scarabocchio.tratti[0]);
  s.AggiungiTratto(linea);
  s.AggiungiTratto({{500, 500}, {501, 501}});  // too short, dropped as in the exact mode
  bool ridisegnato = false;
  // Three strokes, three outcomes: the scribble stays, the line becomes an element, and the stroke
  // of two points disappears without being counted.
  const int n = RiconosciCorrente(piani, log, [&] {
    ridisegnato = true;
    // The repaint already sees the ink and no more the recognised strokes.
    EXPECT_EQ(piani.PianoCorrente()->Schizzo().Tratti().size(), 1u);
  });
  // The check inside the callback says nothing if the callback is not called, so the flag proves
  // that it ran.
  EXPECT_TRUE(ridisegnato);
  EXPECT_EQ(n, 1);
  // Just the recognised stroke is logged, with the points as drawn and not the two ends of the
  // line made from them.
  EXPECT_EQ(log.str(), "(10,10)-(60,40)-(110,70)-(160,100)-Pen Up\r\n");
  EXPECT_EQ(piani.ElementiAggiunti(), 1);
  ASSERT_EQ(piani.PianoCorrente()->Elementi().size(), 1u);
  EXPECT_EQ(piani.PianoCorrente()->Elementi()[0]->Scrivi(), "Linea da (10,10) a (160,100);");
  EXPECT_EQ(s.Tratti(), (std::vector<Tratto>{scarabocchio.tratti[0]}));
  // With ink left over the sketch must not count as used up.
  EXPECT_FALSE(s.Consumato());
}

TEST_F(Avanzato, SharpChainsStayChainsAndCurlsStayInk) {
  // Straight pieces through the corners, 4 pixels a step.
  const auto catena = [](const std::vector<Coord>& vertici) {
    // The points lie exactly on the pieces, cut to whole pixels, so the corners are as sharp as
    // the grid allows. The last vertex is added by hand, because each piece stops one step before
    // its end.
    Tratto t;
    for (std::size_t i = 0; i + 1 < vertici.size(); ++i) {
      const Coord a = vertici[i];
      const Coord b = vertici[i + 1];
      const int passi = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 4.0);
      // A piece shorter than 4 pixels has passi = 0 and adds no point, and the division by passi
      // is not reached.
      for (int k = 0; k < passi; ++k) {
        t.push_back({a.x + (b.x - a.x) * k / passi, a.y + (b.y - a.y) * k / passi});
      }
    }
    t.push_back(vertici.back());
    return t;
  };
  // A W: three corners turning about 140 degrees each.
  EXPECT_EQ(Tipo(Riconosci({catena({{100, 100}, {150, 300}, {200, 120}, {250, 300}, {300, 100}})})),
            "Spezzata5");
  // Seven pieces curling round: their corners turn by more than two turns in all.
  EXPECT_EQ(Tipo(Riconosci({catena({{100, 100},
                                    {300, 110},
                                    {180, 250},
                                    {160, 60},
                                    {320, 220},
                                    {90, 240},
                                    {250, 40},
                                    {260, 260}})})),
            "nothing");
}

TEST_F(Avanzato, StrokesWhoseEndsMeetAreJoinedInDrawingOrder) {
  Maniera m = Tipica();
  m.vuoto = 0.05;
  const Disegno due = generatore::Genera(Forma::RettangoloDueTratti, m, 1);
  // Fatal, because the test means nothing unless the rectangle really came in two strokes.
  ASSERT_EQ(due.tratti.size(), 2u);
  const std::vector<ElementoPtr> e = Riconosci(due.tratti);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_TRUE(dynamic_cast<const Rettangolo*>(e[0].get())) << Tipo(e);
  EXPECT_EQ(registrati, 2);

  // A closed outline takes no other stroke, even one that begins where it closes.
  Maniera cerchio = Tipica();
  cerchio.vuoto = 0.0;
  const Disegno tondo = generatore::Genera(Forma::Cerchio, cerchio, 1);
  // The tail begins on the circle's very last point, so nearness alone would join the two; the
  // closed outline is what must keep them apart.
  const Tratto coda = {tondo.tratti[0].back(),
                       {tondo.tratti[0].back().x + 40, tondo.tratti[0].back().y + 3},
                       {tondo.tratti[0].back().x + 80, tondo.tratti[0].back().y + 6},
                       {tondo.tratti[0].back().x + 120, tondo.tratti[0].back().y + 9}};
  EXPECT_EQ(Tipo(Riconosci({tondo.tratti[0], coda})), "Curva1 Linea");

  // A circle in two half strokes, the second drawn back the other way, and a square side by
  // side in four strokes each begun where the last one ended.
  Tratto primaMeta;
  Tratto secondaMeta;
  // Both halves start on the right, at (380,300) and (382,301), and end on the left, at (220,300)
  // and (222,301). End meets end, so one half has to be read backwards for the two to make a ring.
  for (int i = 0; i <= 30; ++i) {
    const double a = 3.14159265358979323846 * i / 30.0;
    primaMeta.push_back({static_cast<int>(std::lround(300 + 80 * std::cos(a))),
                         static_cast<int>(std::lround(300 + 80 * std::sin(a)))});
    secondaMeta.push_back({static_cast<int>(std::lround(302 + 80 * std::cos(a))),
                           static_cast<int>(std::lround(301 - 80 * std::sin(a)))});
  }
  EXPECT_EQ(Tipo(Riconosci({primaMeta, secondaMeta})), "Curva1");
  // Each side starts less than 5 pixels from where the last one stopped, and the fourth ends 4
  // pixels above or below the first start: (100,104) against (100,100).
  const Tratto lati[] = {{{100, 100}, {150, 101}, {200, 100}},
                         {{203, 102}, {202, 150}, {201, 200}},
                         {{199, 203}, {150, 202}, {101, 201}},
                         {{98, 198}, {99, 150}, {100, 104}}};
  std::vector<Tratto> quadrato;
  for (const Tratto& l : lati) {
    Tratto t;
    // Ten points for each half of a side, then its last point, to give strokes as dense as drawn
    // ones.
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
      for (int k = 0; k < 10; ++k) {
        t.push_back(
            {l[i].x + (l[i + 1].x - l[i].x) * k / 10, l[i].y + (l[i + 1].y - l[i].y) * k / 10});
      }
    }
    t.push_back(l.back());
    quadrato.push_back(t);
  }
  const std::vector<ElementoPtr> q = Riconosci(quadrato);
  ASSERT_EQ(q.size(), 1u) << Tipo(q);
  const auto* r = dynamic_cast<const Rettangolo*>(q[0].get());
  ASSERT_TRUE(r) << Tipo(q);
  EXPECT_EQ(r->Base(), r->Altezza());
  EXPECT_EQ(r->Direzione().Gradi(), 0.0);
  // The four strokes all count as recognised although they make a single element.
  EXPECT_EQ(registrati, 4);

  // Two strokes far apart relative to their size stay two elements.
  const std::vector<ElementoPtr> separati = Riconosci(
      {{{0, 0}, {40, 0}, {80, 0}, {120, 0}}, {{200, 60}, {240, 60}, {280, 60}, {320, 60}}});
  // The gap from (120,0) to (200,60) is 100 pixels, nearly as long as the strokes of 120
  // themselves.
  EXPECT_EQ(Tipo(separati), "Linea Linea");
  // The second stroke begins where the first ends: one chain, in the order drawn.
  const std::vector<ElementoPtr> catena = Riconosci(
      {{{0, 0}, {40, 0}, {80, 0}, {120, 0}}, {{123, 2}, {123, 40}, {123, 80}, {123, 120}}});
  ASSERT_EQ(catena.size(), 1u);
  const auto* s = dynamic_cast<const Spezzata*>(catena[0].get());
  ASSERT_TRUE(s) << Tipo(catena);
  // The first point belongs to the first stroke and the last to the second, so joining has not
  // turned the chain round.
  EXPECT_EQ(s->Punti().front(), (Coord{0, 0}));
  EXPECT_EQ(s->Punti().back(), (Coord{123, 120}));
}

TEST_F(Avanzato, TheExactModeNeverMakesAnEllipseAndStaysAsItWas) {
  // Overrides the value set in SetUp, so that the same command takes the exact path with the same
  // ellipses.
  ImpostazioniCorrenti().RiconoscimentoAvanzato = false;
  for (std::uint64_t seme = 1; seme <= 5; ++seme) {
    const Disegno d = generatore::Genera(Forma::Ellisse, Tipica(), seme);
    piani.Reimposta();
    piani.PianoCorrente()->Schizzo().AggiungiTratto(d.tratti[0]);
    RiconosciCorrente(piani, log, {});
    for (const ElementoPtr& e : piani.PianoCorrente()->Elementi()) {
      EXPECT_FALSE(dynamic_cast<const Ellisse*>(e.get()));
    }
    // The exact mode empties the sketch, ink or not.
    EXPECT_TRUE(piani.PianoCorrente()->Schizzo().Tratti().empty());
  }
}

TEST_F(Avanzato, InputsAtTheEdgesGiveAResultNotAFault) {
  // No points, one point repeated, strokes that go back and forth on themselves, and corners at
  // both ends of the 32-bit range, where a difference of two coordinates no longer fits an int.
  const std::vector<Tratto> casi = {
      {},
      {{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}},
      {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}},
      {{0, 0}, {100, 0}, {0, 0}, {100, 0}, {0, 0}, {100, 0}},
      {{INT32_MIN, INT32_MIN},
       {INT32_MAX, INT32_MAX},
       {INT32_MIN, INT32_MAX},
       {INT32_MAX, INT32_MIN}},
      {{INT32_MAX, 0}, {INT32_MAX - 1, 1}, {INT32_MAX - 2, 0}, {INT32_MAX - 3, 1}, {INT32_MAX, 0}},
  };
  for (const Tratto& t : casi) {
    // A null result is allowed and means that nothing was recognised. If there is an element, it
    // must also be able to write its statement, even with such coordinates.
    const ElementoPtr e = avanzato::RiconosciPercorso(t, PennaCorrente());
    if (e) {
      EXPECT_FALSE(e->Scrivi().empty());
    }
  }
  std::vector<bool> usati;
  // Strokes can be joined or left as ink but not split, so there are at most as many elements as
  // strokes.
  EXPECT_TRUE(avanzato::RiconosciTratti(casi, PennaCorrente(), usati).size() <= casi.size());
  // One flag for each stroke, the empty one included, so that the flags can be matched to the
  // strokes by index.
  EXPECT_EQ(usati.size(), casi.size());
}
