// Start-up of the editor: the application, the about box, the main window and the other
// windows of the run, then the message loop.
#include <QApplication>

#include "app/InfoBox.h"
#include "app/MainForm.h"
#include "dialogs/GestionePiani.h"
#include "dialogs/ListatoForm.h"
#include "dialogs/OptionForm.h"
#include "dialogs/SelezionePenna.h"

int main(int argc, char** argv) {
  QApplication applicazione(argc, argv);
  // The application's title; no display name, which the windowing system would append to
  // every window's caption.
  QApplication::setApplicationName(QStringLiteral("Quila Sketch Editor"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  // The manual is built in (see the help window); its historical name is kept.
  applicazione.setProperty("FileAiuto", QStringLiteral("Quila.hlp"));

  // Every window lives for the whole run and has main as its one owner.
  TAboutBox aboutBox;
  TMainForm mainForm;
  TTextForm textForm;
  TOptions options;
  TDialogPen dialogPen;
  TPlanes planes;
  mainForm.ImpostaFinestre(FinestreEditor{&aboutBox, &textForm, &options, &dialogPen, &planes});
  QObject::connect(&mainForm, &TMainForm::Chiusa, &applicazione, &QApplication::quit);

  mainForm.show();
  return QApplication::exec();
}
