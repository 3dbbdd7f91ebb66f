// The settings of the run, owned here.
#include "recognition/Impostazioni.h"

Impostazioni& ImpostazioniCorrenti() {
  static Impostazioni impostazioni;
  return impostazioni;
}
