// The recognition settings: process-wide values, read by each step at the moment it runs.
// They start from their defaults at every run; nothing stores them.
#pragma once

#include <array>

struct AngoloPreferito {
  int gradi = 0;
  bool attivo = false;
};

struct Impostazioni {
  bool FiltroAttivo = true;           // joining and closing of strokes before recognition
  double PrecisioneFiltro = 0.15;     // depth of the contact searches, fraction of a stroke
  double DistanzaRicerca = 0.3;       // search radius floor(30·v + 10.5) pixels
  double PrecisioneAngoli = 0.4;      // edited by the options dialog, read by no step
  bool AssestamentoPoligoni = true;   // turn new regular polygons to a preferred angle
  double VelocitaLinee = 0.2;         // step of the straight-run search
  double VelocitaCurve = 0.2;         // arc tolerance 0.5 + 9.5·(1 − v)
  double PerfezionamentoLinee = 0.2;  // tolerance of the merge of neighbouring runs
  std::array<AngoloPreferito, 9> AngoliPreferiti = AngoliPreferitiIniziali();
  int SpostamentoMassimo = 15;          // pixels a vertex may move when a polygon is turned
  bool RiconoscimentoAvanzato = false;  // recognise with the advanced recogniser instead
  bool AllineaAgliAssi = true;  // advanced mode: lines and rectangles near the axes snap to them

  static constexpr std::array<AngoloPreferito, 9> AngoliPreferitiIniziali() {
    return {{{0, true},
             {90, true},
             {45, true},
             {-45, true},
             {60, false},
             {-60, false},
             {-30, false},
             {-90, true},
             {30, false}}};
  }
};

// The one set of settings of the run.
Impostazioni& ImpostazioniCorrenti();
