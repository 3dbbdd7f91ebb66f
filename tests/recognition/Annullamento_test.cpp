// Long commands told how far they have got and stopped early: a stopped recognition or
// adjustment leaves the plane set, the sketch, the counter of the last recognition and the
// working log exactly as they were, at whatever point it is stopped, also inside one long
// stroke's segmentation; one run to its end gives what the command without progress gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files/FilePTI.h"
#include "files/ScritturaDisegno.h"
#include "model/Avanzamento.h"
#include "model/Impostazioni.h"
#include "model/Linea.h"
#include "model/Penna.h"
#include "model/PianoDiLavoro.h"
#include "model/Spezzata.h"
#include "recognition/ComandoRiconoscimento.h"
#include "support/TestData.h"

namespace {

// Everything a command could change: every plane with its elements and moved marks, every
// sketch with its prepared strokes and consumed flag, the current plane, the counter.
std::string Stato(const Piani& piani) {
  std::ostringstream s;
  s << piani << "corrente " << piani.Corrente() << " aggiunti " << piani.ElementiAggiunti() << "\n";
  for (int i = 0; i < piani.NumeroPiani(); ++i) {
    const PianoLavoro& p = *piani.Piano(i);
    for (const ElementoPtr& e : p.Elementi())
      s << e->Scrivi() << (e->Spostato() ? "*" : "") << "\n";
    for (const Tratto& t : p.Schizzo().Tratti()) {
      for (const Coord& c : t) s << c << "-";
      s << "|\n";
    }
    s << "pronti " << p.Schizzo().TrattiPronti().size() << " consumato " << p.Schizzo().Consumato()
      << "\n";
  }
  return s.str();
}

// A drawing after a first recognition (so that the counter is not zero), with the strokes of
// a second one drawn and waiting in the current plane, and a plane behind it.
void Prepara(Piani& piani, std::ostringstream& log) {
  piani.AggiungiPiano("Sfondo");
  piani.Piano(0)->AggiungiElemento(std::make_unique<Linea>(0, 0, 50, 0, PennaCorrente()));
  piani.AggiungiPiano("Lavoro");
  piani.ImpostaCorrente(1);
  log << "Start" << FineRiga;
  ASSERT_TRUE(ImportaPunti(piani.PianoCorrente()->Schizzo(),
                           (test::DataDir() / "riconosci-quadrato.PTI").string()));
  RiconosciCorrente(piani, log, {});
  ASSERT_GT(piani.ElementiAggiunti(), 0);
  ASSERT_TRUE(ImportaPunti(piani.PianoCorrente()->Schizzo(),
                           (test::DataDir() / "riconosci-disegno.PTI").string()));
  // A short stroke, which the exact mode drops and the advanced one keeps.
  piani.PianoCorrente()->Schizzo().AggiungiTratto({{1, 1}, {2, 2}});
}

class Annullamento : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ImpostazioniDiAvvio();
    CreaPenne();
    ImpostazioniCorrenti().RiconoscimentoAvanzato = GetParam();
  }
  void TearDown() override { ImpostazioniDiAvvio(); }
};

