// The undoable commands of the editor.
#include "app/Comandi.h"

#include <algorithm>
#include <numeric>

#include "app/Documento.h"
#include "files/Registro.h"
#include "recognition/ComandoRiconoscimento.h"

// Changes the planes of a document in steps that can be undone and redone on its undo stack. The
// commands find their plane by index at each run instead of keeping a pointer to it, and they rely
// on the stack's order: a command runs on the state its neighbours left. Pushing a command calls
// redo at once, so those recording a change already made let that first call pass by a flag.
// Stored elements and plane sets are cloned or moved into the document, and its log counters are
// levelled where a change outdates the last recognition.
std::vector<ElementoPtr> CopieDi(const PianoLavoro& piano, const std::vector<int>& indici) {
  std::vector<ElementoPtr> copie;
  copie.reserve(indici.size());
  for (int i : indici) copie.push_back(piano.Elementi()[static_cast<std::size_t>(i)]->Clona());
  return copie;
}

// ---- sketch

ComandoSchizzo::ComandoSchizzo(TDocumento& documento_, const QString& nome, int p, const schizzo& a,
                               const schizzo& b)
    : QUndoCommand(nome), doc(documento_), piano(p) {
  const std::vector<Tratto>& ta = a.Tratti();
  const std::vector<Tratto>& tb = b.Tratti();
  // Neither common run may be longer than the shorter list. From A B C D to A C D, davanti is 1
  // and dietro 2, which leaves B in prima and nothing in dopo.
  const std::size_t corti = std::min(ta.size(), tb.size());
  while (davanti < corti && ta[davanti] == tb[davanti]) ++davanti;
  std::size_t dietro = 0;
  // The strokes already counted in front are left out, so the runs cannot overlap. From A A to A,
  // davanti is 1 and dietro stays 0, and one A is kept in prima.
  while (dietro < corti - davanti && ta[ta.size() - 1 - dietro] == tb[tb.size() - 1 - dietro])
    ++dietro;
  prima.assign(ta.begin() + static_cast<std::ptrdiff_t>(davanti),
               ta.end() - static_cast<std::ptrdiff_t>(dietro));
  dopo.assign(tb.begin() + static_cast<std::ptrdiff_t>(davanti),
              tb.end() - static_cast<std::ptrdiff_t>(dietro));
}

// Replaces the togli strokes after the first davanti with the part.
void ComandoSchizzo::Metti(const std::vector<Tratto>& parte, std::size_t togli) {
  if (PianoLavoro* p = doc.PianiDisegno().Piano(piano)) {
    std::vector<Tratto>& tratti = p->Schizzo().Tratti();
    // When the plane holds fewer strokes than the command expects, its sketch is left alone.
    if (davanti + togli <= tratti.size()) {
      const auto inizio = tratti.begin() + static_cast<std::ptrdiff_t>(davanti);
      tratti.erase(inizio, inizio + static_cast<std::ptrdiff_t>(togli));
      // The position is worked out again because erase has invalidated inizio.
      tratti.insert(tratti.begin() + static_cast<std::ptrdiff_t>(davanti), parte.begin(),
                    parte.end());
    }
  }
  doc.Avvisa();
}

// The strokes to take out are those the other direction put in, hence the size of the opposite
// list.
void ComandoSchizzo::undo() { Metti(prima, dopo.size()); }

void ComandoSchizzo::redo() {
  // The push itself calls redo while the strokes are already in the plane; from the second call on
  // they are really replaced.
  if (fatto) {
    fatto = false;
    return;
  }
  Metti(dopo, prima.size());
}

// ---- recognition

ComandoRiconoscimento::ComandoRiconoscimento(TDocumento& documento_)
    : QUndoCommand(QCoreApplication::translate("Comandi", "Riconoscimento")),
      doc(documento_),
      impostazioni(ImpostazioniCorrenti()),
      penna(PennaCorrente()) {}

