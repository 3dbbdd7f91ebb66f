// The recognition command: every stroke of the current plane becomes at most one element.
// One operation serves the editor and the command-line tool.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/Coord.h"
#include "model/Avanzamento.h"
#include "model/Elemento.h"
#include "model/PianoDiLavoro.h"

// Resets the element counter, exports the current plane's strokes to the log, builds one
// element per prepared stroke with PennaCorrente and adds it to the current plane (counted
// in ElementiAggiunti), calls ridisegna (when given) while the sketch is still consumed, then
// empties the sketch. Returns the number of stroke lines logged (0, with nothing changed,
// when memory runs out). Nothing without a current plane. With the setting
// RiconoscimentoAvanzato on, the advanced recogniser does the work instead
// (recognition/avanzato/ComandoAvanzato.h).
int RiconosciCorrente(Piani& piani, std::ostream& log, const std::function<void()>& ridisegna);

// How a recognition ended, and the stroke lines it logged.
struct Riconoscimento {
  Conclusione conclusione = Conclusione::Completato;
  int registrati = 0;
};

// The same, telling avanzamento how many prepared strokes are done (in the advanced mode:
// 0 of 1 before and 1 of 1 after the whole work). The work runs on a copy of the sketch with
// the log in a buffer, and the drawing, the counter and the log take its result only at the
// end: a stop through avanzamento or a lack of memory leaves them exactly as they were.
Riconoscimento RiconosciCorrente(Piani& piani, std::ostream& log,
                                 const std::function<void()>& ridisegna,
                                 const Avanzamento& avanzamento);

// A recognition made but not yet given to the drawing.
struct RiconoscimentoPronto {
  bool conPiano = false;  // there was a current plane
  schizzo lavoro;         // the sketch as the recognition leaves it
  std::string log;        // the lines for the working log
  std::vector<ElementoPtr> elementi;
  int registrati = 0;
};

struct Preparazione {
  Conclusione conclusione = Conclusione::Completato;
  std::optional<RiconoscimentoPronto> pronto;  // when Completato
};

// The first half of the recognition with progress: it only reads the plane set, the settings
// and PennaCorrente, so that another thread may draw the plane set meanwhile.
Preparazione PreparaRiconoscimento(const Piani& piani, const Avanzamento& avanzamento);
// The same for the strokes of this plane, which the recognition then gives to the plane set
// once the plane is the current one.
Preparazione PreparaRiconoscimento(const PianoLavoro& piano, const Avanzamento& avanzamento);

// The second half: the drawing, the counter and the log take the prepared recognition of the
// same plane set, unchanged since. Memory runs out only before anything changes.
Riconoscimento ApplicaRiconoscimento(Piani& piani, RiconoscimentoPronto pronto, std::ostream& log,
                                     const std::function<void()>& ridisegna);

// The element of one prepared stroke: the builder's for a polygonal stroke, a curve of its
// arcs otherwise; none when the stroke gives no element.
ElementoPtr RiconosciTratto(const Tratto& tratto, const Penna& pen);
// The same, asking continua now and then during the stroke's segmentation, with the share of
// it done (0 to 1); none once it answers false.
std::optional<ElementoPtr> RiconosciTratto(const Tratto& tratto, const Penna& pen,
                                           const std::function<bool(double)>& continua);

// Puts the recognition settings back to the values the editor starts with.
void ImpostazioniDiAvvio();
