// The main window as the editor tests use it.
#pragma once

#include <QTimer>
#include <memory>

#include "app/MainForm.h"

namespace prova {

// A main window with the given tool windows, its timer stopped, not maximised, 640 x 480
// and shown; the caller waits until it is exposed.
inline std::unique_ptr<TMainForm> EditorDiProva(const FinestreEditor& finestre) {
  auto finestra = std::make_unique<TMainForm>();
  finestra->Timer()->stop();
  finestra->ImpostaFinestre(finestre);
  finestra->setWindowState(Qt::WindowNoState);
  finestra->resize(640, 480);
  finestra->show();
  return finestra;
}

}  // namespace prova