bool ComandoRiconoscimento::DescrittoDalLog() const {
  // A run that logged no lines has equal counters and cannot be undone from the log. The others
  // must match the document's, which change with a later recognition or when the last one is
  // forgotten.
  return righePrima != righeDopo && doc.righePrimaUltimo == righePrima &&
         doc.righeLog == righeDopo && doc.pianoUltimoRiconoscimento == piano &&
         doc.PianiDisegno().ElementiAggiunti() == aggiunti;
}

void ComandoRiconoscimento::redo() {
  Piani& piani = doc.PianiDisegno();
  // The first run takes the plane current at that moment; a redo goes back to it, whatever plane
  // the user has chosen since.
  if (!eseguito) {
    piano = piani.Corrente();
  } else {
    piani.ImpostaCorrente(piano);
  }
  const PianoLavoro* corrente = piani.PianoCorrente();
  if (!corrente) return;
  // The whole plane is copied before recognition, for the undo that cannot use the log.
  prima = corrente->Copia();
  // Counts strokes of one to three points, before the recognition empties the sketch; empty
  // strokes do not count.
  trattiCorti = static_cast<int>(
      std::count_if(corrente->Schizzo().Tratti().begin(), corrente->Schizzo().Tratti().end(),
                    [](const Tratto& t) { return !t.empty() && t.size() <= 3; }));
  const std::size_t elementiPrima = corrente->Elementi().size();
  // A redo builds with the settings and pen of the first run, so it makes the same elements.
  const Impostazioni impostazioniUtente = ImpostazioniCorrenti();
  // Copies, not references: the shared settings and pen are overwritten next and put back from
  // here after the recognition.
  const Penna pennaUtente = PennaCorrente();
  ImpostazioniCorrenti() = impostazioni;
  PennaCorrente() = penna;
  doc.pianoUltimoRiconoscimento = piano;
  const auto ridisegna = [this] { doc.RichiediRidisegno(); };
  int registrati = 0;
  if (preparato) {
    // The prepared result is moved out and can serve one run only; a later redo finds preparato
    // empty and recognises again.
    registrati = ApplicaRiconoscimento(piani, std::move(*preparato), doc.Log().Scrivi(), ridisegna)
                     .registrati;
    preparato.reset();
  } else {
    registrati = RiconosciCorrente(piani, doc.Log().Scrivi(), ridisegna);
  }
  // Pushes the new lines out of the stream's buffer, since undo gives the strokes back from this
  // log.
  doc.Log().Scrivi().flush();
  ImpostazioniCorrenti() = impostazioniUtente;
  PennaCorrente() = pennaUtente;
  ContaRigheRegistrate(registrati, doc.righePrimaUltimo, doc.righeLog);
  // The command keeps its own copy of the counters; DescrittoDalLog later compares them with the
  // document's.
  righePrima = doc.righePrimaUltimo;
  righeDopo = doc.righeLog;
  aggiunti = piani.ElementiAggiunti();
  nuovi.clear();
  if (!eseguito) {
    // New elements stand at the end: with 5 before and 8 now, those at 5, 6 and 7 are noted. They
    // are bare pointers into the plane, so undo and redo clear the list.
    const auto& elementi = piani.PianoCorrente()->Elementi();
    for (std::size_t i = elementiPrima; i < elementi.size(); ++i)
      nuovi.push_back(elementi[i].get());
  }
  eseguito = true;
  doc.SvuotaSelezione();
  doc.Avvisa();
}

