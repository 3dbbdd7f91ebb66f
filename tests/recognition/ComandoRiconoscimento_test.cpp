// The recognition command over the current plane: elements, counter, log lines and the
// repaint while the sketch is consumed; and whole drawings recognised against golden files.
#include "recognition/ComandoRiconoscimento.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "files/FilePTI.h"
#include "files/ScritturaDisegno.h"
#include "model/Impostazioni.h"
#include "model/Linea.h"
#include "model/Penna.h"
#include "support/TestData.h"

namespace {

// Steps from da by (dx, dy), with da itself as the first point, so the last point lies punti - 1
// steps away: Retto({10, 100}, 1, 0, 100) ends at (109, 100), not (110, 100). With punti at 0 the
// stroke is empty.
Tratto Retto(Coord da, int dx, int dy, int punti) {
  Tratto t;
  for (int k = 0; k < punti; ++k) t.push_back({da.x + k * dx, da.y + k * dy});
  return t;
}

// Cuts the text at each CR LF and drops the terminators, so "a\r\nb\r\n" gives {"a", "b"} and
// empty text gives no lines. A tail without CR LF is left out of the result and fails the check at
// the end, which doesn't stop the caller.
std::vector<std::string> Righe(const std::string& testo) {
  std::vector<std::string> righe;
  std::size_t inizio = 0;
  for (std::size_t fine; (fine = testo.find("\r\n", inizio)) != std::string::npos;
       inizio = fine + 2) {
    righe.push_back(testo.substr(inizio, fine - inizio));
  }
  EXPECT_EQ(inizio, testo.size()) << "text after the last CR LF";
  return righe;
}

// Settings and pens live outside the fixture and outlast a test, so both are set up anew before
// each one. The pens are created again afterwards because a test may recolour the current pen.
class RiconosciCorrenteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ImpostazioniDiAvvio();
    CreaPenne();
    piani.AggiungiPiano("NoName01");
  }
  void TearDown() override { CreaPenne(); }

  // Looks up the current plane on every call, so after AggiungiPiano it returns the sketch of the
  // newly added plane.
  schizzo& Schizzo() { return piani.PianoCorrente()->Schizzo(); }

  Piani piani;
  std::ostringstream log;
};

}  // namespace

TEST_F(RiconosciCorrenteTest, EveryLongStrokeGivesOneElementInOrder) {
  // Set before recognition, because the element is later expected to carry this colour in its own
  // pen.
  PennaCorrente().colore = colori::Verde;
  Schizzo().AggiungiTratto(Retto({10, 100}, 1, 0, 100));
  Schizzo().AggiungiTratto(Retto({300, 10}, 0, 1, 100));
  Schizzo().AggiungiTratto(Retto({500, 500}, 1, 1, 3));  // too short: neither logged nor kept

  int ridisegni = 0;
  // The callback pins down the order inside the command: by the time it runs, both elements are in
  // the plane and the sketch is marked consumed. The strokes are emptied and the mark is cleared
  // by the time the command returns, as the last checks show.
  const int registrati = RiconosciCorrente(piani, log, [&] {
    ++ridisegni;
    // The repaint shows the new elements and no strokes.
    EXPECT_TRUE(Schizzo().Consumato());
    EXPECT_EQ(Schizzo().TrattiDaDisegnare(), nullptr);
    EXPECT_EQ(piani.PianoCorrente()->Elementi().size(), 2u);
  });

  EXPECT_EQ(registrati, 2);
  EXPECT_EQ(ridisegni, 1);
  EXPECT_EQ(piani.ElementiAggiunti(), 2);
  const std::vector<std::string> righe = Righe(log.str());
  // Stops the test here if a line is missing, since the next checks index righe directly.
  ASSERT_EQ(righe.size(), 2u);
  // The 24 characters end inside the third point, (12,100); the 17 compared below run from the
  // dash before the last point to the end of the line.
  EXPECT_EQ(righe[0].substr(0, 24), "(10,100)-(11,100)-(12,10");
  EXPECT_EQ(righe[1].substr(righe[1].size() - 17), "-(300,109)-Pen Up");

  const auto& elementi = piani.PianoCorrente()->Elementi();
  ASSERT_EQ(elementi.size(), 2u);
  const auto* orizzontale = dynamic_cast<const Linea*>(elementi[0].get());
  const auto* verticale = dynamic_cast<const Linea*>(elementi[1].get());
  ASSERT_NE(orizzontale, nullptr);
  ASSERT_NE(verticale, nullptr);
  EXPECT_EQ(orizzontale->Primo(), (Coord{10, 100}));
  EXPECT_EQ(orizzontale->Secondo(), (Coord{109, 100}));
  EXPECT_EQ(verticale->Secondo(), (Coord{300, 109}));
  EXPECT_EQ(orizzontale->PennaPropria().colore, colori::Verde);

  EXPECT_TRUE(Schizzo().Tratti().empty());
  EXPECT_TRUE(Schizzo().TrattiPronti().empty());
  EXPECT_FALSE(Schizzo().Consumato());
}

