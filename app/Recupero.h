// The recovery copy of the drawing: written every two minutes while the drawing is
// modified and before a long recognition, to the user's data location, one file per
// running editor (held by a lock while that editor lives). A copy whose lock nobody holds
// was left by an editor that did not end cleanly: the next start offers it back.
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

#include "model/PianoDiLavoro.h"

// A copy left behind by an editor that ended without removing it.
struct CopiaAbbandonata {
  QString file;
  QDateTime scritta;  // when it was last written
};

class Recupero {
 public:
  // A recognition of more strokes than this is preceded by a recovery copy.
  static constexpr int TrattiPerCopia = 1000;
  // The interval of the copies while the drawing is modified.
  static constexpr int IntervalloMs = 2 * 60 * 1000;

  // The copies live in the folder given, or in the "recupero" folder of the user's data
  // location when none is given.
  explicit Recupero(QString cartella = QString());
  ~Recupero();
  Recupero(const Recupero&) = delete;
  Recupero& operator=(const Recupero&) = delete;

  const QString& Cartella() const { return cartella; }
  // This editor's own copy (it may not exist yet).
  QString FileProprio() const;

  // Copies that no running editor holds, the most recent first; this editor's own copy is
  // never among them.
  std::vector<CopiaAbbandonata> CopieAbbandonate() const;

  // Writes the whole drawing, in the drawing language, through a temporary file that
  // replaces the copy only when complete; the drawing's file name, when it has one, goes
  // to a side file beside the copy. False when it cannot be written.
  bool Scrivi(const Piani& piani, const QString& nomeFile = QString());
  // Removes this editor's copy and its side file (a clean exit, a saved drawing).
  void Rimuovi();

  // Reads a copy into a plane set; false when it does not read as a drawing.
  static bool Leggi(const QString& file, Piani& piani);
  // The file name the drawing of a copy had; empty when it had none.
  static QString NomeDisegno(const QString& file);
  // The side file that holds the drawing's file name.
  static QString FileNome(const QString& file);
  // Removes a copy left behind, with its side file and its lock.
  static void Elimina(const QString& file);

 private:
  // Takes this editor's lock and name at the first write.
  bool Prenota();

  QString cartella;
  QString nome;  // this editor's copy, once it holds its lock
  std::unique_ptr<QLockFile> lucchetto;
};
