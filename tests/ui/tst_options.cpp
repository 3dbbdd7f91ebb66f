// The options dialog: what it shows for the settings, what each control writes, and that
// opening and closing it changes nothing by itself.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

#include "dialogs/Aiuto.h"
#include "dialogs/OptionForm.h"
#include "dialogs/SpinEdit.h"
#include "model/Impostazioni.h"

namespace {

// Exact text of a double, so that 0.29 and 0.29000000000000004 are told apart.
QString Esatto(double v) { return QString::number(v, 'g', 17); }

// Turns the name in a data row into the live setting; returning a reference lets the caller read
// what the dialog has just written. qFatal ends the program, so an unknown name never reaches the
// end of the function.
double& Impostazione(const QString& nome) {
  Impostazioni& imp = ImpostazioniCorrenti();
  if (nome == "VelocitaLinee") return imp.VelocitaLinee;
  if (nome == "VelocitaCurve") return imp.VelocitaCurve;
  if (nome == "PerfezionamentoLinee") return imp.PerfezionamentoLinee;
  if (nome == "DistanzaRicerca") return imp.DistanzaRicerca;
  if (nome == "PrecisioneFiltro") return imp.PrecisioneFiltro;
  if (nome == "PrecisioneAngoli") return imp.PrecisioneAngoli;
  qFatal("unknown setting %s", qPrintable(nome));
}

// Every setting as text, to compare whole states.
QString Stato() {
  const Impostazioni& imp = ImpostazioniCorrenti();
  // Each arg() call fills the lowest numbers still free, so the calls have to follow the order of
  // the markers.
  QString s = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                  .arg(imp.FiltroAttivo)
                  .arg(Esatto(imp.PrecisioneFiltro), Esatto(imp.DistanzaRicerca),
                       Esatto(imp.PrecisioneAngoli))
                  .arg(imp.AssestamentoPoligoni)
                  .arg(Esatto(imp.VelocitaLinee), Esatto(imp.VelocitaCurve),
                       Esatto(imp.PerfezionamentoLinee))
                  .arg(imp.SpostamentoMassimo);
  for (const AngoloPreferito& a : imp.AngoliPreferiti)
    s += QStringLiteral(" %1/%2").arg(a.gradi).arg(a.attivo);
  return s;
}

// Types as a user would. Selecting the old text first makes the new digits replace it rather than
// join it. The keys arrive one by one, so typing 71 passes through 7, and callers can rely only on
// the state after the last key.
void Scrivi(TRxSpinEdit* spin, const QString& testo) {
  spin->setFocus();
  spin->findChild<QLineEdit*>()->selectAll();
  QTest::keyClicks(spin, testo);
}

}  // namespace

class TestOptions : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The settings are shared by the whole program, so each test and each data row starts again
    // from the defaults. This has to come before the dialog is built and shown, because the dialog
    // reads them.
    ImpostazioniCorrenti() = Impostazioni{};
    dialogo = std::make_unique<TOptions>();
    dialogo->show();
  }
  // Destroys only the dialog. Settings a test has changed stay as they are until the next init.
  void cleanup() { dialogo.reset(); }

  void layoutAndTexts();
  void barSteps_data();
  void barSteps();
  void defaultsShownExactly();
  void cancelUntouchedChangesNothingHoweverOften();
  void controlWritesSetting_data();
  void controlWritesSetting();
  void trackBar2ShowsItsNumberInTheSpinEdit();
  void typingIntoTheSpinEditMovesTheBar_data();
  void typingIntoTheSpinEditMovesTheBar();
  void spinZeroChangesNothing();
  void cancelGivesBackEverySetting();
  void onlyOkWritesTheCheckBoxes_data();
  void onlyOkWritesTheCheckBoxes();
  void reopeningShowsTheCurrentSettings();
  void angleSettingReadsBackAsItWas();
  void mostraPagina();
  void advancedModeCheckBoxes();
  void helpButtonAndF1OpenThePagesSection();

 private:
  // Built and shown by init. A test that presses OK or Cancel hides it but does not destroy it, so
  // the same object can be shown again.
  std::unique_ptr<TOptions> dialogo;
};

