// Start-up of the editor: the application, the command line, then one run of the editor
// with its windows until the main window closes.
#include <QApplication>
#include <cstdio>

#include "app/Editor.h"
#include "app/RigaComando.h"

int main(int argc, char** argv) {
  QApplication applicazione(argc, argv);
  // The application's title; no display name, which the windowing system would append to
  // every window's caption.
  QApplication::setApplicationName(QStringLiteral("Quila Sketch Editor"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  QApplication::setOrganizationName(QStringLiteral("Quila"));
  // The manual is built in (see the help window); its historical name is kept.
  applicazione.setProperty("FileAiuto", QStringLiteral("Quila.hlp"));

  const EsitoRigaComando riga = LeggiRigaComando(QApplication::arguments());
  if (!riga.opzioni) {
    std::fputs(riga.testo.toLocal8Bit().constData(), riga.errore ? stderr : stdout);
    return riga.uscita;
  }
  TEditor editor(*riga.opzioni);
  return editor.Esegui();
}
