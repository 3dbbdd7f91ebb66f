// The changes of a drawing as undoable commands: each calls core operations on the
// document's plane set and tells the document what changed. A command's first redo does
// the change (or, for the changes a tool has already made live, only records it).
#pragma once

#include <QCoreApplication>
#include <QUndoCommand>
#include <memory>
#include <optional>
#include <vector>

#include "model/Impostazioni.h"
#include "model/PianoDiLavoro.h"
#include "model/Schizzo.h"
#include "recognition/ComandoRiconoscimento.h"

class TDocumento;

// The strokes of one plane before and after a change made by a tool (a stroke drawn, an
// erasure) or by an import; the first redo finds the change already made. Only the strokes
// between the unchanged first and last ones are kept, so that a long run of strokes costs
// memory in proportion to what each change touched.
class ComandoSchizzo : public QUndoCommand {
 public:
  ComandoSchizzo(TDocumento& doc, const QString& nome, int piano, const schizzo& prima,
                 const schizzo& dopo);
  void undo() override;
  void redo() override;

 private:
  void Metti(const std::vector<Tratto>& parte, std::size_t togli);

  TDocumento& doc;
  int piano;
  std::size_t davanti = 0;    // strokes equal at the start
  std::vector<Tratto> prima;  // the strokes after them as they were ...
  std::vector<Tratto> dopo;   // ... and as they are, before the strokes equal at the end
  bool fatto = true;
};

// The recognition of the current plane's strokes. Undone, it gives the strokes back from
// the working log, exactly as the undo of recognition does, while the log still describes
// it; otherwise it puts back the plane as it was. Redone, it recognises the same strokes
// again with the settings and pen of its first run, logging them again (the recognition
// may be prepared beforehand, off the window's thread, with those settings and pen in place).
class ComandoRiconoscimento : public QUndoCommand {
 public:
  explicit ComandoRiconoscimento(TDocumento& doc);
  void undo() override;
  void redo() override;

  int Piano() const { return piano; }
  // Whether the working log still holds this recognition as the last one.
  bool DescrittoDalLog() const;
  // The undo of recognition has just undone this one from the log: the next undo only
  // records it.
  void GiaAnnullato() { annullato = true; }
  // What the first run made and dropped.
  const std::vector<const Elemento*>& Nuovi() const { return nuovi; }
  int TrattiCorti() const { return trattiCorti; }
  // The recognition already made off the window's thread, which the first run gives to the
  // drawing instead of making it again.
  void Preparato(RiconoscimentoPronto pronto) { preparato = std::move(pronto); }
  // The settings and pen of the first run, with which a redo recognises.
  const Impostazioni& ImpostazioniUsate() const { return impostazioni; }
  const Penna& PennaUsata() const { return penna; }

 private:
  TDocumento& doc;
  int piano = 0;
  std::unique_ptr<PianoLavoro> prima;
  Impostazioni impostazioni;
  Penna penna;
  int righePrima = 0;
  int righeDopo = 0;
  int aggiunti = 0;
  std::vector<const Elemento*> nuovi;  // valid right after the first run only
  int trattiCorti = 0;
  bool eseguito = false;
  bool annullato = false;
  std::optional<RiconoscimentoPronto> preparato;
};

// The whole plane set before and after a change: the undo of recognition from the menu, the
// plane dialog, the adjustment. The first redo finds the change already made.
class ComandoPiani : public QUndoCommand {
 public:
  ComandoPiani(TDocumento& doc, const QString& nome, Piani prima, Piani dopo);
  void undo() override;
  void redo() override;

 private:
  TDocumento& doc;
  Piani prima;
  Piani dopo;
  bool fatto = true;
};

// Some elements of one plane replaced by other versions of themselves: a move, a restyle, an
// adjustment. The elements keep their places in the plane.
class ComandoSostituisci : public QUndoCommand {
 public:
  // With unisci, the next command of the same kind on the same elements joins this one
  // (the arrow keys' steps of one move).
  ComandoSostituisci(TDocumento& doc, const QString& nome, int piano, std::vector<int> indici,
                     std::vector<ElementoPtr> prima, std::vector<ElementoPtr> dopo, bool giaFatto,
                     bool unisci = false);
  void undo() override;
  void redo() override;
  int id() const override { return unisci ? 1 : -1; }
  bool mergeWith(const QUndoCommand* altro) override;

 private:
  void Metti(const std::vector<ElementoPtr>& versioni);

  TDocumento& doc;
  int piano;
  std::vector<int> indici;
  std::vector<ElementoPtr> prima;
  std::vector<ElementoPtr> dopo;
  bool fatto;
  bool unisci;
};

// Elements taken out of one plane: delete, cut.
class ComandoTogli : public QUndoCommand {
 public:
  ComandoTogli(TDocumento& doc, const QString& nome, int piano, std::vector<int> indici);
  void undo() override;
  void redo() override;

 private:
  TDocumento& doc;
  int piano;
  std::vector<int> indici;  // ascending
  std::vector<ElementoPtr> tolti;
};

// Elements appended to one plane: paste, duplicate. With seleziona they become the selection.
class ComandoInserisci : public QUndoCommand {
 public:
  ComandoInserisci(TDocumento& doc, const QString& nome, int piano,
                   std::vector<ElementoPtr> elementi, bool seleziona);
  void undo() override;
  void redo() override;

 private:
  TDocumento& doc;
  int piano;
  std::vector<ElementoPtr> elementi;  // the copies to insert
  bool seleziona;
  int inseriti = 0;
};

// A plane shown or hidden.
class ComandoVisibilita : public QUndoCommand {
 public:
  ComandoVisibilita(TDocumento& doc, int piano, bool visibile);
  void undo() override;
  void redo() override;

 private:
  void Imposta(bool visibile);

  TDocumento& doc;
  int piano;
  bool visibile;
  // The first run draws nothing: the current plane is drawn whether hidden or not.
  bool primo = true;
};

// Copies of the elements at the indices of a plane, in the order of the indices.
std::vector<ElementoPtr> CopieDi(const PianoLavoro& piano, const std::vector<int>& indici);
