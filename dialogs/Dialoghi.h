// The one way in to the editor's modal questions (confirmations, file choosers, colour
// chooser, messages), so that tests can answer them without a person.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The four texts of a yes/no confirmation.
struct TestiConferma {
  QString caption;      // window caption, e.g. "richiesta di conferma"
  QString condizione;   // e.g. "Attenzione:"
  QString descrizione;  // e.g. "Il disegno non è stato salvato!"
  QString domanda;      // e.g. "Procedere comunque ?"
};

// What a file chooser is asked for.
struct RichiestaFile {
  QString filtro;      // e.g. "File Quila |*.QSK"
  QString estensione;  // default extension without the dot, e.g. "QSK"
  bool deveEsistere = false;
};

// What the export of a picture asks before it writes.
struct SceltaEsportazione {
  bool sfondoTrasparente = false;
  int scala = 1;  // 1 to 4, asked only for a PNG
};

class Dialoghi {
 public:
  virtual ~Dialoghi() = default;
  // True when the user agreed.
  virtual bool Conferma(QWidget* padre, const TestiConferma& testi) = 0;
  // The chosen file, or none when the user cancelled.
  virtual std::optional<QString> ApriFile(QWidget* padre, const RichiestaFile& richiesta) = 0;
  virtual std::optional<QString> SalvaFile(QWidget* padre, const RichiestaFile& richiesta) = 0;
  // The chosen colour, or none when the user cancelled.
  virtual std::optional<QColor> ScegliColore(QWidget* padre, QColor iniziale) = 0;
  // A message the user only acknowledges (a file that cannot be read or written).
  virtual void Avviso(QWidget* padre, const QString& titolo, const QString& testo) = 0;
  // A question answered by one of the buttons: the index of the one chosen, none when the
  // window was closed without a choice. The first button is the default.
  virtual std::optional<int> Scelta(QWidget* padre, const QString& titolo, const QString& testo,
                                    const QStringList& bottoni);
  // The background and, with conScala, the scale of an export; none when cancelled.
  virtual std::optional<SceltaEsportazione> OpzioniEsportazione(QWidget* padre, bool conScala);
};

// The dialogs in use: the real ones unless a test installed its own.
Dialoghi& DialoghiCorrenti();
// Installs another implementation (nullptr restores the real dialogs); not owned.
void ImpostaDialoghi(Dialoghi* dialoghi);
