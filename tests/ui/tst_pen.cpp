// The pen dialog: the line type and the colour it gives the current pen, and the sample.
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "dialogs/SelezionePenna.h"
#include "model/Penna.h"
#include "ui/support/ScriptedDialoghi.h"

// Drives a real TDialogPen and checks what it writes into the pen that PennaCorrente() returns and
// what its sample shows. That pen lives outside the dialog, so init() calls CreaPenne() and builds
// a new dialog before each test function and data row. Choices reach the pen through the combo box
// or the colour button, and the colour tests queue their answers in a ScriptedDialoghi before
// clicking. The metatype lets StilePenna be a column of a QTest data table.
Q_DECLARE_METATYPE(StilePenna)

class TestPen : public QObject {
  Q_OBJECT

 private slots:
  // The tests count on the pen this leaves: width 1, copy mode and black are checked below without
  // being set first.
  void init() {
    CreaPenne();
    dialogo = std::make_unique<TDialogPen>();
    dialogo->show();
  }
  void cleanup() { dialogo.reset(); }

  void layoutAndTexts();
  void choosingALineTypeSetsTheStyle_data();
  void choosingALineTypeSetsTheStyle();
  void anyOtherTextFallsBackToContinua_data();
  void anyOtherTextFallsBackToContinua();
  void typedTextFallsBackAtTheFirstWrongKey_data();
  void typedTextFallsBackAtTheFirstWrongKey();
  void chosenColourSetsPenAndSample_data();
  void chosenColourSetsPenAndSample();
  void cancelledColourChangesNothing();

 private:
  // One TestPen object serves all the tests, so the dialog sits behind a pointer that init() can
  // refill.
  std::unique_ptr<TDialogPen> dialogo;
};