// The returned count and ElementiAggiunti start again with each command, 2 and then 1, while the
// plane's elements and the log accumulate to 3. The second result also shows that the first two
// strokes are not recognised again.
TEST_F(RiconosciCorrenteTest, TheCounterDescribesOnlyTheLastRecognition) {
  Schizzo().AggiungiTratto(Retto({10, 100}, 1, 0, 100));
  Schizzo().AggiungiTratto(Retto({300, 10}, 0, 1, 100));
  // An empty callback is valid: the command must work without a repaint.
  EXPECT_EQ(RiconosciCorrente(piani, log, {}), 2);
  Schizzo().AggiungiTratto(Retto({10, 300}, 1, 0, 50));
  EXPECT_EQ(RiconosciCorrente(piani, log, {}), 1);
  EXPECT_EQ(piani.ElementiAggiunti(), 1);
  EXPECT_EQ(piani.PianoCorrente()->Elementi().size(), 3u);
  EXPECT_EQ(Righe(log.str()).size(), 3u);
}

// A three-point stroke yields no element and no log text, yet it is still removed from the sketch.
TEST_F(RiconosciCorrenteTest, NothingToRecogniseStillRepaintsAndEmptiesTheSketch) {
  Schizzo().AggiungiTratto(Retto({10, 10}, 1, 0, 3));
  int ridisegni = 0;
  EXPECT_EQ(RiconosciCorrente(piani, log, [&] { ++ridisegni; }), 0);
  EXPECT_EQ(ridisegni, 1);
  EXPECT_EQ(log.str(), "");
  EXPECT_EQ(piani.ElementiAggiunti(), 0);
  EXPECT_TRUE(piani.PianoCorrente()->Elementi().empty());
  EXPECT_TRUE(Schizzo().Tratti().empty());
}

// The stroke is drawn before the second plane is added, so it belongs to plane 0 and must still be
// waiting there after the command has run.
TEST_F(RiconosciCorrenteTest, OnlyTheCurrentPlaneIsRecognised) {
  Schizzo().AggiungiTratto(Retto({10, 100}, 1, 0, 100));
  piani.AggiungiPiano("Secondo");  // becomes current, without strokes
  EXPECT_EQ(RiconosciCorrente(piani, log, {}), 0);
  EXPECT_EQ(piani.Piano(0)->Schizzo().Tratti().size(), 1u);
  EXPECT_TRUE(piani.Piano(0)->Elementi().empty());
}

TEST(RiconosciCorrente, WithoutAPlaneDoesNothing) {
  Piani vuoto;
  std::ostringstream log;
  EXPECT_EQ(RiconosciCorrente(vuoto, log, {}), 0);
  EXPECT_EQ(vuoto.ElementiAggiunti(), 0);
}

// Each field first gets a value other than its starting one, so a setting that the reset skipped
// would show. Since s refers to the live settings, the checks read what the reset wrote.
TEST(ImpostazioniDiAvvio, PutsEverySettingBack) {
  Impostazioni& s = ImpostazioniCorrenti();
  s.FiltroAttivo = false;
  s.VelocitaLinee = 0.9;
  s.AssestamentoPoligoni = false;
  s.AngoliPreferiti[4].attivo = true;
  s.SpostamentoMassimo = 3;
  ImpostazioniDiAvvio();
  EXPECT_TRUE(s.FiltroAttivo);
  EXPECT_EQ(s.VelocitaLinee, 0.2);
  EXPECT_TRUE(s.AssestamentoPoligoni);
  EXPECT_FALSE(s.AngoliPreferiti[4].attivo);
  EXPECT_EQ(s.SpostamentoMassimo, 15);
}

