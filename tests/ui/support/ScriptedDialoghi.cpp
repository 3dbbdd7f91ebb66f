// The scripted dialogs of the window tests.
#include "ui/support/ScriptedDialoghi.h"

#include <utility>

// GCC 12 at -O2 reports a false maybe-uninitialized on moving a std::optional<QString> out
// of the queue; the value is always constructed.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace {

// Stands in for the dialogs during window tests: an override first records what it was asked, then
// takes its answer from the front of the queue for that kind of question, through this one
// template. An empty queue gives the fallback passed by the caller and raises the shared counter,
// so a test can tell a fallback from a scripted answer. Avviso expects no answer and just records.
template <typename T>
T Prossima(std::deque<T>& risposte, T seManca, int& senzaRisposta) {
  if (risposte.empty()) {
    ++senzaRisposta;
    return seManca;
  }
  // The answer is moved into a local before pop_front destroys the element; a reference kept past
  // the pop would dangle.
  T risposta(std::move(risposte.front()));
  risposte.pop_front();
  return risposta;
}

}  // namespace

ScriptedDialoghi::ScriptedDialoghi() { ImpostaDialoghi(this); }

ScriptedDialoghi::~ScriptedDialoghi() { ImpostaDialoghi(nullptr); }

bool ScriptedDialoghi::Conferma(QWidget*, const TestiConferma& testi) {
  conferme.append(testi);
  return Prossima(risposteConferma, false, senzaRisposta);
}

std::optional<QString> ScriptedDialoghi::ApriFile(QWidget*, const RichiestaFile& richiesta) {
  aperture.append(richiesta);
  return Prossima(fileDaAprire, std::optional<QString>{}, senzaRisposta);
}

std::optional<QString> ScriptedDialoghi::SalvaFile(QWidget*, const RichiestaFile& richiesta) {
  salvataggi.append(richiesta);
  return Prossima(fileDaSalvare, std::optional<QString>{}, senzaRisposta);
}

std::optional<QColor> ScriptedDialoghi::ScegliColore(QWidget*, QColor iniziale) {
  coloriIniziali.append(iniziale);
  return Prossima(colori, std::optional<QColor>{}, senzaRisposta);
}

void ScriptedDialoghi::Avviso(QWidget*, const QString& titolo, const QString& testo) {
  avvisi.append({titolo, testo});
}

std::optional<int> ScriptedDialoghi::Scelta(QWidget*, const QString& titolo, const QString& testo,
                                            const QStringList& bottoni) {
  domande.append({titolo, testo, bottoni});
  return Prossima(scelte, std::optional<int>{}, senzaRisposta);
}

std::optional<SceltaEsportazione> ScriptedDialoghi::OpzioniEsportazione(QWidget*, bool conScala) {
  esportazioniConScala.append(conScala);
  // The inner braces make an optional that holds default options; empty braces, as in the other
  // fallbacks, would mean a cancelled export.
  return Prossima(esportazioni, std::optional<SceltaEsportazione>{SceltaEsportazione{}},
                  senzaRisposta);
}
