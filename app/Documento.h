// The drawing being edited: the plane set, the file it belongs to, the working log of the
// recognitions, the undo stack of every change and the selection of the current plane.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <filesystem>
#include <vector>

#include "files/Registro.h"
#include "model/PianoDiLavoro.h"

class QUndoCommand;

class TDocumento : public QObject {
  Q_OBJECT

 public:
  explicit TDocumento(std::filesystem::path cartellaIniziale, QObject* padre = nullptr);
  ~TDocumento() override;

  Piani& PianiDisegno() { return piani; }
  const Piani& PianiDisegno() const { return piani; }
  // Replaces the whole plane set (a drawing read from a file, an undo of a whole-set change).
  void SostituisciPiani(Piani nuovi);

  const QString& NomeFile() const { return nomeFile; }
  void ImpostaNomeFile(const QString& nome);

  // The working log and its counters (see files/Registro.h).
  RegistroLavoro& Log() { return log; }
  const RegistroLavoro& Log() const { return log; }
  int righePrimaUltimo = 1;
  int righeLog = 1;
  int pianoUltimoRiconoscimento = 0;
  // The log no longer describes the elements at the end of the recognised plane: the undo
  // of recognition has nothing left to take.
  void DimenticaUltimoRiconoscimento();
  // The last recognition can still be undone from the log.
  bool RiconoscimentoAnnullabile() const { return righePrimaUltimo != righeLog; }

  // Every change of the drawing goes through this stack; its clean state is the saved one.
  QUndoStack& Pila() { return pila; }
  // Runs the command and keeps it for undo.
  void Esegui(QUndoCommand* comando);
  // The drawing differs from its saved state: a command lies between the two, other than
  // showing or hiding a plane, which the file does not keep.
  bool Modificato() const;
  void SegnaSalvato() { pila.setClean(); }
  // A new or freshly opened drawing: nothing to undo, nothing selected, not modified.
  void Ricomincia();

  // The selection: indices of elements of the current plane, ascending, without repeats.
  const std::vector<int>& Selezione() const { return selezione; }
  void ImpostaSelezione(std::vector<int> indici);
  void SvuotaSelezione() { ImpostaSelezione({}); }
  bool Selezionato(int indice) const;

  // What commands call after they changed the drawing: the window repaints and refreshes.
  void Avvisa() { emit Cambiato(); }
  // A repaint of the drawing as it stands, in the middle of a command (the recognition
  // shows its elements before it empties the sketch).
  void RichiediRidisegno() { emit Ridisegno(); }

 signals:
  void Cambiato();
  void Ridisegno();
  void SelezioneCambiata();
  void NomeCambiato();
  void ModificatoCambiato(bool modificato);

 private:
  Piani piani;
  QString nomeFile;
  RegistroLavoro log;
  QUndoStack pila;
  std::vector<int> selezione;
  bool modificato = false;
};