// Mouse-drawn strokes (uneven spacing, a pixel of jitter) recognised as in the editor.
TEST(RiconoscimentoGolden, DrawnShapes) {
  const char* const nomi[] = {"quadrato", "rettangolo", "cerchio", "triangolo",
                              "linea",    "elle",       "disegno"};
  for (const char* nome : nomi) {
    SCOPED_TRACE(nome);
    // Settings and pens are shared by the whole process, so each drawing starts from the same
    // state whatever ran before it.
    ImpostazioniDiAvvio();
    CreaPenne();
    const std::string base = std::string("riconosci-") + nome;
    Piani piani;
    piani.AggiungiPiano("NoName01");
    ASSERT_TRUE(ImportaPunti(piani.PianoCorrente()->Schizzo(),
                             (test::DataDir() / (base + ".PTI")).string()));
    std::ostringstream log;
    RiconosciCorrente(piani, log, {});
    std::ostringstream disegno;
    disegno << piani;
    EXPECT_TRUE(test::UgualeAlGolden(disegno.str(), base + ".QSK"));

    // The log holds the strokes as drawn: the file's own lines, less the short stroke.
    std::vector<std::string> attese = Righe(test::LeggiFile(test::DataDir() / (base + ".PTI")));
    // The first and last lines of the file have no counterpart in the log. For "disegno" one more
    // line goes, which works because its short stroke is the last one in the file.
    attese.erase(attese.begin());
    attese.pop_back();
    if (std::string(nome) == "disegno") attese.pop_back();
    EXPECT_TRUE(Righe(log.str()) == attese) << "the log differs from the drawn strokes";
  }
}

// The same strokes anywhere on the surface give the same elements, moved with them: the
// window of arc centres follows the stroke. Moved down and right as on a large screen, and
// far up and left.
TEST(RiconoscimentoGolden, MovedStrokesGiveTheMovedElements) {
  const char* const nomi[] = {"quadrato", "rettangolo", "cerchio", "triangolo",
                              "linea",    "elle",       "disegno"};
  const Coord spostamenti[] = {{800, 550}, {1500, 900}, {-20000, -7000}};
  for (const char* nome : nomi) {
    const auto tratti =
        FilePTI::Leggi((test::DataDir() / (std::string("riconosci-") + nome + ".PTI")).string());
    ASSERT_TRUE(tratti) << nome;
    for (const Coord d : spostamenti) {
      SCOPED_TRACE(::testing::Message() << nome << " moved by " << d);
      // Recognises a list of strokes in a fresh plane and returns the planes together with the
      // elements' written form. Returning the planes keeps the elements alive, so that the caller
      // can still move them.
      const auto riconosci = [](const std::vector<Tratto>& elenco) {
        ImpostazioniDiAvvio();
        CreaPenne();
        Piani piani;
        piani.AggiungiPiano("NoName01");
        for (const Tratto& t : elenco) piani.PianoCorrente()->Schizzo().AggiungiTratto(t);
        std::ostringstream log;
        RiconosciCorrente(piani, log, {});
        std::vector<std::string> scritti;
        for (const ElementoPtr& e : piani.PianoCorrente()->Elementi())
          scritti.push_back(e->Scrivi());
        return std::make_pair(std::move(piani), scritti);
      };
      // Repeated for every shift, because Trasla below changes these elements in place; reusing
      // them would add one shift to the next.
      auto [qui, _] = riconosci(*tratti);
      std::vector<Tratto> spostati = *tratti;
      for (Tratto& t : spostati) {
        for (Coord& c : t) c = {c.x + d.x, c.y + d.y};
      }
      const auto [piani, altrove] = riconosci(spostati);
      std::vector<std::string> attesi;
      for (const ElementoPtr& e : qui.PianoCorrente()->Elementi()) {
        // Moves the elements recognised at the original place, so the comparison sets "recognise,
        // then move" against "move, then recognise". The order of the elements counts too.
        e->Trasla(d.x, d.y);
        attesi.push_back(e->Scrivi());
      }
      EXPECT_EQ(altrove, attesi);
    }
  }
}
