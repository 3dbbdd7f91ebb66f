// The options dialog and the mapping between its controls and the recognition settings.
#include "dialogs/OptionForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <cmath>

#include "dialogs/Aiuto.h"
#include "dialogs/SpinEdit.h"
#include "geometry/Numeri.h"
#include "model/Impostazioni.h"

namespace {

using numeri::L;

// The number a control shows for a setting v: ⌊100·v⌋ on the exact product, so that the
// stored 0.3 shows 29 and the stored 0.15 shows 14.
int Percento(double v) { return static_cast<int>(std::floor(L(100.0) * L(v))); }
// For controls that run against their setting: the stored 0.3 shows 71, which is 100 − 29.
int PercentoInverso(double v) { return 100 - Percento(v); }

// The setting a control's number n stands for: n/100, or 1 − n/100 for the reversed bars.
double DaPercento(int n) { return static_cast<double>(L(n) / L(100.0)); }
// The number 75 gives 0.25. The arithmetic stays in L and is converted to double once, at the end.
double DaPercentoInverso(int n) { return static_cast<double>(L(1.0) - L(n) / L(100.0)); }

// The range 0 to 100 matches the numbers Percento and PercentoInverso give for settings from 0 to
// 1; QSlider clamps anything beyond it. passo is the arrow-key step and tacche the distance
// between ticks, while the page step is 2 unless the caller changes it.
QSlider* NuovaBarra(QWidget* padre, int x, int y, int larghezza, int passo, int tacche) {
  auto* barra = new QSlider(Qt::Horizontal, padre);
  barra->setGeometry(x, y, larghezza, 33);
  barra->setRange(0, 100);
  barra->setSingleStep(passo);
  barra->setPageStep(2);
  barra->setTickPosition(QSlider::TicksBelow);
  barra->setTickInterval(tacche);
  return barra;
}

// The label is sized to its translated text at once, because some callers use its width to place
// it or its neighbour.
QLabel* NuovaEtichetta(QWidget* padre, const QString& testo, int x, int y) {
  auto* etichetta = new QLabel(testo, padre);
  etichetta->move(x, y);
  etichetta->adjustSize();
  return etichetta;
}

// Whole numbers over the same range as the bars, so that a bar and its number field can hold the
// same value.
TRxSpinEdit* NuovoSpin(QWidget* padre, int x, int y) {
  auto* spin = new TRxSpinEdit(padre);
  spin->setDecimals(0);
  spin->setRange(0, 100);
  spin->setGeometry(x, y, 57, 21);
  return spin;
}

}  // namespace

