// The drawing being edited: its state, the undo stack and the selection.
#include "app/Documento.h"

#include <QUndoCommand>
#include <algorithm>
#include "app/Comandi.h"

// Keeps the drawing's state consistent while commands change it and tells listeners what changed.
// Moves of the undo stack lead to a new check of the modified state, announced when it differs
// from the last one. Selections pass through one function that puts them in order, which the
// lookup relies on. Replacing the plane set or starting again also empties the selection.
TDocumento::TDocumento(std::filesystem::path cartellaIniziale, QObject* padre)
    : QObject(padre), log(std::move(cartellaIniziale)) {
  const auto aggiorna = [this] {
    const bool ora = Modificato();
    if (ora == modificato) return;
    modificato = ora;
    emit ModificatoCambiato(ora);
  };
  connect(&pila, &QUndoStack::indexChanged, this, aggiorna);
  connect(&pila, &QUndoStack::cleanChanged, this, aggiorna);
}

bool TDocumento::Modificato() const {
  const int pulito = pila.cleanIndex();
  // Negative when the saved state can no longer be reached through undo or redo.
  if (pulito < 0) return true;
  const int da = std::min(pulito, pila.index()), a = std::max(pulito, pila.index());
  // With the clean state at 2 and the stack at 5, commands 2, 3 and 4 lie between.
  for (int i = da; i < a; ++i)
    if (!dynamic_cast<const ComandoVisibilita*>(pila.command(i))) return true;
  return false;
}

TDocumento::~TDocumento() {
  // The commands borrow the document: they go before it does.
  pila.clear();
  log.Chiudi();
}

void TDocumento::SostituisciPiani(Piani nuovi) {
  piani = std::move(nuovi);
  ImpostaSelezione({});
}

void TDocumento::ImpostaNomeFile(const QString& nome) {
  if (nome == nomeFile) return;
  nomeFile = nome;
  emit NomeCambiato();
}

void TDocumento::DimenticaUltimoRiconoscimento() {
  // Equal counters mean there is nothing to undo from the log.
  righePrimaUltimo = righeLog;
  piani.AzzeraContatore();
}

void TDocumento::Esegui(QUndoCommand* comando) { pila.push(comando); }

void TDocumento::Ricomincia() {
  pila.clear();
  pila.setClean();
  ImpostaSelezione({});
}

void TDocumento::ImpostaSelezione(std::vector<int> indici) {
  const PianoLavoro* piano = piani.PianoCorrente();
  const int quanti = piano ? static_cast<int>(piano->Elementi().size()) : 0;
  std::sort(indici.begin(), indici.end());
  indici.erase(std::unique(indici.begin(), indici.end()), indici.end());
  // Drops indices outside the current plane; without a current plane, nothing can be selected.
  std::erase_if(indici, [quanti](int i) { return i < 0 || i >= quanti; });
  if (indici == selezione) return;
  selezione = std::move(indici);
  emit SelezioneCambiata();
}

bool TDocumento::Selezionato(int indice) const {
  // Needs the ascending order that ImpostaSelezione keeps.
  return std::binary_search(selezione.begin(), selezione.end(), indice);
}
