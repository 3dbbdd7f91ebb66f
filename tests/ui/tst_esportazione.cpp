// The export of a drawing: the drawing's bounds plus a margin, hidden planes left out, a
// white or transparent background, PNG at 1x to 4x, SVG and PDF at their real size.
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/Esportazione.h"
#include "model/Linea.h"
#include "model/Penna.h"
#include "model/Rettangolo.h"
#include "ui/support/AmbienteFinestra.h"

namespace {

// Two planes: "A" with a horizontal line from (100,50) to (300,50), "B" with a line far
// below it; B is current.
Piani DuePiani() {
  Piani piani;
  piani.AggiungiPiano("A");
  piani.PianoCorrente()->AggiungiElemento(std::make_unique<Linea>(100, 50, 300, 50, Penna{}));
  piani.AggiungiPiano("B");
  piani.PianoCorrente()->AggiungiElemento(std::make_unique<Linea>(100, 400, 300, 400, Penna{}));
  return piani;
}

// The number of the attribute of the svg element, and its unit.
double Attributo(const QByteArray& svg, const char* nome, QString* unita = nullptr) {
  const QRegularExpression re(
      QStringLiteral("<svg[^>]*\\s%1=\"([0-9.]+)([a-z]*)\"").arg(QLatin1String(nome)));
  const QRegularExpressionMatch m = re.match(QString::fromUtf8(svg));
  if (!m.hasMatch()) return -1;
  if (unita) *unita = m.captured(2);
  return m.captured(1).toDouble();
}

}  // namespace

class TestEsportazione : public QObject {
  Q_OBJECT

 private slots:
  void boundsPlusMargin() {
    Piani piani = DuePiani();
    const QRect tutto = AreaEsportata(piani);
    // Both lines with the margin around them, not the window.
    QVERIFY(tutto.contains(QRect(QPoint(100 - MargineEsportazione, 50 - MargineEsportazione),
                                 QPoint(300 + MargineEsportazione, 400 + MargineEsportazione))));
    QVERIFY(tutto.width() < 200 + 2 * MargineEsportazione + 8);
    QVERIFY(tutto.height() < 350 + 2 * MargineEsportazione + 8);
    const QImage immagine = ImmagineDelDisegno(piani);
    QCOMPARE(immagine.size(), tutto.size());
    QCOMPARE(immagine.pixel(QPoint(200, 50) - tutto.topLeft()), qRgb(0, 0, 0));
    QCOMPARE(immagine.pixel(QPoint(200, 400) - tutto.topLeft()), qRgb(0, 0, 0));
    QCOMPARE(immagine.pixel(0, 0), qRgb(255, 255, 255));
  }

  // A hidden plane is not exported, not even the current one.
  void hiddenPlanesAreLeftOut_data() {
    QTest::addColumn<int>("nascosto");
    QTest::addColumn<int>("corrente");
    QTest::newRow("hidden, not current") << 1 << 0;
    QTest::newRow("hidden and current") << 1 << 1;
  }

