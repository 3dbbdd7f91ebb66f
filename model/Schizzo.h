// The sketch of one work plane: its stroke store, the strokes prepared for recognition by
// the last export, and whether the export consumed it.
#pragma once

#include "model/AlberoPunti.h"

class schizzo : public AlberoPunti {
 public:
  // Svuota, drops the prepared strokes and clears Consumato.
  void Pulisci();
  // The strokes while the sketch is not consumed; none while it is.
  const std::vector<Tratto>* TrattiDaDisegnare() const;
  const std::vector<Tratto>& TrattiPronti() const { return trattiPronti; }
  bool Consumato() const { return consumato; }

  // Erases around (x, y): cuts, shortens or removes the strokes under the square of
  // half-size r (distance is the larger coordinate difference). False, with the strokes as
  // they were, when memory runs out.
  bool Cancella(int x, int y, int r);
  // Erases around every point of every stroke of the path, in order, as Cancella at each
  // would; false, with the strokes as they were before the first, when memory runs out.
  bool CancellaLungo(const std::vector<Tratto>& percorso, int r);

  struct Esportazione {
    const std::vector<Tratto>& tratti;  // the prepared strokes, owned by the sketch
    int registrati;                     // how many stroke lines went to the log
  };
  // Empties the store, keeps pronti as the prepared strokes and marks the sketch consumed:
  // the end of an export for recognition (EsportaTratti, with the recognition).
  void ConservaPronti(std::vector<Tratto> pronti);

  // Adds the non-empty strokes of a list read from a point file, under the store's rules,
  // and clears Consumato; the number of strokes added.
  int ImportaTratti(const std::vector<Tratto>& letti);

 private:
  std::vector<Tratto> trattiPronti;
  bool consumato = false;
};
