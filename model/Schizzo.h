// The sketch of one work plane: its stroke store, the strokes prepared for recognition by
// the last export, and whether the export consumed it.
#pragma once

#include <optional>
#include <ostream>
#include <string>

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
  // Drops strokes of three points or fewer, logs the others as drawn, densifies them,
  // joins and closes them, and keeps the result as the prepared strokes; marks the sketch
  // consumed.
  Esportazione EsportaTratti(std::ostream& log);

  // Adds the non-empty strokes of a point file; false (and nothing changed) when the file
  // cannot be read or is not a valid point file.
  bool ImportaPunti(const std::string& nomeFile);
  // The same, telling a valid file without strokes from one that cannot be read: the
  // number of strokes added, or none (and nothing changed) when the file cannot be read or
  // is not a valid point file.
  std::optional<int> ImportaFilePunti(const std::string& nomeFile);
  // Adds the non-empty strokes of a list read from a point file, under the store's rules,
  // and clears Consumato; the number of strokes added.
  int ImportaTratti(const std::vector<Tratto>& letti);

 private:
  std::vector<Tratto> trattiPronti;
  bool consumato = false;
};
