// Work planes and the plane set: adding, removing, naming, showing and drawing planes, and
// the count of elements that the last recognition added.
#include "model/PianoDiLavoro.h"

#include <algorithm>
#include <utility>

namespace {

// The name a plane set falls back to.
constexpr const char* NomeIniziale = "NoName01";

}  // namespace

PianoLavoro::PianoLavoro(std::string nomePiano) : nome(std::move(nomePiano)) {}

void PianoLavoro::DisegnaElementi(Canvas& canvas, bool evidenzia) const {
  for (const ElementoPtr& e : elementi) e->Disegna(canvas, evidenzia);
}

void PianoLavoro::AggiungiElemento(ElementoPtr elemento) {
  if (elemento) elementi.push_back(std::move(elemento));
}

void PianoLavoro::RimuoviUltimoElemento() {
  // The guard matters because pop_back on an empty vector is undefined, and AnnullaUltimi may ask
  // for more removals than the plane has elements.
  if (!elementi.empty()) elementi.pop_back();
}

ElementoPtr PianoLavoro::RimuoviElemento(int indice) {
  if (indice < 0 || indice >= static_cast<int>(elementi.size())) return nullptr;
  // The element is moved out first, which leaves a null slot; erasing that slot then destroys
  // nothing that the caller receives.
  ElementoPtr tolto = std::move(elementi[static_cast<std::size_t>(indice)]);
  elementi.erase(elementi.begin() + indice);
  return tolto;
}

void PianoLavoro::InserisciElemento(int indice, ElementoPtr elemento) {
  if (!elemento) return;
  // With three elements, index 9 becomes 3 (append) and index -2 becomes 0 (front), so the
  // iterator below stays in range.
  const int dove = std::clamp(indice, 0, static_cast<int>(elementi.size()));
  elementi.insert(elementi.begin() + dove, std::move(elemento));
}

std::unique_ptr<PianoLavoro> PianoLavoro::Copia() const {
  auto copia = std::make_unique<PianoLavoro>(nome);
  copia->schizzo_ = schizzo_;
  copia->visibile = visibile;
  copia->elementi.reserve(elementi.size());
  // The list owns its elements through pointers, so each one is cloned; the two planes then share
  // no element.
  for (const ElementoPtr& e : elementi) copia->elementi.push_back(e->Clona());
  return copia;
}

void PianoLavoro::SvuotaElementi() { elementi.clear(); }

void PianoLavoro::Rinomina(std::string nuovo) { nome = std::move(nuovo); }

bool Piani::Valido(int indice) const { return indice >= 0 && indice < NumeroPiani(); }

void Piani::AggiungiPiano(std::string nome) {
  listaPiani.push_back(std::make_unique<PianoLavoro>(std::move(nome)));
  corrente = NumeroPiani() - 1;
}

// In a set that was empty the current index stays -1 after this, until ImpostaCorrente or another
// method sets it.
void Piani::AccodaPiano(std::unique_ptr<PianoLavoro> piano) {
  if (piano) listaPiani.push_back(std::move(piano));
}

void Piani::EliminaPiano(int indice) {
  if (Valido(indice)) {
    // The elements go before the count is tested, so a sole plane is emptied even though it
    // survives.
    listaPiani[static_cast<std::size_t>(indice)]->SvuotaElementi();
    if (NumeroPiani() < 2) {
      // The last plane stays, with its strokes and visibility.
      listaPiani.front()->Rinomina(NomeIniziale);
      corrente = 0;
    } else {
      listaPiani.erase(listaPiani.begin() + indice);
      // The current index also drops when the current plane itself goes, so the plane before it
      // becomes current. With three planes and current 2, deleting 0 gives 1; with current 1,
      // deleting 1 gives 0; with current 0, deleting 0 gives -1, which the last step turns into 0.
      if (corrente >= indice) --corrente;
    }
  }
  // Removing the first plane while it was current makes the new first plane current. An
  // empty set keeps no current plane.
  if (corrente < 0 && NumeroPiani() > 0) corrente = 0;
}

Piani Piani::Copia() const {
  Piani copia;
  copia.listaPiani.reserve(listaPiani.size());
  for (const std::unique_ptr<PianoLavoro>& piano : listaPiani)
    copia.listaPiani.push_back(piano->Copia());
  // The planes were copied in the same order, so the index names the matching plane in the copy.
  copia.corrente = corrente;
  copia.elementiAggiunti = elementiAggiunti;
  return copia;
}

std::unique_ptr<PianoLavoro> Piani::TogliPiano(int indice) {
  if (!Valido(indice)) return nullptr;
  std::unique_ptr<PianoLavoro> tolto = std::move(listaPiani[static_cast<std::size_t>(indice)]);
  listaPiani.erase(listaPiani.begin() + indice);
  // Unlike EliminaPiano, taking the current plane keeps the number, which now names the plane
  // after it. Only a taken last plane steps back: of three planes with current 2, taking 2 leaves
  // two planes and current 1. Taking the sole plane ends at -1.
  if (corrente > indice || corrente >= NumeroPiani()) --corrente;
  if (corrente < 0 && NumeroPiani() > 0) corrente = 0;
  return tolto;
}

