// One run of the editor: its windows, the language, the remembered settings, the recent
// files, the recovery copy and the files it is asked to open. main builds one and runs it;
// the main window only hands it the moments it needs (a drawing opened or saved, a
// recognition about to run).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "app/MemoriaImpostazioni.h"
#include "app/Recupero.h"
#include "app/RigaComando.h"
#include "app/Traduzioni.h"

class MenuRecenti;
class QTimer;
class RilascioFile;
class TAboutBox;
class TDialogPen;
class TMainForm;
class TOptions;
class TPlanes;
class TTextForm;

class TEditor : public QObject {
  Q_OBJECT

 public:
  // Where the settings file and the recovery copies live; empty for the user's own.
  struct Luoghi {
    QString impostazioni;
    QString recupero;
  };

  explicit TEditor(const OpzioniAvvio& opzioni, const Luoghi& luoghi = {});
  ~TEditor() override;
  TEditor(const TEditor&) = delete;
  TEditor& operator=(const TEditor&) = delete;

  // Shows the main window, offers back a copy left by an editor that did not end cleanly,
  // opens the file of the command line and starts the recovery copies.
  void Avvia();
  // Avvia, the message loop until the main window closes, then Termina; the exit status.
  int Esegui();
  // The clean end: remembers the pen, the windows and the recent files, and removes the
  // recovery copy.
  void Termina();
  // The recovery copy as the drawing stands: written when it holds unsaved work, removed
  // otherwise.
  void AggiornaRecupero();

  TMainForm& Finestra() { return *mainForm; }
  TAboutBox& About() { return *aboutBox; }
  TTextForm& Listato() { return *textForm; }
  TOptions& Opzioni() { return *options; }
  TDialogPen& Penna() { return *dialogPen; }
  TPlanes& GestionePiani() { return *planes; }
  MemoriaImpostazioni& Memoria() { return memoria; }
  Recupero& CopiaDiRecupero() { return recupero; }
  MenuRecenti& Recenti() { return *recenti; }
  const Traduzioni& Lingua() const { return traduzioni; }
  QTimer* TimerRecupero() const { return timerRecupero; }

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void ApplicaImpostazioni();
  void RicordaRecenti();
  void OffriRecupero();
  void OpzioniConfermate();

  OpzioniAvvio opzioni;
  MemoriaImpostazioni memoria;
  Traduzioni traduzioni;
  // The windows of the run, made in this order.
  std::unique_ptr<TAboutBox> aboutBox;
  std::unique_ptr<TMainForm> mainForm;
  std::unique_ptr<TTextForm> textForm;
  std::unique_ptr<TOptions> options;
  std::unique_ptr<TDialogPen> dialogPen;
  std::unique_ptr<TPlanes> planes;
  Recupero recupero;
  MenuRecenti* recenti = nullptr;
  RilascioFile* rilascio = nullptr;
  QTimer* timerRecupero = nullptr;
  bool listatoCollocato = false;
  bool pennaCollocata = false;
  bool terminato = false;
};