void TestOptions::layoutAndTexts() {
  QCOMPARE(dialogo->windowTitle(), QString("Opzioni di sistema"));
  QCOMPARE(dialogo->size(), QSize(426, 392));
  QCOMPARE(dialogo->PageControl1->geometry(), QRect(0, 0, 426, 353));
  QCOMPARE(dialogo->PageControl1->count(), 2);
  QCOMPARE(dialogo->PageControl1->tabText(0), QString("Generale"));
  QCOMPARE(dialogo->PageControl1->tabText(1), QString("Riconoscimento"));
  QCOMPARE(dialogo->CheckBox1->text(), QString("Attiva filtro"));
  QCOMPARE(dialogo->CheckAssestamento->text(), QString("Assestamento Poligoni"));
  QCOMPARE(dialogo->BitBtn2->text(), QString("Cancel"));
  QCOMPARE(dialogo->TrackBar1->toolTip(), QString("Precisione"));
  QCOMPARE(dialogo->TrackBar2->toolTip(), QString("Precisione"));
  QCOMPARE(dialogo->RxSpinEdit2->minimum(), 0.0);
  QCOMPARE(dialogo->RxSpinEdit2->maximum(), 100.0);
  QCOMPARE(dialogo->RxSpinEdit2->decimals(), 0);
  // Left to right under the pages.
  QVERIFY(dialogo->BitBtn1->x() < dialogo->BitBtn2->x());
  QVERIFY(dialogo->BitBtn2->x() < dialogo->BitBtn3->x());
  // 353 is the lower edge of the pages, which start at 0 and are 353 high. The buttons share the
  // remaining 39 of the 392 units of height.
  QVERIFY(dialogo->BitBtn1->y() >= 353);
}

void TestOptions::barSteps_data() {
  QTest::addColumn<QString>("barra");
  QTest::addColumn<int>("passo");
  QTest::addColumn<int>("pagina");
  QTest::addColumn<int>("tacche");
  QTest::newRow("TrackBar5") << "TrackBar5" << 1 << 2 << 10;
  QTest::newRow("TrackBar7") << "TrackBar7" << 1 << 2 << 10;
  QTest::newRow("TrackBar3") << "TrackBar3" << 5 << 2 << 5;
  QTest::newRow("TrackBar1") << "TrackBar1" << 5 << 2 << 5;
  QTest::newRow("TrackBar8") << "TrackBar8" << 5 << 2 << 5;
  // The one bar whose page step is larger than its single step of 5.
  QTest::newRow("TrackBar2") << "TrackBar2" << 5 << 10 << 5;
}

void TestOptions::barSteps() {
  QFETCH(QString, barra);
  QFETCH(int, passo);
  QFETCH(int, pagina);
  QFETCH(int, tacche);
  // The search goes by object name, so each bar must carry the name of its member as its object
  // name. The null check stops the test before a missing bar is used.
  auto* b = dialogo->findChild<QSlider*>(barra);
  QVERIFY(b != nullptr);
  QCOMPARE(b->minimum(), 0);
  QCOMPARE(b->maximum(), 100);
  QCOMPARE(b->singleStep(), passo);
  QCOMPARE(b->pageStep(), pagina);
  QCOMPARE(b->tickInterval(), tacche);
  QVERIFY(b->tickPosition() != QSlider::NoTicks);
}

