// One run of the editor.
#include "app/Editor.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include "app/FileRecenti.h"
#include "app/InfoBox.h"
#include "app/MainForm.h"
#include "app/PosizioneFinestre.h"
#include "app/RilascioFile.h"
#include "dialogs/Dialoghi.h"
#include "dialogs/GestionePiani.h"
#include "dialogs/ListatoForm.h"
#include "dialogs/OptionForm.h"
#include "dialogs/SelezionePenna.h"
#include "model/Impostazioni.h"
#include "model/Penna.h"

namespace {

// These names are the keys under which the window positions are both written and read; a changed
// name no longer finds the position stored before.
const QString NomeListato = QStringLiteral("listato");
const QString NomePenna = QStringLiteral("penna");
const QString NomeAiuto = QStringLiteral("aiuto");

// The language of the run: the command line's, else the one chosen in the options, else
// Italian.
QString LinguaDellaCorsa(const OpzioniAvvio& opzioni, const MemoriaImpostazioni& memoria) {
  if (!opzioni.lingua.isEmpty()) return opzioni.lingua;
  // A remembered language counts only while it is among the available ones; the command line's is
  // taken as given.
  if (const auto scelta = memoria.LeggiLingua(); scelta && LingueDisponibili().contains(*scelta))
    return *scelta;
  return LingueDisponibili().first();
}

// Shows the pen in the pen dialog: its line type and its colour sample.
void MostraPenna(TDialogPen& dialogo, const Penna& penna) {
  // The order must match the entries of ComboBox1, since the index found here picks the entry. A
  // style missing from the array leaves the shown text unchanged.
  static constexpr StilePenna stili[] = {StilePenna::Continuo, StilePenna::Tratteggio,
                                         StilePenna::Punto, StilePenna::TrattoPunto};
  for (int i = 0; i < 4 && i < dialogo.ComboBox1->count(); ++i) {
    if (stili[i] == penna.stile) dialogo.ComboBox1->setEditText(dialogo.ComboBox1->itemText(i));
  }
  dialogo.Spessore->setValue(penna.larghezza);
  const QColor colore(penna.colore.r, penna.colore.g, penna.colore.b);
  // The second colour is white, except for a white pen, where it is black, so that the two always
  // differ.
  dialogo.Esempio->Imposta(colore,
                           colore == QColor(Qt::white) ? QColor(Qt::black) : QColor(Qt::white));
}

// One stroke on any plane is enough, and hidden planes are looked at too.
bool HaTratti(const Piani& piani) {
  for (const auto& piano : piani.ListaPiani()) {
    if (!piano->Schizzo().Tratti().empty()) return true;
  }
  return false;
}

}  // namespace

TEditor::TEditor(const OpzioniAvvio& opzioni_, const Luoghi& luoghi)
    : opzioni(opzioni_), memoria(luoghi.impostazioni), recupero(luoghi.recupero) {
  if (opzioni.azzeraImpostazioni) {
    // The stored settings are cleared before the language is read, so this run already starts
    // without the old choice.
    memoria.Azzera();
    memoria.Sincronizza();
  }
  // The texts are translated as the windows are made.
  traduzioni.Installa(LinguaDellaCorsa(opzioni, memoria));

  aboutBox = std::make_unique<TAboutBox>();
  mainForm = std::make_unique<TMainForm>();
  textForm = std::make_unique<TTextForm>();
  options = std::make_unique<TOptions>();
  dialogPen = std::make_unique<TDialogPen>();
  planes = std::make_unique<TPlanes>();
  // The main window gets bare pointers; the dialogs stay owned by this object.
  mainForm->ImpostaFinestre(
      FinestreEditor{aboutBox.get(), textForm.get(), options.get(), dialogPen.get(), planes.get()});

  // "Recenti" closes the group of the drawing's own commands, after "Salva Con nome...".
  const QList<QAction*> voci = mainForm->File1->actions();
  // indexOf gives -1 when the entry is missing, so dopo is then 0 and a null action is passed
  // instead of a neighbour. With the entry at 4 of 8, the action at 5 is passed.
  const qsizetype dopo = voci.indexOf(mainForm->SaveAs1) + 1;
  recenti = new MenuRecenti(
      mainForm->File1, dopo > 0 && dopo < voci.size() ? voci[dopo] : nullptr,
      [this](const QString& nome) { mainForm->ApriFile(nome); }, mainForm.get());
  rilascio =
      new RilascioFile(mainForm.get(), [this](const QString& nome) { mainForm->ApriFile(nome); });
  connect(mainForm.get(), &TMainForm::DisegnoUsato, this, [this](const QString& nome) {
    // The list is changed first, then the menu is refreshed from it and the list is stored.
    recenti->Elenco().Aggiungi(nome);
    recenti->Aggiorna();
    RicordaRecenti();
  });
  connect(recenti, &MenuRecenti::Cambiato, this, &TEditor::RicordaRecenti);
  connect(mainForm.get(), &TMainForm::PrimaDelRiconoscimento, this, [this](int tratti) {
    // A recognition of more strokes than TrattiPerCopia is preceded by a recovery copy, without
    // waiting for the timer.
    if (tratti > Recupero::TrattiPerCopia)
      recupero.Scrivi(mainForm->PianiDisegno(), mainForm->NomeFile());
  });
  connect(options.get(), &QDialog::accepted, this, &TEditor::OpzioniConfermate);
  // Cancelling puts the language shown back to the stored one. The default OpzioniAvvio leaves
  // this run's command line out, so a language given there is not shown as the user's choice.
  connect(options.get(), &QDialog::rejected, this,
          [this] { options->ImpostaLingua(LinguaDellaCorsa(OpzioniAvvio{}, memoria)); });

  timerRecupero = new QTimer(this);
  // Only set up here; it starts at the end of Avvia, once the copies of earlier sessions have been
  // dealt with.
  timerRecupero->setInterval(Recupero::IntervalloMs);
  connect(timerRecupero, &QTimer::timeout, this, &TEditor::AggiornaRecupero);

  // Both windows get their size before the settings are applied, because a remembered position is
  // fitted to the screen using that size.
  DimensionaListato(*textForm);
  DimensionaPenna(*dialogPen);
  textForm->installEventFilter(this);
  dialogPen->installEventFilter(this);
  ApplicaImpostazioni();
}

