// The pen dialog: line type and colour of the current pen.
#include "dialogs/SelezionePenna.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <array>

#include "dialogs/Aiuto.h"
#include "dialogs/Dialoghi.h"
#include "model/Penna.h"

namespace {

// Lets the user change the current pen and shows the chosen colour in a small sample. Each control
// has a handler that first writes its choice into PennaCorrente() and then emits PennaScelta, with
// a flag for the one property that changed. The line type goes through a table that pairs each
// combo box text with a pen style, so the same table fills the list and decodes the text. The
// colour comes from DialoghiCorrenti() and also repaints the sample.
struct TipoLinea {
  const char* testo;
  StilePenna stile;
};

// In the order of the combo box; the texts are matched exactly and case-sensitively.
constexpr std::array<TipoLinea, 4> tipiLinea{{
    {QT_TRANSLATE_NOOP("TDialogPen", "Continua"), StilePenna::Continuo},
    {QT_TRANSLATE_NOOP("TDialogPen", "Tratteggio largo"), StilePenna::Tratteggio},
    {QT_TRANSLATE_NOOP("TDialogPen", "Tratteggio stretto"), StilePenna::Punto},
    {QT_TRANSLATE_NOOP("TDialogPen", "TrattoPunto"), StilePenna::TrattoPunto},
}};

// Four colour swatches: the glyph of the colour button.
QIcon GlifoColore() {
  QPixmap glifo(12, 12);
  glifo.fill(Qt::transparent);
  QPainter pittore(&glifo);
  // Four squares of 6 by 6 tile the 12 by 12 pixmap without a gap.
  pittore.fillRect(0, 0, 6, 6, Qt::red);
  pittore.fillRect(6, 0, 6, 6, Qt::yellow);
  pittore.fillRect(0, 6, 6, 6, Qt::blue);
  pittore.fillRect(6, 6, 6, 6, Qt::green);
  return QIcon(glifo);
}

}  // namespace

TEsempio::TEsempio(QWidget* padre) : QWidget(padre) {}

void TEsempio::Imposta(QColor riempimento_, QColor bordo_) {
  riempimento = riempimento_;
  bordo = bordo_;
  // Only schedules the repaint; paintEvent later reads the two stored colours.
  update();
}

void TEsempio::paintEvent(QPaintEvent*) {
  QPainter pittore(this);
  pittore.setRenderHint(QPainter::Antialiasing);
  pittore.setPen(QPen(bordo, 1));
  pittore.setBrush(riempimento);
  // The 1 pixel outline is centred on its path, so half a pixel is taken off each side to keep it
  // inside the widget: at 25 by 25 the path runs from 0.5 to 24.5.
  const QRectF quadrato = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  pittore.drawRoundedRect(quadrato, 6, 6);
}

TDialogPen::TDialogPen(QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("DialogPen"));
  setWindowTitle(tr("Standard Pen"));
  // No layout is used: the controls below have fixed positions that must fit in this size.
  setFixedSize(126, 116);

  Label1 = new QLabel(tr("Tipo Linea"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(8, 8);
  Label1->adjustSize();
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  // setEditText and editTextChanged, on which ComboBox1Change relies, work only with an editable
  // box.
  ComboBox1->setEditable(true);
  // A typed text must not become a new entry of the list.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setGeometry(8, 24, 97, 21);
  for (const TipoLinea& tipo : tipiLinea) ComboBox1->addItem(tr(tipo.testo));
  ComboBox1->setEditText(tr(tipiLinea[0].testo));
  Label1->setBuddy(ComboBox1);

  BottoneColore = new QPushButton(tr("Colore"), this);
  BottoneColore->setObjectName(QStringLiteral("BottoneColore"));
  BottoneColore->setGeometry(8, 56, 57, 25);
  BottoneColore->setIcon(GlifoColore());
  BottoneColore->setLayoutDirection(Qt::RightToLeft);

  Esempio = new TEsempio(this);
  Esempio->setObjectName(QStringLiteral("Esempio"));
  Esempio->setGeometry(80, 56, 25, 25);

  LabelSpessore = new QLabel(tr("Spessore"), this);
  LabelSpessore->setObjectName(QStringLiteral("LabelSpessore"));
  LabelSpessore->move(8, 92);
  LabelSpessore->adjustSize();
  Spessore = new QSpinBox(this);
  Spessore->setObjectName(QStringLiteral("Spessore"));
  Spessore->setRange(1, 8);
  Spessore->setValue(1);
  Spessore->setGeometry(64, 88, 41, 22);
  LabelSpessore->setBuddy(Spessore);

  if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
    // Near the right edge of the primary screen: 1920 pixels wide gives x = 1920 - 126 - 2 = 1792.
    // width() is already 126 because the size was fixed above.
    move(schermo->geometry().width() - width() - 2, 100);
  }

  // Connected after the controls have their initial values, so that filling them neither writes to
  // the pen nor emits PennaScelta.
  connect(ComboBox1, &QComboBox::editTextChanged, this, &TDialogPen::ComboBox1Change);
  connect(BottoneColore, &QPushButton::clicked, this, &TDialogPen::BottoneColoreClick);
  connect(Spessore, &QSpinBox::valueChanged, this, &TDialogPen::SpessoreChange);
  aiuto::CollegaAiuto(this, nullptr, [] { return aiuto::ContestoPenna; });
}

void TDialogPen::SpessoreChange(int valore) {
  PennaCorrente().larghezza = valore;
  emit PennaScelta(PennaCorrente(), false, false, true);
}

// Runs on every edit of the text, typed or picked from the list, so an unfinished word already
// counts as a text that matches nothing.
void TDialogPen::ComboBox1Change(const QString& testo) {
  for (const TipoLinea& tipo : tipiLinea) {
    // The list was filled through tr(), so the comparison has to use the translated text too.
    if (testo == tr(tipo.testo)) {
      PennaCorrente().stile = tipo.stile;
      emit PennaScelta(PennaCorrente(), false, true, false);
      return;
    }
  }
  // Any other text falls back to the first line type; setting it runs this handler again.
  PennaCorrente().stile = StilePenna::Continuo;
  // Deleting a letter from "Continua" leaves "Continu", which ends here; the restored text then
  // matches the first entry, and that nested run emits PennaScelta. It goes no deeper, because the
  // first entry always matches.
  ComboBox1->setEditText(tr(tipiLinea[0].testo));
}

void TDialogPen::BottoneColoreClick() {
  const Colore attuale = PennaCorrente().colore;
  const std::optional<QColor> scelto =
      DialoghiCorrenti().ScegliColore(this, QColor(attuale.r, attuale.g, attuale.b));
  // No colour chosen: pen and sample stay as they are and nothing is emitted.
  if (!scelto) return;
  // Rebuilt from red, green and blue alone, which makes it opaque; QColor's equality also compares
  // alpha, so the test for white below depends on this.
  const QColor colore(scelto->red(), scelto->green(), scelto->blue());
  PennaCorrente().colore =
      Colore{static_cast<std::uint8_t>(colore.red()), static_cast<std::uint8_t>(colore.green()),
             static_cast<std::uint8_t>(colore.blue())};
  // The outline stays visible on a white fill.
  const bool bianco = colore == QColor(255, 255, 255);
  Esempio->Imposta(colore, bianco ? QColor(Qt::black) : QColor(Qt::white));
  emit PennaScelta(PennaCorrente(), true, false, false);
}