void ComandoRiconoscimento::undo() {
  Piani& piani = doc.PianiDisegno();
  nuovi.clear();
  // The mark of GiaAnnullato serves for one undo: both ways of restoring are skipped, and the next
  // undo works normally again.
  bool fatto = annullato;
  annullato = false;
  if (!fatto && DescrittoDalLog()) {
    const int corrente = piani.Corrente();
    // The log's undo runs with the recognised plane current; if it fails, the user's plane is made
    // current again before the copy is tried.
    piani.ImpostaCorrente(piano);
    fatto = AnnullaRiconoscimento(piani, doc.Log(), doc.righePrimaUltimo, doc.righeLog, piano) ==
            EsitoAnnulla::Annullato;
    if (!fatto) piani.ImpostaCorrente(corrente);
  }
  // A log that can no longer give the strokes back: the plane as it was before.
  if (PianoLavoro* p = piani.Piano(piano); !fatto && p && prima) {
    *p = std::move(*prima->Copia());
    piani.ImpostaCorrente(piano);
    // The plane came back from the copy, so the counters are levelled; otherwise the same
    // recognition would still count as undoable from the log.
    doc.DimenticaUltimoRiconoscimento();
  }
  doc.SvuotaSelezione();
  doc.Avvisa();
}

// ---- whole plane set

ComandoPiani::ComandoPiani(TDocumento& documento_, const QString& nome, Piani a, Piani b)
    : QUndoCommand(nome), doc(documento_), prima(std::move(a)), dopo(std::move(b)) {}

void ComandoPiani::undo() {
  // A copy goes in, so that prima stays whole for the next undo. The set is replaced before the
  // recognition is forgotten, because that resets a counter in the new set.
  doc.SostituisciPiani(prima.Copia());
  doc.DimenticaUltimoRiconoscimento();
  doc.Avvisa();
}

void ComandoPiani::redo() {
  if (fatto) {
    fatto = false;
    return;
  }
  doc.SostituisciPiani(dopo.Copia());
  doc.DimenticaUltimoRiconoscimento();
  doc.Avvisa();
}

// ---- replaced elements

ComandoSostituisci::ComandoSostituisci(TDocumento& documento_, const QString& nome, int p,
                                       std::vector<int> i, std::vector<ElementoPtr> a,
                                       std::vector<ElementoPtr> b, bool giaFatto, bool u)
    : QUndoCommand(nome),
      doc(documento_),
      piano(p),
      indici(std::move(i)),
      prima(std::move(a)),
      dopo(std::move(b)),
      fatto(giaFatto),
      unisci(u) {}

bool ComandoSostituisci::mergeWith(const QUndoCommand* altro) {
  const auto* seguente = dynamic_cast<const ComandoSostituisci*>(altro);
  // Any difference in plane, elements or text keeps the two commands as separate steps of the undo
  // stack.
  if (!seguente || !seguente->unisci || seguente->piano != piano || seguente->indici != indici ||
      seguente->text() != text())
    return false;
  // prima stays and only the end state is replaced: steps from 10 to 11 and from 11 to 12 become
  // one from 10 to 12. The elements are cloned because the stack deletes the joined command.
  dopo.clear();
  for (const ElementoPtr& e : seguente->dopo) dopo.push_back(e->Clona());
  return true;
}

void ComandoSostituisci::Metti(const std::vector<ElementoPtr>& versioni) {
  PianoLavoro* p = doc.PianiDisegno().Piano(piano);
  if (!p) return;
  auto& elementi = p->Elementi();
  for (std::size_t k = 0; k < indici.size(); ++k) {
    const auto i = static_cast<std::size_t>(indici[k]);
    // versioni runs parallel to indici and must be at least as long. An index beyond the plane's
    // elements is skipped.
    if (i < elementi.size()) elementi[i] = versioni[k]->Clona();
  }
  // The selection holds indices of the current plane, so it is left alone when the change is on
  // another one.
  if (doc.PianiDisegno().Corrente() == piano) doc.ImpostaSelezione(indici);
  doc.Avvisa();
}

void ComandoSostituisci::undo() { Metti(prima); }

void ComandoSostituisci::redo() {
  if (fatto) {
    fatto = false;
    return;
  }
  Metti(dopo);
}

// ---- elements taken out

ComandoTogli::ComandoTogli(TDocumento& documento_, const QString& nome, int p, std::vector<int> i)
    : QUndoCommand(nome), doc(documento_), piano(p), indici(std::move(i)) {
  // Sorted without repeats, so 4 1 4 becomes 1 4; a repeated index would take out a second,
  // unrelated element.
  std::sort(indici.begin(), indici.end());
  indici.erase(std::unique(indici.begin(), indici.end()), indici.end());
}