void TestOptions::defaultsShownExactly() {
  // A bar shows whole hundredths, and a product that is not whole is cut down, not rounded. Bars
  // 2, 3 and 5 run backwards and show 100 less that number.
  QCOMPARE(dialogo->TrackBar1->value(), 20);
  QCOMPARE(dialogo->TrackBar8->value(), 20);
  QCOMPARE(dialogo->TrackBar2->value(), 80);
  QCOMPARE(dialogo->RxSpinEdit2->Value(), 80.0);
  QCOMPARE(dialogo->TrackBar7->value(), 29);  // the stored 0.3 lies below 0.3
  QCOMPARE(dialogo->TrackBar5->value(), 86);  // the stored 0.15 gives 14
  QCOMPARE(dialogo->TrackBar3->value(), 60);
  QCOMPARE(dialogo->RxSpinEdit3->Value(), 60.0);
  QVERIFY(dialogo->CheckBox1->isChecked());
  QVERIFY(dialogo->CheckAssestamento->isChecked());
}

void TestOptions::cancelUntouchedChangesNothingHoweverOften() {
  const QString prima = Stato();
  for (int volta = 0; volta < 3; ++volta) {
    // Shows pages 0, 1 and 0 in turn, so that changing page is covered as well. In the first round
    // the dialog is still open from init, in the later ones it is shown again.
    dialogo->MostraPagina(volta % 2);
    dialogo->show();
    QCOMPARE(Stato(), prima);
    dialogo->BitBtn2->click();
    QVERIFY(!dialogo->isVisible());
    QCOMPARE(Stato(), prima);
  }
  // These two defaults do not survive a trip through their bars. 0.3 shows as 29, which would come
  // back as 0.29 and next time show as 28; 0.15 shows as 86, which would come back as 0.14.
  // Writing the shown numbers back would make the settings drift a little at each opening.
  QCOMPARE(ImpostazioniCorrenti().DistanzaRicerca, 0.3);
  QCOMPARE(ImpostazioniCorrenti().PrecisioneFiltro, 0.15);
}

void TestOptions::controlWritesSetting_data() {
  QTest::addColumn<QString>("barra");
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("impostazione");
  QTest::addColumn<double>("atteso");
  // Bars 1, 7 and 8 write n/100, so 35 becomes 0.35. Bars 2, 3 and 5 write (100 - n)/100, so 71
  // becomes 0.29 and 0 becomes 1.
  QTest::newRow("TrackBar1 35") << "TrackBar1" << 35 << "VelocitaLinee" << 0.35;
  QTest::newRow("TrackBar1 0") << "TrackBar1" << 0 << "VelocitaLinee" << 0.0;
  QTest::newRow("TrackBar8 100") << "TrackBar8" << 100 << "VelocitaCurve" << 1.0;
  QTest::newRow("TrackBar8 29") << "TrackBar8" << 29 << "VelocitaCurve" << 0.29;
  QTest::newRow("TrackBar2 71") << "TrackBar2" << 71 << "PerfezionamentoLinee" << 0.29;
  QTest::newRow("TrackBar2 0") << "TrackBar2" << 0 << "PerfezionamentoLinee" << 1.0;
  QTest::newRow("TrackBar7 30") << "TrackBar7" << 30 << "DistanzaRicerca" << 0.3;
  QTest::newRow("TrackBar7 0") << "TrackBar7" << 0 << "DistanzaRicerca" << 0.0;
  QTest::newRow("TrackBar5 0") << "TrackBar5" << 0 << "PrecisioneFiltro" << 1.0;
  QTest::newRow("TrackBar5 100") << "TrackBar5" << 100 << "PrecisioneFiltro" << 0.0;
  QTest::newRow("TrackBar5 85") << "TrackBar5" << 85 << "PrecisioneFiltro" << 0.15;
  QTest::newRow("TrackBar3 75") << "TrackBar3" << 75 << "PrecisioneAngoli" << 0.25;
}

void TestOptions::controlWritesSetting() {
  QFETCH(QString, barra);
  QFETCH(int, n);
  QFETCH(QString, impostazione);
  QFETCH(double, atteso);
  auto* b = dialogo->findChild<QSlider*>(barra);
  QVERIFY(b != nullptr);
  b->setFocus();
  // Drive the bar as the keyboard does, then land on n.
  QTest::keyClick(b, n >= 50 ? Qt::Key_End : Qt::Key_Home);
  b->setValue(n);
  QCOMPARE(b->value(), n);
  // Compared as text, because QCOMPARE accepts doubles that differ only in their last digits. For
  // 71 the setting has to be (100 - 71)/100, which is 0.29, and not 1 - 0.71, which gives
  // 0.29000000000000004.
  QCOMPARE(Esatto(Impostazione(impostazione)), Esatto(atteso));
}

