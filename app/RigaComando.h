// The editor's command line: `quila [FILE]` with --help, --version, --lang and
// --reset-settings.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks of a run of the editor.
struct OpzioniAvvio {
  QString file;                     // a drawing (.QSK) or point file (.PTI) to open; empty for none
  QString lingua;                   // "it" or "en"; empty: the remembered choice, Italian at first
  bool azzeraImpostazioni = false;  // forget every remembered setting first
};

// The outcome of reading the command line: either the options of a run, or a text to
// print (help, version or an error) and the exit status to end with.
struct EsitoRigaComando {
  std::optional<OpzioniAvvio> opzioni;
  QString testo;
  bool errore = false;  // the text goes to the error stream
  int uscita = 0;
};

// The languages the editor speaks; the first is the default.
QStringList LingueDisponibili();

// Reads the arguments (the program's name first) without printing or ending anything.
EsitoRigaComando LeggiRigaComando(const QStringList& argomenti);