TEditor::~TEditor() = default;

void TEditor::ApplicaImpostazioni() {
  memoria.LeggiRiconoscimento(ImpostazioniCorrenti());
  if (const auto penna = memoria.LeggiPenna()) {
    // Without a stored pen, both the current pen and the dialog stay as they are.
    PennaCorrente() = *penna;
    MostraPenna(*dialogPen, *penna);
  }
  if (const auto sfumate = memoria.LeggiAntialiasing())
    mainForm->Antialiasing->setChecked(*sfumate);
  options->ImpostaLingua(LinguaDellaCorsa(OpzioniAvvio{}, memoria));
  recenti->Elenco().Imposta(memoria.LeggiRecenti());
  recenti->Aggiorna();
  const QByteArray geometria = memoria.LeggiGeometria();
  if (!geometria.isEmpty()) mainForm->restoreGeometry(geometria);
  const QByteArray stato = memoria.LeggiStato();
  if (!stato.isEmpty()) mainForm->restoreState(stato);
  // Asked after the geometry is restored, so that it is the screen where the main window now
  // stands. Without a screen the rectangle is invalid and the remembered positions are passed
  // over.
  const QRect schermo = mainForm->screen() ? mainForm->screen()->availableGeometry() : QRect();
  if (const auto posizione = memoria.LeggiPosizione(NomeListato); posizione && schermo.isValid()) {
    textForm->move(DentroLoSchermo(*posizione, textForm->size(), schermo));
    // Marks the window as placed, so that eventFilter does not move it on its first showing and
    // Termina stores its position.
    listatoCollocato = true;
  }
  if (const auto posizione = memoria.LeggiPosizione(NomePenna); posizione && schermo.isValid()) {
    dialogPen->move(DentroLoSchermo(*posizione, dialogPen->size(), schermo));
    pennaCollocata = true;
  }
  if (const auto posizione = memoria.LeggiPosizione(NomeAiuto))
    mainForm->RicordaPostoAiuto(*posizione);
}

bool TEditor::eventFilter(QObject* oggetto, QEvent* evento) {
  // A tool window that opens for the first time without a remembered place goes beside
  // the main window.
  if (evento->type() == QEvent::Show) {
    if (oggetto == textForm.get() && !listatoCollocato) {
      // The other tool window is passed only if it already has a place; otherwise its position
      // means nothing and null is given.
      Affianca(*textForm, *mainForm, {pennaCollocata ? dialogPen.get() : nullptr});
      listatoCollocato = true;
    } else if (oggetto == dialogPen.get() && !pennaCollocata) {
      Affianca(*dialogPen, *mainForm, {listatoCollocato ? textForm.get() : nullptr});
      pennaCollocata = true;
    }
  }
  // The base class returns false, so the watched window still gets its event.
  return QObject::eventFilter(oggetto, evento);
}

