// Long work of the core off the window's thread: the window keeps repainting while no input
// reaches it, and a progress dialog with "Annulla" comes up when the work takes long.
#pragma once

#include <QString>
#include <functional>

#include "model/Avanzamento.h"

class QWidget;

class EsecutoreLungo {
 public:
  // How long the work runs before the progress dialog comes up, in milliseconds.
  static int Ritardo();
  static void ImpostaRitardo(int millisecondi);

  // Runs lavoro on a worker thread and returns once it has ended. Meanwhile the events of
  // the application go on (the window repaints) except the user's input, and a window asked
  // to close closes once the caller is done; after Ritardo() a modal progress dialog over finestra
  // shows testo, the work's progress and the button "Annulla", which makes the Avanzamento given to
  // lavoro answer false from then on. lavoro must not touch the user interface nor anything the
  // window's thread draws from, other than reading.
  // Returns whether a mouse button was let go while the work ran: that release reached no
  // window, so a drag under way ended meanwhile.
  static bool Esegui(QWidget* finestra, const QString& testo,
                     const std::function<void(const Avanzamento&)>& lavoro);
};
