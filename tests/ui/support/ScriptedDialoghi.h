// Dialogs answered by a script: each question takes the next prepared answer and is
// recorded, so that window tests run without a person. Installs itself while it lives.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <deque>
#include <optional>

#include "dialogs/Dialoghi.h"

class ScriptedDialoghi : public Dialoghi {
 public:
  ScriptedDialoghi();            // installs itself with ImpostaDialoghi
  ~ScriptedDialoghi() override;  // restores the real dialogs
  ScriptedDialoghi(const ScriptedDialoghi&) = delete;
  ScriptedDialoghi& operator=(const ScriptedDialoghi&) = delete;

  // Prepared answers, used in order. With none left, a confirmation is declined, a file
  // chooser and the colour chooser are cancelled.
  std::deque<bool> risposteConferma;
  std::deque<std::optional<QString>> fileDaAprire;
  std::deque<std::optional<QString>> fileDaSalvare;
  std::deque<std::optional<QColor>> colori;
  // With none left, a choice is closed without an answer and an export takes the defaults.
  std::deque<std::optional<int>> scelte;
  std::deque<std::optional<SceltaEsportazione>> esportazioni;

  // What was asked, in order.
  QList<TestiConferma> conferme;
  QList<RichiestaFile> aperture;
  QList<RichiestaFile> salvataggi;
  QList<QColor> coloriIniziali;
  struct AvvisoDato {
    QString titolo;
    QString testo;
  };
  QList<AvvisoDato> avvisi;
  struct SceltaData {
    QString titolo;
    QString testo;
    QStringList bottoni;
  };
  QList<SceltaData> domande;
  QList<bool> esportazioniConScala;
  // Questions that found no prepared answer.
  int senzaRisposta = 0;

  bool Conferma(QWidget* padre, const TestiConferma& testi) override;
  std::optional<QString> ApriFile(QWidget* padre, const RichiestaFile& richiesta) override;
  std::optional<QString> SalvaFile(QWidget* padre, const RichiestaFile& richiesta) override;
  std::optional<QColor> ScegliColore(QWidget* padre, QColor iniziale) override;
  void Avviso(QWidget* padre, const QString& titolo, const QString& testo) override;
  std::optional<int> Scelta(QWidget* padre, const QString& titolo, const QString& testo,
                            const QStringList& bottoni) override;
  std::optional<SceltaEsportazione> OpzioniEsportazione(QWidget* padre, bool conScala) override;
};