void TestPen::layoutAndTexts() {
  QCOMPARE(dialogo->windowTitle(), QString("Standard Pen"));
  QCOMPARE(dialogo->size(), QSize(126, 116));  // with the width below
  QVERIFY(dialogo->windowFlags().testFlag(Qt::Tool));
  QVERIFY(dialogo->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QVERIFY(!dialogo->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  QCOMPARE(dialogo->Label1->text(), QString("Tipo Linea"));
  QCOMPARE(dialogo->Label1->pos(), QPoint(8, 8));
  QCOMPARE(dialogo->ComboBox1->geometry().topLeft(), QPoint(8, 24));
  QCOMPARE(dialogo->ComboBox1->width(), 97);
  QVERIFY(dialogo->ComboBox1->isEditable());
  QStringList voci;
  for (int i = 0; i < dialogo->ComboBox1->count(); ++i)
    voci.append(dialogo->ComboBox1->itemText(i));
  // The order matters too: the tests below pick entries by index, 1 for "Tratteggio largo" up to 3
  // for "TrattoPunto".
  QCOMPARE(voci,
           QStringList({"Continua", "Tratteggio largo", "Tratteggio stretto", "TrattoPunto"}));
  QCOMPARE(dialogo->ComboBox1->currentText(), QString("Continua"));
  QCOMPARE(dialogo->BottoneColore->text(), QString("Colore"));
  QCOMPARE(dialogo->BottoneColore->geometry(), QRect(8, 56, 57, 25));
  QCOMPARE(dialogo->Esempio->geometry(), QRect(80, 56, 25, 25));
  QCOMPARE(dialogo->Esempio->Riempimento(), QColor(Qt::black));
  QCOMPARE(dialogo->Esempio->Bordo(), QColor(Qt::white));
  // At the right edge of the screen.
  const int schermo = QGuiApplication::primaryScreen()->geometry().width();
  // Two pixels stay free on the right: on a screen 1920 wide, x is 1920 - 126 - 2 = 1792.
  QCOMPARE(dialogo->x(), schermo - dialogo->width() - 2);
}

void TestPen::choosingALineTypeSetsTheStyle_data() {
  QTest::addColumn<int>("voce");
  QTest::addColumn<StilePenna>("stile");
  QTest::newRow("Tratteggio largo") << 1 << StilePenna::Tratteggio;
  // The narrow dash entry stands for the dotted style, not for a second kind of dash.
  QTest::newRow("Tratteggio stretto") << 2 << StilePenna::Punto;
  QTest::newRow("TrattoPunto") << 3 << StilePenna::TrattoPunto;
  QTest::newRow("back to Continua") << 0 << StilePenna::Continuo;
}

void TestPen::choosingALineTypeSetsTheStyle() {
  QFETCH(int, voce);
  QFETCH(StilePenna, stile);
  // No row expects Nullo, so a dialog that failed to write the style could not pass.
  PennaCorrente().stile = StilePenna::Nullo;
  // The keyboard walks the list as a choice does.
  dialogo->ComboBox1->setCurrentIndex(voce == 0 ? 1 : 0);
  // Setting the index that is already current signals no change, and a new dialog stands at 0. The
  // step above therefore leaves the wanted entry first: row 0 goes by way of 1.
  dialogo->ComboBox1->setCurrentIndex(voce);
  QCOMPARE(PennaCorrente().stile, stile);
  // Width, mode and colour are not the dialog's.
  QCOMPARE(PennaCorrente().larghezza, 1);
  QCOMPARE(PennaCorrente().modo, ModoPenna::Copia);
  QCOMPARE(PennaCorrente().colore, colori::Nero);
}

void TestPen::anyOtherTextFallsBackToContinua_data() {
  QTest::addColumn<QString>("testo");
  QTest::newRow("x") << "x";
  QTest::newRow("other case") << "trattopunto";
  QTest::newRow("trailing space") << "TrattoPunto ";
  QTest::newRow("empty") << "";
}

void TestPen::anyOtherTextFallsBackToContinua() {
  QFETCH(QString, testo);
  // Starting from TrattoPunto makes the fall back to Continuo a visible change of both text and
  // style.
  dialogo->ComboBox1->setCurrentIndex(3);
  QCOMPARE(PennaCorrente().stile, StilePenna::TrattoPunto);
  dialogo->ComboBox1->setEditText(testo);
  QCOMPARE(dialogo->ComboBox1->currentText(), QString("Continua"));
  QCOMPARE(PennaCorrente().stile, StilePenna::Continuo);
}

void TestPen::typedTextFallsBackAtTheFirstWrongKey_data() {
  QTest::addColumn<bool>("tuttoSelezionato");
  QTest::addColumn<QString>("tasti");
  QTest::newRow("x over the text") << true << "x";
  // The first letter of three entries is none of them: no completion of the rest.
  QTest::newRow("T over the text") << true << "T";
  QTest::newRow("one more letter") << false << "o";
}

void TestPen::typedTextFallsBackAtTheFirstWrongKey() {
  QFETCH(bool, tuttoSelezionato);
  QFETCH(QString, tasti);
  dialogo->ComboBox1->setCurrentIndex(2);
  QLineEdit* campo = dialogo->ComboBox1->lineEdit();
  campo->setFocus();
  // With everything selected the key replaces the text; with the cursor at the end it is appended,
  // giving "Tratteggio strettoo".
  if (tuttoSelezionato)
    campo->selectAll();
  else
    campo->end(false);
  QTest::keyClicks(campo, tasti);
  QCOMPARE(dialogo->ComboBox1->currentText(), QString("Continua"));
  QCOMPARE(PennaCorrente().stile, StilePenna::Continuo);
  // The typed text must not have become a fifth entry.
  QCOMPARE(dialogo->ComboBox1->count(), 4);
}

void TestPen::chosenColourSetsPenAndSample_data() {
  QTest::addColumn<QColor>("colore");
  QTest::addColumn<QColor>("bordo");
  QTest::newRow("white") << QColor(255, 255, 255) << QColor(Qt::black);
  // One step below white in a single channel already gets the white border, so only exact white
  // turns it black.
  QTest::newRow("nearly white") << QColor(255, 255, 254) << QColor(Qt::white);
  QTest::newRow("red") << QColor(200, 0, 0) << QColor(Qt::white);
  QTest::newRow("black") << QColor(0, 0, 0) << QColor(Qt::white);
}

void TestPen::chosenColourSetsPenAndSample() {
  QFETCH(QColor, colore);
  QFETCH(QColor, bordo);
  ScriptedDialoghi dialoghi;
  // Three different channel values would expose a swapped channel in the colour the chooser opens
  // with.
  PennaCorrente().colore = Colore{1, 2, 3};
  dialoghi.colori.push_back(colore);
  QTest::mouseClick(dialogo->BottoneColore, Qt::LeftButton);
  QCOMPARE(dialoghi.coloriIniziali, QList<QColor>({QColor(1, 2, 3)}));
  // The channels come back as int, and braces refuse a narrowing conversion without the casts.
  const Colore atteso{static_cast<std::uint8_t>(colore.red()),
                      static_cast<std::uint8_t>(colore.green()),
                      static_cast<std::uint8_t>(colore.blue())};
  QVERIFY(PennaCorrente().colore == atteso);
  QCOMPARE(dialogo->Esempio->Riempimento(), colore);
  QCOMPARE(dialogo->Esempio->Bordo(), bordo);
  QCOMPARE(PennaCorrente().stile, StilePenna::Continuo);
}

void TestPen::cancelledColourChangesNothing() {
  ScriptedDialoghi dialoghi;
  dialoghi.colori.push_back(QColor(255, 255, 255));
  dialogo->BottoneColore->click();
  // A copy, taken after white was chosen, so the second click is compared with a state that
  // differs from the initial black.
  const Penna prima = PennaCorrente();
  dialoghi.colori.push_back(std::nullopt);
  dialogo->BottoneColore->click();
  // Two recorded openings prove that the cancelled click did reach the chooser.
  QCOMPARE(dialoghi.coloriIniziali.size(), 2);
  QVERIFY(PennaCorrente() == prima);
  QCOMPARE(dialogo->Esempio->Riempimento(), QColor(Qt::white));
  QCOMPARE(dialogo->Esempio->Bordo(), QColor(Qt::black));
}

QTEST_MAIN(TestPen)
#include "tst_pen.moc"
