// The editor's command line over QCommandLineParser.
#include "app/RigaComando.h"

#include <QCommandLineParser>
#include <QCoreApplication>

// Turns the program's arguments into either the options of a run or a text with an exit status;
// printing and ending are left to the caller. The first outcome that applies wins, in this order:
// a parse error, help, version, a second file, an unknown language. Only when none of them applies
// are the options filled in. The option's help and the error message spell the languages out
// themselves, so a change to this list has to reach them too.
QStringList LingueDisponibili() { return {QStringLiteral("it"), QStringLiteral("en")}; }

EsitoRigaComando LeggiRigaComando(const QStringList& argomenti) {
  QCommandLineParser lettore;
  lettore.setApplicationDescription(
      QCoreApplication::translate("RigaComando",
                                  "Quila Sketch Editor: freehand strokes become "
                                  "lines, polygons and curves."));
  const QCommandLineOption aiuto = lettore.addHelpOption();
  const QCommandLineOption versione = lettore.addVersionOption();
  const QCommandLineOption lingua(
      QStringLiteral("lang"),
      QCoreApplication::translate("RigaComando", "Language of the editor: it or en."),
      QStringLiteral("lang"));
  lettore.addOption(lingua);
  const QCommandLineOption azzera(
      QStringLiteral("reset-settings"),
      QCoreApplication::translate("RigaComando", "Start with every remembered setting forgotten."));
  lettore.addOption(azzera);
  lettore.addPositionalArgument(
      QStringLiteral("file"),
      QCoreApplication::translate("RigaComando", "A drawing (.QSK) or point file (.PTI) to open."),
      QStringLiteral("[file]"));

  EsitoRigaComando esito;
  // Fills the shared outcome and returns a copy, so that a failing check can return the call
  // itself; the options stay empty.
  const auto errore = [&esito](const QString& testo) {
    esito.testo = testo + QLatin1Char('\n');
    esito.errore = true;
    esito.uscita = 2;
    return esito;
  };
  // parse() only reports, where process() would print and end the program by itself.
  if (!lettore.parse(argomenti)) return errore(lettore.errorText());
  if (lettore.isSet(aiuto)) {
    esito.testo = lettore.helpText();
    return esito;
  }
  if (lettore.isSet(versione)) {
    esito.testo = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion());
    return esito;
  }
  const QStringList file = lettore.positionalArguments();
  if (file.size() > 1)
    return errore(QCoreApplication::translate("RigaComando", "Only one file can be opened."));

  OpzioniAvvio opzioni;
  if (!file.isEmpty()) opzioni.file = file.first();
  if (lettore.isSet(lingua)) {
    // " EN" counts as "en", while the error shows the value as typed. An empty value given with
    // --lang is refused; only leaving the option out gives an empty language.
    opzioni.lingua = lettore.value(lingua).trimmed().toLower();
    if (!LingueDisponibili().contains(opzioni.lingua))
      return errore(QCoreApplication::translate("RigaComando", "Unknown language: %1 (it or en).")
                        .arg(lettore.value(lingua)));
  }
  opzioni.azzeraImpostazioni = lettore.isSet(azzera);
  esito.opzioni = opzioni;
  return esito;
}