void TestOptions::trackBar2ShowsItsNumberInTheSpinEdit() {
  dialogo->TrackBar2->setValue(71);
  QCOMPARE(dialogo->RxSpinEdit2->Value(), 71.0);
  // The number passed on to the spin edit must not come back and disturb the setting the bar has
  // written.
  QCOMPARE(Esatto(ImpostazioniCorrenti().PerfezionamentoLinee), Esatto(0.29));
  dialogo->TrackBar3->setValue(35);
  QCOMPARE(dialogo->RxSpinEdit3->Value(), 35.0);
}

void TestOptions::typingIntoTheSpinEditMovesTheBar_data() {
  QTest::addColumn<bool>("angoli");
  QTest::addColumn<QString>("testo");
  QTest::addColumn<int>("n");
  QTest::addColumn<double>("atteso");
  QTest::newRow("lines 71") << false << "71" << 71 << 0.29;
  // The digits pass through 1 and 10 before 100. The setting must follow to the end of the range,
  // where (100 - 100)/100 is 0.
  QTest::newRow("lines 100") << false << "100" << 100 << 0.0;
  QTest::newRow("angles 30") << true << "30" << 30 << 0.7;
}

void TestOptions::typingIntoTheSpinEditMovesTheBar() {
  QFETCH(bool, angoli);
  QFETCH(QString, testo);
  QFETCH(int, n);
  QFETCH(double, atteso);
  TRxSpinEdit* spin = angoli ? dialogo->RxSpinEdit3 : dialogo->RxSpinEdit2;
  QSlider* barra = angoli ? dialogo->TrackBar3 : dialogo->TrackBar2;
  // A reference to the setting and not a copy, so the comparison at the end sees what the typing
  // wrote.
  const double& impostazione = angoli ? ImpostazioniCorrenti().PrecisioneAngoli
                                      : ImpostazioniCorrenti().PerfezionamentoLinee;
  Scrivi(spin, testo);
  QCOMPARE(spin->Value(), double(n));
  QCOMPARE(barra->value(), n);
  QCOMPARE(Esatto(impostazione), Esatto(atteso));
}

// A zero in a spin edit is shown there but goes no further: bar and setting keep their values. The
// bar itself can still be moved to 0, which writes 1. Both routes are tried, typed keys on one
// spin edit and SetValue on the other.
void TestOptions::spinZeroChangesNothing() {
  const QString prima = Stato();
  Scrivi(dialogo->RxSpinEdit2, "0");
  QCOMPARE(dialogo->RxSpinEdit2->Value(), 0.0);
  QCOMPARE(dialogo->TrackBar2->value(), 80);
  dialogo->RxSpinEdit3->SetValue(0);
  QCOMPARE(dialogo->TrackBar3->value(), 60);
  QCOMPARE(Stato(), prima);
}