  void hiddenPlanesAreLeftOut() {
    QFETCH(int, nascosto);
    QFETCH(int, corrente);
    Piani piani = DuePiani();
    piani.ImpostaCorrente(nascosto);
    piani.NascondiCorrente();
    piani.ImpostaCorrente(corrente);
    const QRect area = AreaEsportata(piani);
    QVERIFY(area.contains(QPoint(200, 50)));
    QVERIFY(!area.contains(QPoint(200, 400)));
    QVERIFY(area.bottom() < 50 + MargineEsportazione + 4);
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("d.svg"));
    QVERIFY(EsportaSVG(piani, svg, {}));
    // One line's worth of drawing in the file.
    const QByteArray testo = prova::LeggiFile(svg);
    QCOMPARE(testo.count("<polyline"), 1);
  }

  void emptyDrawing() {
    Piani piani;
    piani.AggiungiPiano("NoName01");
    const QImage immagine = ImmagineDelDisegno(piani);
    QCOMPARE(immagine.size(), QSize(2 * MargineEsportazione, 2 * MargineEsportazione));
    QCOMPARE(immagine.pixel(5, 5), qRgb(255, 255, 255));
  }

  void transparentBackground() {
    const Piani piani = DuePiani();
    const QRect area = AreaEsportata(piani);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("t.png"));
    QVERIFY(EsportaPNG(piani, png, OpzioniEsportazione{true, 1}));
    const QImage immagine(png);
    QVERIFY(immagine.hasAlphaChannel());
    QCOMPARE(qAlpha(immagine.pixel(0, 0)), 0);
    QCOMPARE(immagine.pixel(QPoint(200, 50) - area.topLeft()), qRgba(0, 0, 0, 255));
    // SVG and PDF: the white rectangle is drawn only without the option.
    const QString bianco = dir.filePath(QStringLiteral("b.svg"));
    const QString trasparente = dir.filePath(QStringLiteral("t.svg"));
    QVERIFY(EsportaSVG(piani, bianco, {}));
    QVERIFY(EsportaSVG(piani, trasparente, OpzioniEsportazione{true, 1}));
    QVERIFY(prova::LeggiFile(bianco).contains("fill=\"#ffffff\""));
    QVERIFY(!prova::LeggiFile(trasparente).contains("fill=\"#ffffff\""));
  }

  void pngScale_data() {
    QTest::addColumn<int>("scala");
    QTest::addColumn<int>("attesa");
    QTest::newRow("1x") << 1 << 1;
    QTest::newRow("2x") << 2 << 2;
    QTest::newRow("4x") << 4 << 4;
    QTest::newRow("below 1") << 0 << 1;
    QTest::newRow("above 4") << 9 << 4;
  }

  void pngScale() {
    QFETCH(int, scala);
    QFETCH(int, attesa);
    const Piani piani = DuePiani();
    const QRect area = AreaEsportata(piani);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("s.png"));
    QVERIFY(EsportaPNG(piani, png, OpzioniEsportazione{false, scala}));
    const QImage immagine(png);
    QCOMPARE(immagine.size(), area.size() * attesa);
    QCOMPARE(immagine.pixel((QPoint(200, 50) - area.topLeft()) * attesa), qRgb(0, 0, 0));
    // Its resolution gives the real size back: 96 dpi times the scale.
    QCOMPARE(qRound(immagine.dotsPerMeterX() * 0.0254), 96 * attesa);
  }

  // Width and height in millimetres are the drawing's size at 96 pixels an inch; the view
  // box is the drawing's area in pixels.
  void svgRealSize() {
    const Piani piani = DuePiani();
    const QRect area = AreaEsportata(piani);
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("r.svg"));
    QVERIFY(EsportaSVG(piani, svg, {}));
    const QByteArray testo = prova::LeggiFile(svg);
    QString unita;
    const double larghezza = Attributo(testo, "width", &unita);
    QCOMPARE(unita, QStringLiteral("mm"));
    QVERIFY(qAbs(larghezza - area.width() * 25.4 / 96) < 0.05);
    QVERIFY(qAbs(Attributo(testo, "height") - area.height() * 25.4 / 96) < 0.05);
    QVERIFY(testo.contains(
        QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(area.width()).arg(area.height()).toUtf8()));
  }

  void pdfPageOfTheDrawingsSize() {
    const Piani piani = DuePiani();
    const QRect area = AreaEsportata(piani);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    QVERIFY(EsportaPDF(piani, pdf, {}));
    const QByteArray testo = prova::LeggiFile(pdf);
    QVERIFY(testo.startsWith("%PDF"));
    // One page whose media box is the area in points (72 a 96-pixel inch).
    const QRegularExpression re(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(testo));
    QVERIFY(m.hasMatch());
    QVERIFY(qAbs(m.captured(1).toDouble() - area.width() * 0.75) < 1.0);
    QVERIFY(qAbs(m.captured(2).toDouble() - area.height() * 0.75) < 1.0);
    QCOMPARE(
        testo.count("/Type /Page\n") + testo.count("/Type /Page\r") + testo.count("/Type /Page "),
        1);
  }

  // A PNG that would need more than PixelMassimiPNG pixels is refused before anything is
  // allocated, and no file is left; the same drawing still goes to SVG.
  void oversizedPngIsRefused_data() {
    QTest::addColumn<int>("lato");
    QTest::addColumn<int>("scala");
    QTest::newRow("large drawing") << 20000 << 1;
    QTest::newRow("scale makes it large") << 9000 << 2;
    QTest::newRow("at the 32-bit edge") << 2147483000 << 1;
  }
  void oversizedPngIsRefused() {
    QFETCH(int, lato);
    QFETCH(int, scala);
    Piani piani;
    piani.AggiungiPiano("A");
    piani.PianoCorrente()->AggiungiElemento(std::make_unique<Linea>(0, 0, lato, lato, Penna{}));
    QVERIFY(ImmagineDelDisegno(piani, OpzioniEsportazione{false, scala}).isNull());
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("grande.png"));
    QVERIFY(!EsportaPNG(piani, png, OpzioniEsportazione{false, scala}));
    QVERIFY(!QFile::exists(png));
    QVERIFY(EsportaSVG(piani, dir.filePath(QStringLiteral("grande.svg")), {}));
  }

  void unwritableFile() {
    const Piani piani = DuePiani();
    QTemporaryDir dir;
    const QString manca = dir.filePath(QStringLiteral("manca/x"));
    QVERIFY(!EsportaPNG(piani, manca + QStringLiteral(".png"), {}));
    QVERIFY(!EsportaSVG(piani, manca + QStringLiteral(".svg"), {}));
    QVERIFY(!EsportaPDF(piani, manca + QStringLiteral(".pdf"), {}));
  }
};

QTEST_MAIN(TestEsportazione)
#include "tst_esportazione.moc"