void Piani::InserisciPiano(int indice, std::unique_ptr<PianoLavoro> piano) {
  if (!piano) return;
  const int dove = std::clamp(indice, 0, NumeroPiani());
  listaPiani.insert(listaPiani.begin() + dove, std::move(piano));
  // The plane that stood at the insertion point moves up by one, hence the equality: current 1 and
  // an insertion at 1 give 2. Taking out a current middle plane and putting it back therefore
  // leaves its follower current; a caller wanting the old one back has to call ImpostaCorrente.
  if (corrente >= dove) ++corrente;
  // The first plane put into an empty set becomes current.
  if (corrente < 0) corrente = 0;
}

void Piani::Rinomina(int indice, std::string nome) {
  if (PianoLavoro* piano = Piano(indice)) piano->Rinomina(std::move(nome));
}

int Piani::NumeroPiani() const { return static_cast<int>(listaPiani.size()); }

std::string Piani::NomeDi(int indice) const {
  if (!Valido(indice)) return NomeFuoriIndice;
  return listaPiani[static_cast<std::size_t>(indice)]->Nome();
}

bool Piani::VisibileDi(int indice) const {
  return Valido(indice) && listaPiani[static_cast<std::size_t>(indice)]->Visibile();
}

void Piani::CambiaVisibilita(int indice) {
  // Without a current plane the request is ignored, even when the index names a plane.
  if (corrente == -1) return;
  PianoLavoro* piano = Piano(indice);
  if (piano == nullptr) return;
  if (piano->Visibile()) {
    piano->Nascondi();
  } else {
    piano->Mostra();
  }
}

void Piani::ImpostaCorrente(int indice) {
  if (Valido(indice)) corrente = indice;
}

// Gives null while the current index is -1, because Valido rejects it; the methods that use the
// current plane rely on that test.
PianoLavoro* Piani::PianoCorrente() { return Piano(corrente); }

const PianoLavoro* Piani::PianoCorrente() const { return Piano(corrente); }

PianoLavoro* Piani::Piano(int indice) {
  return Valido(indice) ? listaPiani[static_cast<std::size_t>(indice)].get() : nullptr;
}

const PianoLavoro* Piani::Piano(int indice) const {
  return Valido(indice) ? listaPiani[static_cast<std::size_t>(indice)].get() : nullptr;
}

void Piani::NascondiCorrente() {
  if (PianoLavoro* piano = PianoCorrente()) piano->Nascondi();
}

void Piani::MostraCorrente() {
  if (PianoLavoro* piano = PianoCorrente()) piano->Mostra();
}

bool Piani::CorrenteVisibile() const {
  const PianoLavoro* piano = PianoCorrente();
  return piano != nullptr && piano->Visibile();
}

void Piani::AggiungiElemento(ElementoPtr elemento) {
  PianoLavoro* piano = PianoCorrente();
  // An absent element is not counted: undo would otherwise take an older element with it.
  if (piano == nullptr || !elemento) return;
  piano->AggiungiElemento(std::move(elemento));
  ++elementiAggiunti;
}

void Piani::AnnullaUltimi(int indice) {
  // The count does not record which plane received the elements, so the index must name the plane
  // that was current while they were added; otherwise another plane loses its latest ones.
  if (PianoLavoro* piano = Piano(indice)) {
    for (int k = 0; k < elementiAggiunti; ++k) piano->RimuoviUltimoElemento();
  }
  // The count is cleared even when the index names no plane, so a second call removes nothing.
  elementiAggiunti = 0;
}

void Piani::DisegnaTutti(Canvas& canvas) const {
  // A later plane is drawn over an earlier one; the current plane always, highlighted.
  for (int i = 0; i < NumeroPiani(); ++i) {
    const PianoLavoro& piano = *listaPiani[static_cast<std::size_t>(i)];
    if (piano.Visibile() || i == corrente) piano.DisegnaElementi(canvas, i == corrente);
  }
}

void Piani::Reimposta() {
  // Only the elements are cleared: the first plane keeps its sketch and visibility, whereas Ricrea
  // starts from a new plane.
  for (const std::unique_ptr<PianoLavoro>& piano : listaPiani) piano->SvuotaElementi();
  if (listaPiani.empty()) {
    // Nothing to keep: the set still ends with its one plane current.
    AggiungiPiano(NomeIniziale);
  } else {
    listaPiani.erase(listaPiani.begin() + 1, listaPiani.end());
    listaPiani.front()->Rinomina(NomeIniziale);
  }
  corrente = 0;
  elementiAggiunti = 0;
}

void Piani::Ricrea() {
  listaPiani.clear();
  elementiAggiunti = 0;
  // The list is empty here, so AggiungiPiano sets the current index to 0.
  AggiungiPiano(NomeIniziale);
}