void TEditor::RicordaRecenti() {
  memoria.ScriviRecenti(recenti->Elenco().File());
  // Written out at once, so the list does not depend on the run reaching Termina.
  memoria.Sincronizza();
}

void TEditor::OpzioniConfermate() {
  memoria.ScriviRiconoscimento(ImpostazioniCorrenti());
  // Only stored: the translation installed at construction stays, and the choice is read at the
  // next start.
  memoria.ScriviLingua(options->LinguaScelta());
  memoria.Sincronizza();
}

void TEditor::OffriRecupero() {
  // Copies are offered one by one until one is restored or the question is closed without an
  // answer; those not reached stay for the next start.
  for (const CopiaAbbandonata& copia : recupero.CopieAbbandonate()) {
    const QString testo =
        tr("È rimasta una copia di recupero del disegno, scritta il %1 alle %2 da una sessione "
           "che non si è chiusa regolarmente.\nRipristinarla?")
            .arg(copia.scritta.toString(QStringLiteral("dd/MM/yyyy")),
                 copia.scritta.toString(QStringLiteral("HH:mm")));
    const std::optional<int> scelta = DialoghiCorrenti().Scelta(
        mainForm.get(), tr("Copia di recupero"), testo, {tr("Ripristina"), tr("Scarta")});
    if (!scelta) return;  // asked again at the next start
    // The answer is an index into the choices passed above: 0 restores, 1 discards.
    if (*scelta == 0) {
      Piani letti;
      // Read into a separate plane set, so that a failed read leaves the drawing in the window
      // untouched.
      if (Recupero::Leggi(copia.file, letti)) {
        mainForm->RipristinaDisegno(std::move(letti), Recupero::NomeDisegno(copia.file));
        Recupero::Elimina(copia.file);
        // The restored drawing gets a copy of this session at once, instead of at the timer's
        // first turn.
        recupero.Scrivi(mainForm->PianiDisegno(), mainForm->NomeFile());
        return;
      }
      DialoghiCorrenti().Avviso(mainForm.get(), mainForm->windowTitle(),
                                tr("La copia di recupero %1 non si può leggere.")
                                    .arg(QDir::toNativeSeparators(copia.file)));
    }
    // Reached by a discarded copy and, after the notice, by an unreadable one, so that neither is
    // offered again.
    Recupero::Elimina(copia.file);
  }
}

void TEditor::Avvia() {
  mainForm->show();
  // The start-up splash waits for the questions of the start.
  QTimer* splash = mainForm->Timer();
  // The questions run their own event loop, in which the timer could fire. It is started again
  // only if it was running, and then counts its full interval.
  const bool splashAttesa = splash->isActive();
  splash->stop();
  OffriRecupero();
  if (!opzioni.file.isEmpty()) mainForm->ApriFile(opzioni.file);
  if (splashAttesa) splash->start();
  timerRecupero->start();
}

int TEditor::Esegui() {
  QObject::connect(mainForm.get(), &TMainForm::Chiusa, qApp, &QApplication::quit);
  Avvia();
  const int uscita = QApplication::exec();
  // Runs after the event loop has ended but while the windows still exist, as their state is read
  // there.
  Termina();
  return uscita;
}

void TEditor::Termina() {
  // A second call does nothing, so the settings are written and the recovery copy removed once.
  if (terminato) return;
  terminato = true;
  timerRecupero->stop();
  memoria.ScriviPenna(PennaCorrente());
  memoria.ScriviAntialiasing(mainForm->Antialiasing->isChecked());
  memoria.ScriviFinestra(mainForm->saveGeometry(), mainForm->saveState());
  // A window that never got a place is left out; its meaningless position would otherwise be taken
  // as remembered at the next start, and it would no longer open beside the main window.
  if (listatoCollocato) memoria.ScriviPosizione(NomeListato, textForm->pos());
  if (pennaCollocata) memoria.ScriviPosizione(NomePenna, dialogPen->pos());
  if (const auto posizione = mainForm->PostoAiuto()) memoria.ScriviPosizione(NomeAiuto, *posizione);
  memoria.ScriviRecenti(recenti->Elenco().File());
  memoria.Sincronizza();
  // Done last: a copy left behind is the sign of a session that did not end regularly.
  recupero.Rimuovi();
}

void TEditor::AggiornaRecupero() {
  const Piani& piani = mainForm->PianiDisegno();
  // Strokes not yet recognised keep the copy alive even in an unmodified drawing. With neither
  // changes nor strokes there is nothing to recover, and an earlier copy is removed.
  if (mainForm->Modificato() || HaTratti(piani))
    recupero.Scrivi(piani, mainForm->NomeFile());
  else
    recupero.Rimuovi();
}