void TestOptions::cancelGivesBackEverySetting() {
  const QString prima = Stato();
  // The six bars are all moved away from the values they show at the start, so a setting that
  // Cancel failed to give back would show up in Stato.
  dialogo->TrackBar1->setValue(50);
  dialogo->TrackBar8->setValue(3);
  dialogo->TrackBar2->setValue(71);
  dialogo->TrackBar5->setValue(0);
  dialogo->TrackBar7->setValue(100);
  dialogo->TrackBar3->setValue(45);
  QTest::mouseClick(dialogo->CheckBox1, Qt::LeftButton);
  QVERIFY(!dialogo->CheckBox1->isChecked());
  // The bars write at once, while the dialog is open.
  QCOMPARE(ImpostazioniCorrenti().VelocitaLinee, 0.5);
  dialogo->BitBtn2->click();
  // The bars have already written their settings, so Cancel has to put the old values back;
  // closing without a further write would not be enough.
  QCOMPARE(Stato(), prima);
  QCOMPARE(ImpostazioniCorrenti().VelocitaLinee, 0.2);
  QVERIFY(ImpostazioniCorrenti().FiltroAttivo);
  // OK keeps them.
  dialogo->show();
  dialogo->TrackBar1->setValue(50);
  // One click clears the box only if showing the dialog again has ticked it from the restored
  // setting. The last check of this test depends on that.
  QTest::mouseClick(dialogo->CheckBox1, Qt::LeftButton);
  dialogo->BitBtn1->click();
  QCOMPARE(ImpostazioniCorrenti().VelocitaLinee, 0.5);
  QVERIFY(!ImpostazioniCorrenti().FiltroAttivo);
}

void TestOptions::onlyOkWritesTheCheckBoxes_data() {
  QTest::addColumn<int>("modo");
  QTest::newRow("OK") << 0;
  QTest::newRow("Cancel") << 1;
  QTest::newRow("close box") << 2;
  QTest::newRow("Escape") << 3;
}

void TestOptions::onlyOkWritesTheCheckBoxes() {
  QFETCH(int, modo);
  // The box starts ticked, so clearing it makes an accepted change differ from a refused one.
  dialogo->CheckAssestamento->setChecked(false);
  switch (modo) {
    case 0:
      dialogo->BitBtn1->click();
      break;
    case 1:
      dialogo->BitBtn2->click();
      break;
    case 2:
      dialogo->close();
      break;
    default:
      QTest::keyClick(dialogo.get(), Qt::Key_Escape);
      break;
  }
  QVERIFY(!dialogo->isVisible());
  // OK writes the check box; every other way out gives the setting back.
  QCOMPARE(ImpostazioniCorrenti().AssestamentoPoligoni, modo != 0);
  // The other check box was not touched, so its setting stays on even after OK.
  QVERIFY(ImpostazioniCorrenti().FiltroAttivo);
}

void TestOptions::reopeningShowsTheCurrentSettings() {
  // Closes the dialog, so that the settings change while it is hidden and the next show has to
  // read them afresh.
  dialogo->BitBtn1->click();
  Impostazioni& imp = ImpostazioniCorrenti();
  imp.VelocitaCurve = 0.57;  // stored just below 0.57: the exact product is 56.99999...
  imp.PerfezionamentoLinee = 0.123;
  imp.FiltroAttivo = false;
  dialogo->show();
  QCOMPARE(dialogo->TrackBar8->value(), 56);
  // 0.123 gives 12.3, cut down to 12, and 100 - 12 is 88. Subtracting first would give 87.7 and
  // show 87.
  QCOMPARE(dialogo->TrackBar2->value(), 88);
  QCOMPARE(dialogo->RxSpinEdit2->Value(), 88.0);
  QVERIFY(!dialogo->CheckBox1->isChecked());
  // Filling wrote nothing back.
  QCOMPARE(imp.PerfezionamentoLinee, 0.123);
  QCOMPARE(imp.VelocitaCurve, 0.57);
}

void TestOptions::angleSettingReadsBackAsItWas() {
  // 45 on this backward bar stands for (100 - 45)/100, that is 0.55. Read back, it gives 55 and so
  // 45 again, and closing with OK and reopening must not shift it by one.
  dialogo->TrackBar3->setValue(45);
  const double scritto = ImpostazioniCorrenti().PrecisioneAngoli;
  dialogo->BitBtn1->click();
  dialogo->show();
  QCOMPARE(dialogo->TrackBar3->value(), 45);
  QCOMPARE(dialogo->RxSpinEdit3->Value(), 45.0);
  QCOMPARE(ImpostazioniCorrenti().PrecisioneAngoli, scritto);
}

