// The settings of the run, owned here.
#include "model/Impostazioni.h"

Impostazioni& ImpostazioniCorrenti() {
  static Impostazioni impostazioni;
  return impostazioni;
}