TEST_P(Annullamento, AStoppedRecognitionLeavesEverythingAsItWas) {
  // The run to its end: the calls it makes, and what it gives.
  Piani completo;
  std::ostringstream logCompleto;
  Prepara(completo, logCompleto);
  std::vector<std::pair<std::int64_t, std::int64_t>> chiamate;
  const Riconoscimento fatto =
      RiconosciCorrente(completo, logCompleto, {}, [&chiamate](std::int64_t f, std::int64_t t) {
        chiamate.emplace_back(f, t);
        return true;
      });
  EXPECT_EQ(fatto.conclusione, Conclusione::Completato);
  ASSERT_GE(chiamate.size(), 2u);
  for (std::size_t i = 0; i < chiamate.size(); ++i) {
    EXPECT_LE(chiamate[i].first, chiamate[i].second);
    if (i > 0) {
      EXPECT_GE(chiamate[i].first, chiamate[i - 1].first);
    }
  }
  EXPECT_EQ(chiamate.back().first, chiamate.back().second);

  // The same as the command without progress.
  Piani semplice;
  std::ostringstream logSemplice;
  Prepara(semplice, logSemplice);
  int ridisegni = 0;
  EXPECT_EQ(RiconosciCorrente(semplice, logSemplice, [&ridisegni] { ++ridisegni; }),
            fatto.registrati);
  EXPECT_EQ(ridisegni, 1);
  EXPECT_EQ(Stato(completo), Stato(semplice));
  EXPECT_EQ(logCompleto.str(), logSemplice.str());
  EXPECT_GT(completo.ElementiAggiunti(), 0);

  // Stopped at each of those calls.
  for (std::size_t ferma = 0; ferma < chiamate.size(); ++ferma) {
    SCOPED_TRACE(ferma);
    Piani piani;
    std::ostringstream log;
    Prepara(piani, log);
    const std::string prima = Stato(piani);
    const std::string logPrima = log.str();
    std::size_t n = 0;
    int ridisegnato = 0;
    const Riconoscimento r = RiconosciCorrente(
        piani, log, [&ridisegnato] { ++ridisegnato; },
        [&n, ferma](std::int64_t, std::int64_t) { return n++ < ferma; });
    EXPECT_EQ(r.conclusione, Conclusione::Annullato);
    EXPECT_EQ(Stato(piani), prima);
    EXPECT_EQ(log.str(), logPrima);
    EXPECT_EQ(ridisegnato, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(ModoEsattoEAvanzato, Annullamento, ::testing::Bool());

TEST(AnnullamentoTrattoLungo, AStopInsideOneLongStrokeEndsItsWorkAndChangesNothing) {
  ImpostazioniDiAvvio();
  CreaPenne();
  // One stroke of thousands of points, a wavering spiral: its segmentation alone is long work.
  const auto disegno = [](Piani& piani, std::ostringstream& log) {
    piani.AggiungiPiano("Sfondo");
    piani.Piano(0)->AggiungiElemento(std::make_unique<Linea>(0, 0, 50, 0, PennaCorrente()));
    piani.AggiungiPiano("Lavoro");
    log << "Start" << FineRiga;
    Tratto t;
    for (int i = 0; i < 2000; ++i) {
      const double a = i * 0.01;
      const double r = 100 + i * 0.05 + (i % 7) * 0.9;
      t.push_back(
          {static_cast<int>(1000 + r * std::cos(a)), static_cast<int>(1000 + r * std::sin(a))});
    }
    piani.PianoCorrente()->Schizzo().AggiungiTratto(t);
  };
  Piani completo;
  std::ostringstream logCompleto;
  disegno(completo, logCompleto);
  std::int64_t chiamate = 0;
  std::vector<std::pair<std::int64_t, std::int64_t>> detti;
  EXPECT_EQ(RiconosciCorrente(completo, logCompleto, {},
                              [&chiamate, &detti](std::int64_t f, std::int64_t t) {
                                ++chiamate;
                                detti.emplace_back(f, t);
                                return true;
                              })
                .conclusione,
            Conclusione::Completato);
  // The progress moves inside the one stroke, never back, and ends at the whole.
  std::set<std::int64_t> dentro;
  for (std::size_t i = 0; i < detti.size(); ++i) {
    EXPECT_EQ(detti[i].second, detti.front().second);
    if (i > 0) {
      EXPECT_GE(detti[i].first, detti[i - 1].first);
    }
    if (0 < detti[i].first && detti[i].first < detti[i].second) dentro.insert(detti[i].first);
  }
  EXPECT_GE(dentro.size(), 3u);
  EXPECT_EQ(detti.back().first, detti.back().second);
  Piani semplice;
  std::ostringstream logSemplice;
  disegno(semplice, logSemplice);
  RiconosciCorrente(semplice, logSemplice, {});
  EXPECT_EQ(Stato(completo), Stato(semplice));
  EXPECT_EQ(logCompleto.str(), logSemplice.str());
  // Asked inside the stroke, not only before and after it.
  ASSERT_GT(chiamate, 4);

  for (const std::int64_t ferma : {std::int64_t{1}, std::int64_t{2}, chiamate / 2, chiamate - 2}) {
    SCOPED_TRACE(ferma);
    Piani piani;
    std::ostringstream log;
    disegno(piani, log);
    const std::string prima = Stato(piani);
    const std::string logPrima = log.str();
    std::int64_t n = 0;
    const Riconoscimento r = RiconosciCorrente(
        piani, log, {}, [&n, ferma](std::int64_t, std::int64_t) { return ++n <= ferma; });
    EXPECT_EQ(r.conclusione, Conclusione::Annullato);
    // The work ended at the answer: it asked no more.
    EXPECT_EQ(n, ferma + 1);
    EXPECT_EQ(Stato(piani), prima);
    EXPECT_EQ(log.str(), logPrima);
  }
}

TEST(AnnullamentoAssestamento, AStoppedAdjustmentMovesNoElement) {
  CreaPenne();
  const auto piano = [] {
    Piani piani;
    piani.AggiungiPiano("P");
    // A chain of lines, each a few pixels short of the next: one move per pass.
    int x = 0;
    for (int k = 0; k < 40; ++k) {
      piani.PianoCorrente()->AggiungiElemento(
          std::make_unique<Linea>(x, k % 2, x + 20 + k % 7, k % 2, PennaCorrente()));
      x += 23 + k % 7;
    }
    piani.PianoCorrente()->AggiungiElemento(std::make_unique<Spezzata>(
        std::vector<Coord>{{0, 10}, {50, 10}, {50, 40}, {5, 13}}, PennaCorrente()));
    piani.PianoCorrente()->Elementi()[3]->SegnaSpostato();
    return piani;
  };
  Piani completo = piano();
  std::int64_t chiamate = 0;
  EXPECT_EQ(completo.AssestaCorrente(8,
                                     [&chiamate](std::int64_t f, std::int64_t t) {
                                       EXPECT_LE(f, t);
                                       ++chiamate;
                                       return true;
                                     }),
            Conclusione::Completato);
  Piani semplice = piano();
  EXPECT_TRUE(semplice.AssestaCorrente(8));
  EXPECT_EQ(Stato(completo), Stato(semplice));
  EXPECT_NE(Stato(completo), Stato(piano()));
  ASSERT_GT(chiamate, 5);

  for (std::int64_t ferma = 0; ferma < chiamate; ++ferma) {
    SCOPED_TRACE(ferma);
    Piani piani = piano();
    const std::string prima = Stato(piani);
    std::int64_t n = 0;
    EXPECT_EQ(
        piani.AssestaCorrente(8, [&n, ferma](std::int64_t, std::int64_t) { return n++ < ferma; }),
        Conclusione::Annullato);
    EXPECT_EQ(Stato(piani), prima);
  }
}

}  // namespace