void TestOptions::mostraPagina() {
  dialogo->MostraPagina(1);
  QCOMPARE(dialogo->PageControl1->currentWidget(), dialogo->Rette);
  // 7 is beyond the two pages, so the page already in front stays there; the same holds for -1
  // further down.
  dialogo->MostraPagina(7);
  QCOMPARE(dialogo->PageControl1->currentWidget(), dialogo->Rette);
  dialogo->MostraPagina(0);
  QCOMPARE(dialogo->PageControl1->currentWidget(), dialogo->Generale);
  dialogo->MostraPagina(-1);
  QCOMPARE(dialogo->PageControl1->currentWidget(), dialogo->Generale);
}

void TestOptions::advancedModeCheckBoxes() {
  // Off at first start, with snapping to the axes on and waiting for it.
  QCOMPARE(dialogo->CheckAvanzato->text(), QString("Riconoscimento avanzato"));
  QCOMPARE(dialogo->CheckAllinea->text(), QString("Allinea agli assi"));
  QCOMPARE(dialogo->CheckAvanzato->parentWidget(), dialogo->Rette);
  QVERIFY(!dialogo->CheckAvanzato->isChecked());
  QVERIFY(dialogo->CheckAllinea->isChecked());
  // The alignment box keeps its tick while disabled. It can be used only while the advanced box is
  // ticked, and its stored value does not depend on that.
  QVERIFY(!dialogo->CheckAllinea->isEnabled());
  dialogo->CheckAvanzato->setChecked(true);
  QVERIFY(dialogo->CheckAllinea->isEnabled());
  dialogo->CheckAllinea->setChecked(false);
  // Like the other check boxes, written by OK and given back by Cancel.
  QVERIFY(!ImpostazioniCorrenti().RiconoscimentoAvanzato);
  dialogo->BitBtn2->click();
  QVERIFY(!ImpostazioniCorrenti().RiconoscimentoAvanzato);
  QVERIFY(ImpostazioniCorrenti().AllineaAgliAssi);
  // After Cancel the same dialog is shown again and must be filled from the settings, not from the
  // boxes as they were left.
  dialogo->show();
  QVERIFY(!dialogo->CheckAvanzato->isChecked());
  dialogo->CheckAvanzato->setChecked(true);
  dialogo->CheckAllinea->setChecked(false);
  dialogo->BitBtn1->click();
  QVERIFY(ImpostazioniCorrenti().RiconoscimentoAvanzato);
  QVERIFY(!ImpostazioniCorrenti().AllineaAgliAssi);
  dialogo->show();
  QVERIFY(dialogo->CheckAvanzato->isChecked());
  QVERIFY(!dialogo->CheckAllinea->isChecked());
}

void TestOptions::helpButtonAndF1OpenThePagesSection() {
  QList<int> chiesti;
  // The handler only records which context was asked for, so no help window opens. It refers to
  // the local list and therefore has to be removed again before this test returns.
  aiuto::ImpostaMostraAiuto([&chiesti](int contesto) { chiesti.append(contesto); });
  dialogo->MostraPagina(0);
  dialogo->BitBtn3->click();
  dialogo->MostraPagina(1);
  dialogo->BitBtn3->click();
  dialogo->activateWindow();
  // The window has to be active for the key press to be handled as it would be for a user.
  QVERIFY(QTest::qWaitForWindowActive(dialogo.get()));
  // The key goes to a bar and not to the dialog itself, yet help must open for the page in front.
  // Together with the two button clicks this makes three requests, the last two for the same
  // section.
  QTest::keyClick(dialogo->TrackBar1, Qt::Key_F1);
  aiuto::ImpostaMostraAiuto(nullptr);
  QCOMPARE(chiesti,
           (QList<int>{aiuto::ContestoOpzioniGenerali, aiuto::ContestoOpzioniRiconoscimento,
                       aiuto::ContestoOpzioniRiconoscimento}));
  // Asking for help must not close the dialog or count as an answer to it.
  QVERIFY(dialogo->isVisible());
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
