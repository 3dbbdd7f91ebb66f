// Work planes (layers) and the plane set: the ordered planes, the current one, and the
// count of elements added by the last recognition.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/AlberoPunti.h"
#include "model/Avanzamento.h"
#include "model/Elemento.h"
#include "model/EsitoLettura.h"
#include "model/Schizzo.h"

class PianoLavoro {
 public:
  explicit PianoLavoro(std::string nome);

  void DisegnaElementi(Canvas& canvas, bool evidenzia) const;
  // An absent element is ignored.
  void AggiungiElemento(ElementoPtr elemento);
  void RimuoviUltimoElemento();
  // Takes the element at the index out of the plane and hands it over; none when the index
  // names no element.
  ElementoPtr RimuoviElemento(int indice);
  // Puts the element at the index (at the end when the index lies beyond it); an absent
  // element is ignored.
  void InserisciElemento(int indice, ElementoPtr elemento);
  // A plane equal to this one: name, visibility, sketch and a copy of every element.
  std::unique_ptr<PianoLavoro> Copia() const;
  void SvuotaElementi();
  void Rinomina(std::string nome);
  const std::string& Nome() const { return nome; }
  bool Visibile() const { return visibile; }
  void Nascondi() { visibile = false; }
  void Mostra() { visibile = true; }

  // Snaps the loose ends of the plane's elements onto their neighbours within the threshold.
  // False, with every element as it was, when memory runs out.
  bool Assesta(int soglia);
  // The same, telling avanzamento how far it has got; a stop through it leaves every
  // element as it was.
  Conclusione Assesta(int soglia, const Avanzamento& avanzamento);

  schizzo& Schizzo() { return schizzo_; }
  const schizzo& Schizzo() const { return schizzo_; }
  std::vector<ElementoPtr>& Elementi() { return elementi; }
  const std::vector<ElementoPtr>& Elementi() const { return elementi; }

 private:
  schizzo schizzo_;
  std::vector<ElementoPtr> elementi;
  std::string nome;
  bool visibile = true;
};

// The name NomeDi gives for an index that names no plane.
inline constexpr const char* NomeFuoriIndice = "-Out Of Index-";

class Piani {
 public:
  Piani() = default;
  Piani(Piani&&) = default;
  Piani& operator=(Piani&&) = default;

  // A set equal to this one, every plane and element copied, the current index and the
  // counter included.
  Piani Copia() const;
  // Takes the plane at the index out of the set and hands it over, the current index
  // following the plane it named (the plane after it, or the one before when it was the
  // last, when the current one was taken); none
  // when the index names no plane.
  std::unique_ptr<PianoLavoro> TogliPiano(int indice);
  // Puts the plane at the index (at the end when the index lies beyond it); the current
  // index follows the plane it named.
  void InserisciPiano(int indice, std::unique_ptr<PianoLavoro> piano);

  // Creates a plane and makes it current.
  void AggiungiPiano(std::string nome);
  // Appends a plane made by the drawing-file reader; Corrente is not changed.
  void AccodaPiano(std::unique_ptr<PianoLavoro> piano);
  // Deletes the plane's elements and the plane itself, unless it is the only one, which is
  // renamed "NoName01" instead; the current index follows the plane it named.
  void EliminaPiano(int indice);
  void Rinomina(int indice, std::string nome);
  int NumeroPiani() const;
  std::string NomeDi(int indice) const;
  bool VisibileDi(int indice) const;
  void CambiaVisibilita(int indice);
  int Corrente() const { return corrente; }
  void ImpostaCorrente(int indice);
  PianoLavoro* PianoCorrente();
  const PianoLavoro* PianoCorrente() const;
  void NascondiCorrente();
  void MostraCorrente();
  bool CorrenteVisibile() const;
  // Appends the element to the current plane and counts it in ElementiAggiunti.
  void AggiungiElemento(ElementoPtr elemento);
  void AzzeraContatore() { elementiAggiunti = 0; }
  int ElementiAggiunti() const { return elementiAggiunti; }
  // Removes the last ElementiAggiunti elements of the plane at the index; resets the count.
  void AnnullaUltimi(int indice);
  // The elements of every visible plane and of the current one, the current one highlighted.
  void DisegnaTutti(Canvas& canvas) const;
  // Keeps only the first plane, without elements, renamed "NoName01" and current.
  void Reimposta();
  // Replaces every plane with one empty plane "NoName01", current.
  void Ricrea();

  // Every recorded position of the path, in order, erases from the current plane's sketch.
  // False, with the sketch as it was, when memory runs out.
  bool CancellaConGomma(const AlberoPunti& traccia, int mezzoLato);
  // The end-point adjustment of the current plane; false, with the plane as it was, when
  // memory runs out.
  bool AssestaCorrente(int soglia);
  Conclusione AssestaCorrente(int soglia, const Avanzamento& avanzamento);

  // Resets the set and reads a drawing file into it; on any failure the set is left
  // with the single empty plane "NoName01". Returns whether the load succeeded.
  bool Carica(const std::string& nomeFile);
  bool Carica(std::istream& testo);
  // The same, telling a lack of memory from a text that is not a drawing.
  EsitoLettura CaricaConEsito(std::istream& testo);

  // Read access for the writer, the dialogs and the tests.
  const std::vector<std::unique_ptr<PianoLavoro>>& ListaPiani() const { return listaPiani; }
  // The plane at the index, or none when the index names no plane.
  PianoLavoro* Piano(int indice);
  const PianoLavoro* Piano(int indice) const;

 private:
  bool Valido(int indice) const;

  std::vector<std::unique_ptr<PianoLavoro>> listaPiani;
  int corrente = -1;
  int elementiAggiunti = 0;
};