TOptions::TOptions(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("Options"));
  setWindowTitle(tr("Opzioni di sistema"));
  setFixedSize(426, 392);
  setModal(true);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(0, 0, 426, 353);
  // Both pages add themselves to PageControl1, so it has to exist first. The order of the calls is
  // the order of the tabs.
  CreaPaginaGenerale();
  CreaPaginaRiconoscimento();

  BitBtn1 = new QPushButton(tr("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(98, 360, 75, 25);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(tr("Cancel"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(178, 360, 75, 25);
  // The dialog carries no help topic, so the help button does nothing.
  BitBtn3 = new QPushButton(tr("&Help"), this);
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  BitBtn3->setGeometry(258, 360, 75, 25);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  // The section is worked out when help is asked for, not now, so it follows the tab on show: 13
  // on the recognition page, 12 otherwise.
  aiuto::CollegaAiuto(this, BitBtn3, [this] {
    return PageControl1->currentWidget() == Rette ? aiuto::ContestoOpzioniRiconoscimento
                                                  : aiuto::ContestoOpzioniGenerali;
  });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TOptions::CreaPaginaGenerale() {
  Generale = new QWidget;
  Generale->setObjectName(QStringLiteral("Generale"));
  PageControl1->addTab(Generale, tr("Generale"));

  GroupBox3 = new QGroupBox(tr("Filtro Concatenazione"), Generale);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  GroupBox3->setGeometry(8, 8, 401, 161);
  CheckBox1 = new QCheckBox(tr("Attiva filtro"), GroupBox3);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->move(16, 24);
  CheckBox1->adjustSize();
  NuovaEtichetta(GroupBox3, tr("Precisione"), 16, 56);
  TrackBar5 = NuovaBarra(GroupBox3, 136, 48, 249, 1, 10);
  TrackBar5->setObjectName(QStringLiteral("TrackBar5"));
  NuovaEtichetta(GroupBox3, tr("min"), 144, 84);
  auto* massimo = NuovaEtichetta(GroupBox3, tr("max"), 0, 84);
  // Aligned to the right at x 377, which needs the width of the finished label: one 27 wide starts
  // at 350.
  massimo->move(377 - massimo->width(), 84);
  auto* distanza = new QLabel(tr("Distanza Massima\r\ndi Ricerca"), GroupBox3);
  distanza->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  distanza->setGeometry(8, 104, 121, 40);
  TrackBar7 = NuovaBarra(GroupBox3, 136, 104, 249, 1, 10);
  TrackBar7->setObjectName(QStringLiteral("TrackBar7"));

  GroupBox7 = new QGroupBox(tr("Gestione Angoli"), Generale);
  GroupBox7->setObjectName(QStringLiteral("GroupBox7"));
  GroupBox7->setGeometry(8, 176, 401, 81);
  NuovaEtichetta(GroupBox7, tr("Precisione"), 16, 36);
  TrackBar3 = NuovaBarra(GroupBox7, 96, 28, 225, 5, 5);
  TrackBar3->setObjectName(QStringLiteral("TrackBar3"));
  RxSpinEdit3 = NuovoSpin(GroupBox7, 328, 32);
  RxSpinEdit3->setObjectName(QStringLiteral("RxSpinEdit3"));

  CheckAssestamento = new QCheckBox(tr("Assestamento Poligoni"), Generale);
  CheckAssestamento->setObjectName(QStringLiteral("CheckAssestamento"));
  CheckAssestamento->move(16, 272);
  CheckAssestamento->adjustSize();

  // Each language under its own name; the choice holds from the next start.
  auto* lingua = NuovaEtichetta(Generale, tr("Lingua"), 216, 274);
  Lingua = new QComboBox(Generale);
  Lingua->setObjectName(QStringLiteral("Lingua"));
  // The item data are the codes that ImpostaLingua looks up and LinguaScelta returns. The first
  // entry is also the fallback for an unknown code, so the order matters.
  Lingua->addItem(QStringLiteral("Italiano"), QStringLiteral("it"));
  Lingua->addItem(QStringLiteral("English"), QStringLiteral("en"));
  // Starts 8 pixels after the label, whose width depends on the translation: a label 40 wide puts
  // the list at x 264.
  Lingua->setGeometry(216 + lingua->width() + 8, 270, 120, 24);
  Lingua->setToolTip(tr("Vale dal prossimo avvio"));
  lingua->setBuddy(Lingua);

  // Connected once the page's controls exist, so setting up their ranges calls no handler and each
  // handler finds both controls of its pair. The check boxes have no handler that stores them;
  // FormClose reads them.
  connect(TrackBar5, &QSlider::valueChanged, this, &TOptions::TrackBar5Change);
  connect(TrackBar7, &QSlider::valueChanged, this, &TOptions::TrackBar7Change);
  connect(TrackBar3, &QSlider::valueChanged, this, &TOptions::TrackBar3Change);
  connect(RxSpinEdit3, &TRxSpinEdit::Change, this, &TOptions::RxSpinEdit3Change);
}

void TOptions::CreaPaginaRiconoscimento() {
  Rette = new QWidget;
  Rette->setObjectName(QStringLiteral("Rette"));
  PageControl1->addTab(Rette, tr("Riconoscimento"));

  GroupBox1 = new QGroupBox(tr("Riconoscimento Linee"), Rette);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 8, 401, 89);
  NuovaEtichetta(GroupBox1, tr("Precisione"), 16, 24);
  auto* velocitaLinee = NuovaEtichetta(GroupBox1, tr("Velocità"), 0, 24);
  // Ends at x 385 whatever the length of the translated word.
  velocitaLinee->move(385 - velocitaLinee->width(), 24);
  TrackBar1 = NuovaBarra(GroupBox1, 8, 44, 385, 5, 5);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setToolTip(tr("Precisione"));

  GroupBox4 = new QGroupBox(tr("Riconoscimento Curve"), Rette);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  GroupBox4->setGeometry(8, 104, 401, 89);
  NuovaEtichetta(GroupBox4, tr("Precisione"), 16, 24);
  auto* velocitaCurve = NuovaEtichetta(GroupBox4, tr("Velocità"), 0, 24);
  velocitaCurve->move(385 - velocitaCurve->width(), 24);
  TrackBar8 = NuovaBarra(GroupBox4, 8, 44, 385, 5, 5);
  TrackBar8->setObjectName(QStringLiteral("TrackBar8"));

  GroupBox2 = new QGroupBox(tr("Perfezionamento Linee"), Rette);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(8, 200, 401, 81);
  NuovaEtichetta(GroupBox2, tr("Precisione"), 16, 36);
  TrackBar2 = NuovaBarra(GroupBox2, 96, 28, 225, 5, 5);
  TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
  // Replaces the page step of 2 given by NuovaBarra, so a click beside the handle moves this bar
  // by 10.
  TrackBar2->setPageStep(10);
  TrackBar2->setToolTip(tr("Precisione"));
  RxSpinEdit2 = NuovoSpin(GroupBox2, 328, 32);
  RxSpinEdit2->setObjectName(QStringLiteral("RxSpinEdit2"));

  CheckAvanzato = new QCheckBox(tr("Riconoscimento avanzato"), Rette);
  CheckAvanzato->setObjectName(QStringLiteral("CheckAvanzato"));
  CheckAvanzato->move(16, 292);
  CheckAvanzato->adjustSize();
  CheckAllinea = new QCheckBox(tr("Allinea agli assi"), Rette);
  CheckAllinea->setObjectName(QStringLiteral("CheckAllinea"));
  CheckAllinea->move(224, 292);
  CheckAllinea->adjustSize();
  // Snapping to the axes belongs to the advanced mode only.
  connect(CheckAvanzato, &QCheckBox::toggled, CheckAllinea, &QWidget::setEnabled);

  connect(TrackBar1, &QSlider::valueChanged, this, &TOptions::TrackBar1Change);
  connect(TrackBar8, &QSlider::valueChanged, this, &TOptions::TrackBar8Change);
  connect(TrackBar2, &QSlider::valueChanged, this, &TOptions::TrackBar2Change);
  connect(RxSpinEdit2, &TRxSpinEdit::Change, this, &TOptions::RxSpinEdit2Change);
}

// findData gives -1 for a code not in the list, and the first language is taken instead.
// FormActivate and done leave this choice alone, so the caller sets it before the showing and
// reads it with LinguaScelta.
void TOptions::ImpostaLingua(const QString& lingua) {
  const int indice = Lingua->findData(lingua);
  Lingua->setCurrentIndex(indice < 0 ? 0 : indice);
}

QString TOptions::LinguaScelta() const { return Lingua->currentData().toString(); }

// Any number other than 0 or 1 leaves the current tab as it is.
void TOptions::MostraPagina(int pagina) {
  if (pagina == 0) PageControl1->setCurrentWidget(Generale);
  if (pagina == 1) PageControl1->setCurrentWidget(Rette);
}

void TOptions::showEvent(QShowEvent* evento) {
  // The copy must be taken before the user can touch a control, because the bars write into the
  // live settings at once and a cancel restores from this copy.
  allApertura = ImpostazioniCorrenti();
  FormActivate();
  QDialog::showEvent(evento);
}

void TOptions::FormActivate() {
  const Impostazioni& imp = ImpostazioniCorrenti();
  // Setting a control raises its change event; none of them may write back here, or
  // the stored 0.3 would become 0.29 by merely opening the dialog.
  riempimento = true;
  CheckBox1->setChecked(imp.FiltroAttivo);
  TrackBar5->setValue(PercentoInverso(imp.PrecisioneFiltro));
  TrackBar7->setValue(Percento(imp.DistanzaRicerca));
  // The bar and the number field show the same value: a stored 0.25 puts 75 in both. The guard
  // stops either from answering the other while they are filled.
  TrackBar3->setValue(PercentoInverso(imp.PrecisioneAngoli));
  RxSpinEdit3->SetValue(PercentoInverso(imp.PrecisioneAngoli));
  CheckAssestamento->setChecked(imp.AssestamentoPoligoni);
  TrackBar1->setValue(Percento(imp.VelocitaLinee));
  TrackBar8->setValue(Percento(imp.VelocitaCurve));
  TrackBar2->setValue(PercentoInverso(imp.PerfezionamentoLinee));
  RxSpinEdit2->SetValue(PercentoInverso(imp.PerfezionamentoLinee));
  CheckAvanzato->setChecked(imp.RiconoscimentoAvanzato);
  CheckAllinea->setChecked(imp.AllineaAgliAssi);
  // Needed besides the toggled connection, which stays silent when setChecked does not change the
  // state: with the advanced mode off from the start, the box would otherwise remain enabled.
  CheckAllinea->setEnabled(imp.RiconoscimentoAvanzato);
  // From here on, changes come from the user and are written to the settings.
  riempimento = false;
}

// OK keeps what the controls wrote and writes the check boxes; every other way out (Cancel,
// Escape, the close box) gives back every setting as it was when the dialog opened.
void TOptions::done(int risultato) {
  if (risultato == QDialog::Accepted)
    FormClose();
  else
    ImpostazioniCorrenti() = allApertura;
  // Comes last, so the settings are already final when QDialog hides the window and sends its
  // finished signals.
  QDialog::done(risultato);
}

// Writes just the four check boxes, since the bars and number fields have stored their values
// while they moved. AllineaAgliAssi is saved even when its box is disabled, so the choice survives
// turning the advanced mode off and on.
void TOptions::FormClose() {
  Impostazioni& imp = ImpostazioniCorrenti();
  imp.FiltroAttivo = CheckBox1->isChecked();
  imp.AssestamentoPoligoni = CheckAssestamento->isChecked();
  imp.RiconoscimentoAvanzato = CheckAvanzato->isChecked();
  imp.AllineaAgliAssi = CheckAllinea->isChecked();
}

// Writes straight into the live settings, before OK: the bar at 45 stores 0.45. done undoes it
// when the dialog is not accepted.
void TOptions::TrackBar1Change() {
  if (riempimento) return;
  ImpostazioniCorrenti().VelocitaLinee = DaPercento(TrackBar1->value());
}

void TOptions::TrackBar8Change() {
  if (riempimento) return;
  ImpostazioniCorrenti().VelocitaCurve = DaPercento(TrackBar8->value());
}

void TOptions::TrackBar2Change() {
  if (riempimento) return;
  const int n = TrackBar2->value();
  // The field may answer with its own change event. That ends by itself: RxSpinEdit2Change sets
  // the bar to the n it already has, which raises no signal, and stores the same setting. At n = 0
  // it returns early, and the next line alone stores 1.0.
  RxSpinEdit2->SetValue(n);
  ImpostazioniCorrenti().PerfezionamentoLinee = DaPercentoInverso(n);
}

// The typed counterpart of TrackBar2Change: 40 moves the bar to 40 and stores 0.6. Numbers below 1
// are ignored, so the setting for 0 can be reached with the bar but not from here.
void TOptions::RxSpinEdit2Change() {
  if (riempimento) return;
  const int n = static_cast<int>(std::trunc(RxSpinEdit2->Value()));
  // 0 is what an emptied field reads as; it moves nothing.
  if (n <= 0) return;
  TrackBar2->setValue(n);
  ImpostazioniCorrenti().PerfezionamentoLinee = DaPercentoInverso(n);
}

// A direct bar, unlike TrackBar5 beside it: further right stores a larger value, so 30 gives 0.3.
void TOptions::TrackBar7Change() {
  if (riempimento) return;
  ImpostazioniCorrenti().DistanzaRicerca = DaPercento(TrackBar7->value());
}

// A reversed bar: 70 stores 0.3, and the right end stores 0. It has no number field to keep in
// step.
void TOptions::TrackBar5Change() {
  if (riempimento) return;
  ImpostazioniCorrenti().PrecisioneFiltro = DaPercentoInverso(TrackBar5->value());
}

// The angle precision pair follows the convention of the lines' precision pair: the
// controls show 100 − ⌊100·v⌋ and store v = 1 − n/100, so a value reads back as it was.
void TOptions::TrackBar3Change() {
  if (riempimento) return;
  const int n = TrackBar3->value();
  // Brings the field along before storing; its answer through RxSpinEdit3Change finds the bar
  // already at n and goes no further.
  RxSpinEdit3->SetValue(n);
  ImpostazioniCorrenti().PrecisioneAngoli = DaPercentoInverso(n);
}

void TOptions::RxSpinEdit3Change() {
  if (riempimento) return;
  const int n = static_cast<int>(std::trunc(RxSpinEdit3->Value()));
  // An emptied field must not throw the bar to 0 while a new number is being typed.
  if (n <= 0) return;
  TrackBar3->setValue(n);
  ImpostazioniCorrenti().PrecisioneAngoli = DaPercentoInverso(n);
}