void ComandoTogli::redo() {
  PianoLavoro* p = doc.PianiDisegno().Piano(piano);
  if (!p) return;
  tolti.clear();
  // From the last index down, so that the earlier ones keep their places.
  for (auto i = indici.rbegin(); i != indici.rend(); ++i) tolti.push_back(p->RimuoviElemento(*i));
  // Removal ran from the highest index down; turned round, tolti[k] belongs to indici[k] again, as
  // undo expects.
  std::reverse(tolti.begin(), tolti.end());
  doc.DimenticaUltimoRiconoscimento();
  doc.SvuotaSelezione();
  doc.Avvisa();
}

void ComandoTogli::undo() {
  PianoLavoro* p = doc.PianiDisegno().Piano(piano);
  if (!p) return;
  // Going upwards, each index is valid when its turn comes. With B and E taken from A B C D E, A C
  // D gets B at 1 and then E at 4. Ownership returns to the plane.
  for (std::size_t k = 0; k < indici.size() && k < tolti.size(); ++k)
    p->InserisciElemento(indici[k], std::move(tolti[k]));
  tolti.clear();
  doc.DimenticaUltimoRiconoscimento();
  if (doc.PianiDisegno().Corrente() == piano) doc.ImpostaSelezione(indici);
  doc.Avvisa();
}

// ---- elements appended

ComandoInserisci::ComandoInserisci(TDocumento& documento_, const QString& nome, int p,
                                   std::vector<ElementoPtr> e, bool s)
    : QUndoCommand(nome), doc(documento_), piano(p), elementi(std::move(e)), seleziona(s) {}

void ComandoInserisci::redo() {
  PianoLavoro* p = doc.PianiDisegno().Piano(piano);
  if (!p) return;
  const int primo = static_cast<int>(p->Elementi().size());
  // Clones are appended and the originals stay here, so that a redo after an undo has them again.
  for (const ElementoPtr& e : elementi) p->AggiungiElemento(e->Clona());
  inseriti = static_cast<int>(elementi.size());
  doc.DimenticaUltimoRiconoscimento();
  if (seleziona && doc.PianiDisegno().Corrente() == piano) {
    std::vector<int> nuovi(static_cast<std::size_t>(inseriti));
    // With 3 elements in the plane and 2 appended, the selection becomes 3 and 4.
    std::iota(nuovi.begin(), nuovi.end(), primo);
    doc.ImpostaSelezione(std::move(nuovi));
  }
  doc.Avvisa();
}

void ComandoInserisci::undo() {
  PianoLavoro* p = doc.PianiDisegno().Piano(piano);
  if (!p) return;
  // Counts on the appended elements being the last of the plane, which holds because later
  // commands are undone first.
  for (int k = 0; k < inseriti; ++k) p->RimuoviUltimoElemento();
  doc.DimenticaUltimoRiconoscimento();
  doc.SvuotaSelezione();
  doc.Avvisa();
}

// ---- visibility

ComandoVisibilita::ComandoVisibilita(TDocumento& documento_, int p, bool v)
    : QUndoCommand(v ? QCoreApplication::translate("Comandi", "Mostra piano")
                     : QCoreApplication::translate("Comandi", "Nascondi piano")),
      doc(documento_),
      piano(p),
      visibile(v) {}

void ComandoVisibilita::Imposta(bool v) {
  if (PianoLavoro* p = doc.PianiDisegno().Piano(piano)) {
    if (v)
      p->Mostra();
    else
      p->Nascondi();
  }
  // The first call leaves out the notice; later undos and redos send it.
  if (!primo) doc.Avvisa();
  primo = false;
}

// The former state is not stored: undo sets the opposite of visibile.
void ComandoVisibilita::undo() { Imposta(!visibile); }
void ComandoVisibilita::redo() { Imposta(visibile); }
