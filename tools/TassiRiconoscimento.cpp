// quila-rates: draws every shape of the stroke generator many times at each difficulty and
// prints, for the exact and the advanced recognition, how often the element made of the
// drawing is the one the drawer meant.
//
//   quila-rates [--campioni N] [--seme S]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "model/Curva.h"
#include "model/Impostazioni.h"
#include "model/Linea.h"
#include "model/Penna.h"
#include "model/PianoDiLavoro.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"
#include "recognition/ComandoRiconoscimento.h"
#include "tools/GeneratoreTratti.h"
#include "tools/Giudizio.h"

namespace {

using generatore::Difficolta;
using generatore::Forma;

// Whether recognising the drawing in one mode makes of it the one element meant.
bool Riconosciuto(const generatore::Disegno& disegno, bool avanzato) {
  ImpostazioniDiAvvio();
  // Set after ImpostazioniDiAvvio, so that call cannot overwrite the mode chosen for this run.
  ImpostazioniCorrenti().RiconoscimentoAvanzato = avanzato;
  // Each call builds its own Piani, so strokes and elements of one drawing cannot reach the
  // judgement of the next.
  Piani piani;
  piani.Reimposta();
  for (const Tratto& t : disegno.tratti) piani.PianoCorrente()->Schizzo().AggiungiTratto(t);
  // The recognition needs a stream to write to; its text is dropped, and only the elements left on
  // the current plane are judged.
  std::ostringstream log;
  RiconosciCorrente(piani, log, {});
  return giudizio::Giusto(disegno, piani.PianoCorrente()->Elementi());
}

}  // namespace

int main(int argc, char** argv) {
  int campioni = 200;
  std::uint64_t seme = 1;
  // Options are read in pairs of name and value. A last name without a value is ignored, and an
  // unknown name is skipped together with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--campioni")
      campioni = std::max(1, std::atoi(argv[i + 1]));
    else if (a == "--seme")
      seme = std::strtoull(argv[i + 1], nullptr, 10);
  }
  CreaPenne();
  std::printf("Recognition rates, %d drawings per cell (seed %llu): exact / advanced, %%\n\n",
              campioni, static_cast<unsigned long long>(seme));
  std::printf("| %-24s |", "shape");
  for (Difficolta d : generatore::TutteLeDifficolta()) {
    std::printf(" %-15s |", generatore::Nome(d).c_str());
  }
  // The rule matches the cells: 24 characters plus two spaces make 26 dashes, 15 plus two make 17.
  // The loop draws four such columns, three difficulties and the total.
  std::printf(" %-15s |\n|%s|", "all", std::string(26, '-').c_str());
  for (int k = 0; k < 4; ++k) std::printf("%s|", std::string(17, '-').c_str());
  std::printf("\n");
  // One slot per difficulty, indexed by col in the order of TutteLeDifficolta. A fourth difficulty
  // would need larger vectors here, and changes to the rule above and to each factor of 3 below.
  std::vector<long> totaleEsatto(3, 0);
  std::vector<long> totaleAvanzato(3, 0);
  long n = 0;
  for (Forma f : generatore::TutteLeForme()) {
    std::printf("| %-24s |", generatore::Nome(f).c_str());
    long rigaE = 0;
    long rigaA = 0;
    std::size_t col = 0;
    for (Difficolta d : generatore::TutteLeDifficolta()) {
      long esatti = 0;
      long avanzati = 0;
      for (int i = 0; i < campioni; ++i) {
        // Every cell and sample gets a seed computed from its indices, so a run can be repeated.
        // With seme 1, sample 2 of Zigzag (2) at Media (1) gives 1000003 + 15838 + 209458 +
        // 15485863 = 16711162. Unsigned arithmetic wraps on overflow. Reordering either enum
        // changes the drawings, and so the rates.
        const std::uint64_t s = seme * 1000003ULL + static_cast<std::uint64_t>(i) * 7919ULL +
                                static_cast<std::uint64_t>(f) * 104729ULL +
                                static_cast<std::uint64_t>(d) * 15485863ULL;
        const generatore::Disegno disegno = generatore::Genera(f, d, s);
        // Both modes judge the same drawing, so a difference between the two rates comes from the
        // mode and not from the sample.
        esatti += Riconosciuto(disegno, false) ? 1 : 0;
        avanzati += Riconosciuto(disegno, true) ? 1 : 0;
      }
      // The 100.0 comes first to make the division floating point: 150 right out of 200 prints
      // 75.0.
      std::printf(" %5.1f / %5.1f   |", 100.0 * esatti / campioni, 100.0 * avanzati / campioni);
      rigaE += esatti;
      rigaA += avanzati;
      totaleEsatto[col] += esatti;
      totaleAvanzato[col] += avanzati;
      ++col;
    }
    // The drawings in one row, over three difficulties: 600 for 200 samples.
    const double tot = 3.0 * campioni;
    std::printf(" %5.1f / %5.1f   |\n", 100.0 * rigaE / tot, 100.0 * rigaA / tot);
    // Counts the shapes, which the last row needs for its divisors.
    ++n;
  }
  std::printf("| %-24s |", "all shapes");
  long e = 0;
  long a = 0;
  for (std::size_t c = 0; c < 3; ++c) {
    // A column holds n * campioni drawings, so 15 shapes of 200 samples divide by 3000, and the
    // grand total below by 9000.
    std::printf(" %5.1f / %5.1f   |", 100.0 * totaleEsatto[c] / (n * campioni),
                100.0 * totaleAvanzato[c] / (n * campioni));
    e += totaleEsatto[c];
    a += totaleAvanzato[c];
  }
  std::printf(" %5.1f / %5.1f   |\n", 100.0 * e / (3.0 * n * campioni),
              100.0 * a / (3.0 * n * campioni));
  return 0;
}
