// The canvas over QPainter: arcs run counter-clockwise on the screen between their rays,
// circles, rectangles and fills keep the right and bottom edge outside, and pens convert
// both ways.
#include <QImage>
#include <QtTest>
#include <cmath>

#include "app/ConversioniQt.h"
#include "app/QtCanvas.h"

namespace {

QImage Bianca() {
  QImage immagine(200, 200, QImage::Format_RGB32);
  immagine.fill(Qt::white);
  return immagine;
}

// Whether a pixel within one of (x, y) is not white: rasterising may move a point by one.
bool InkVicino(const QImage& immagine, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (immagine.pixel(x + dx, y + dy) != qRgb(255, 255, 255)) return true;
    }
  }
  return false;
}

// The point of the circle of centre (100, 100) and radius 50 at a screen angle in degrees
// (counter-clockwise from 3 o'clock, y downward).
QPoint SulCerchio(double gradi, double raggio = 50) {
  const double r = gradi * 3.141592653589793 / 180.0;
  return QPoint(static_cast<int>(std::lround(100 + raggio * std::cos(r))),
                static_cast<int>(std::lround(100 - raggio * std::sin(r))));
}

}  // namespace

class TestQtCanvas : public QObject {
  Q_OBJECT

 private slots:
  void arcRunsCounterClockwise_data() {
    QTest::addColumn<QPoint>("da");
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QList<int>>("sopra");  // screen angles on the arc
    QTest::addColumn<QList<int>>("fuori");  // screen angles off it
    QTest::addColumn<int>("larghezza");     // 1: drawn into the pixels, 2: through QPainter
    struct Riga {
      const char* nome;
      QPoint da, a;
      QList<int> sopra, fuori;
    };
    const Riga righe[] = {
        // From 3 o'clock to 12 o'clock: the upper right quarter.
        {"east to north", {180, 100}, {100, 10}, {10, 45, 80}, {135, 180, 225, 270, 315}},
        // From 12 o'clock to 3 o'clock: everything but that quarter.
        {"north to east", {100, 10}, {180, 100}, {135, 180, 270, 315}, {30, 45, 60}},
        // Rays through points inside the circle give the same arc as points on it.
        {"west to south, short rays",
         {90, 100},
         {100, 110},
         {190, 225, 260},
         {0, 45, 90, 135, 300}},
        // Across the 3 o'clock ray.
        {"south-east to north-east", {170, 170}, {170, 30}, {320, 0, 40}, {60, 90, 180, 270, 300}},
    };
    for (int larghezza : {1, 2}) {
      for (const Riga& r : righe) {
        QTest::addRow("%s, width %d", r.nome, larghezza)
            << r.da << r.a << r.sopra << r.fuori << larghezza;
      }
    }
  }
  void arcRunsCounterClockwise() {
    QFETCH(QPoint, da);
    QFETCH(QPoint, a);
    QFETCH(QList<int>, sopra);
    QFETCH(QList<int>, fuori);
    QFETCH(int, larghezza);
    QImage immagine = Bianca();
    {
      QtCanvas canvas(&immagine, Riquadro{0, 0, 200, 200});
      canvas.ImpostaPenna(Penna{colori::Blu, larghezza, StilePenna::Continuo, ModoPenna::Copia});
      canvas.DisegnaArco(50, 50, 151, 151, da.x(), da.y(), a.x(), a.y());
    }
    for (int g : sopra) {
      const QPoint p = SulCerchio(g);
      QVERIFY2(InkVicino(immagine, p.x(), p.y()), qPrintable(QStringLiteral("%1 deg").arg(g)));
    }
    for (int g : fuori) {
      const QPoint p = SulCerchio(g);
      QVERIFY2(!InkVicino(immagine, p.x(), p.y()), qPrintable(QStringLiteral("%1 deg").arg(g)));
    }
    QCOMPARE(immagine.pixel(100, 100), qRgb(255, 255, 255));
  }

  void directLines() {
    QImage immagine = Bianca();
    {
      QtCanvas canvas(&immagine, Riquadro{0, 0, 200, 200});
      canvas.MuoviA(10, 10);
      canvas.LineaA(20, 10);  // the last pixel is left to the next line
      canvas.LineaA(20, 20);
      canvas.MuoviA(-1000000000, 50);  // far outside on both sides
      canvas.LineaA(1000000000, 50);
      canvas.MuoviA(30, 2147483647);
      canvas.LineaA(30, -2147483647 - 1);
      canvas.MuoviA(100, 100);
      canvas.LineaA(100, 100);  // no length, no pixel
      canvas.MuoviA(150, 150);
      canvas.LineaA(160, 155);
    }
    QCOMPARE(immagine.pixel(10, 10), qRgb(0, 0, 0));
    QCOMPARE(immagine.pixel(20, 10), qRgb(0, 0, 0));
    QCOMPARE(immagine.pixel(20, 19), qRgb(0, 0, 0));
    QCOMPARE(immagine.pixel(20, 20), qRgb(255, 255, 255));
    for (int x = 0; x < 200; ++x) QCOMPARE(immagine.pixel(x, 50), qRgb(0, 0, 0));
    for (int y = 0; y < 200; ++y) QCOMPARE(immagine.pixel(30, y), qRgb(0, 0, 0));
    QCOMPARE(immagine.pixel(100, 100), qRgb(255, 255, 255));
    // A shallow line steps one row every two columns, halves rounding down the screen.
    const int righe[] = {150, 151, 151, 152, 152, 153, 153, 154, 154, 155};
    for (int i = 0; i < 10; ++i) QCOMPARE(immagine.pixel(150 + i, righe[i]), qRgb(0, 0, 0));
    QCOMPARE(immagine.pixel(160, 155), qRgb(255, 255, 255));
  }

  // A scrolled view at 100% keeps the fast one-pixel lines: the same pixels, shifted.
  void scrolledViewDrawsTheSamePixels() {
    QImage diretta = Bianca();
    QImage spostata = Bianca();
    {
      QtCanvas a(&diretta, Riquadro{0, 0, 200, 200});
      QtCanvas b(&spostata, Riquadro{30, 40, 230, 240}, VistaTela{1.0, QPointF(30, 40), false});
      for (Canvas* c : {static_cast<Canvas*>(&a), static_cast<Canvas*>(&b)}) {
        const int d = c == &a ? 0 : 1;
        c->MuoviA(10 + 30 * d, 10 + 40 * d);
        c->LineaA(150 + 30 * d, 87 + 40 * d);
        c->Ellisse(50 + 30 * d, 50 + 40 * d, 91 + 30 * d, 91 + 40 * d);
      }
      QCOMPARE(b.PrendiAreaModificata(), a.PrendiAreaModificata());
    }
    QCOMPARE(spostata, diretta);
  }

  // At 250% a drawing pixel covers two and a half image pixels; on a screen of scale 2 the
  // image has twice the pixels of the surface and a line of width 1 keeps its width on the
  // screen, two device pixels of full ink: nothing is an upscaled picture.
  void zoomAndDevicePixelRatio() {
    QImage zoom = Bianca();
    {
      QtCanvas c(&zoom, Riquadro{0, 0, 80, 80}, VistaTela{2.5, QPointF(0, 0), false});
      c.MuoviA(10, 10);
      c.LineaA(60, 10);
    }
    QVERIFY(InkVicino(zoom, 100, 25));
    QCOMPARE(zoom.pixel(100, 40), qRgb(255, 255, 255));
    QCOMPARE(zoom.pixel(20, 25), qRgb(255, 255, 255));  // left of the line's start at 25

    QImage doppia(400, 400, QImage::Format_RGB32);
    doppia.fill(Qt::white);
    doppia.setDevicePixelRatio(2.0);
    {
      QtCanvas c(&doppia, Riquadro{0, 0, 200, 200});
      c.MuoviA(10, 10);
      c.LineaA(100, 10);
      c.MuoviA(10, 30);
      c.LineaA(100, 75);
      QCOMPARE(c.PrendiAreaModificata().right() < 210, true);  // logical pixels
    }
    int riga = 0;
    for (int y = 16; y < 24; ++y) {
      const QRgb p = doppia.pixel(100, y);
      QVERIFY(p == qRgb(255, 255, 255) || p == qRgb(0, 0, 0));  // no shades
      riga += p != qRgb(255, 255, 255) ? 1 : 0;
    }
    QCOMPARE(riga, 2);
    QVERIFY(InkVicino(doppia, 100, 20));
    QVERIFY(InkVicino(doppia, 198, 20));
    // The slanted line has a pixel in every device column it crosses: drawn at full resolution.
    for (int x = 21; x < 199; ++x) {
      bool inchiostro = false;
      for (int y = 55; y < 155 && !inchiostro; ++y)
        inchiostro = doppia.pixel(x, y) != qRgb(255, 255, 255);
      QVERIFY2(inchiostro, qPrintable(QString::number(x)));
    }
  }

  // Antialiasing is off unless asked for; on, a slanted line has shades between ink and paper.
  void antialiasingOnlyWhenAsked() {
    for (bool antialias : {false, true}) {
      QImage immagine = Bianca();
      {
        QtCanvas c(&immagine, Riquadro{0, 0, 200, 200}, VistaTela{1.0, QPointF(), antialias});
        c.MuoviA(10, 10);
        c.LineaA(150, 60);
      }
      bool sfumato = false;
      for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 200; ++y) {
          const QRgb p = immagine.pixel(x, y);
          if (p != qRgb(255, 255, 255) && p != qRgb(0, 0, 0)) sfumato = true;
        }
      QCOMPARE(sfumato, antialias);
    }
  }

  // Boxes reaching the ends of the coordinate range draw what falls on the image and
  // nothing overflows.
  void extremeBoxes() {
    QImage immagine = Bianca();
    constexpr int massimo = 2147483647;
    constexpr int minimo = -2147483647 - 1;
    for (int larghezza : {1, 3}) {
      QtCanvas canvas(&immagine, Riquadro{0, 0, 200, 200});
      canvas.ImpostaPenna(Penna{colori::Nero, larghezza, StilePenna::Continuo, ModoPenna::Copia});
      canvas.PennelloVuoto();
      canvas.Ellisse(minimo, minimo, massimo, massimo);
      canvas.DisegnaArco(minimo, minimo, massimo, massimo, 0, 0, 5, 5);
      canvas.DisegnaArco(-100, -100, 100, 100, massimo, minimo, minimo, massimo);
      canvas.DisegnaRettangolo(Riquadro{minimo, minimo, massimo, massimo});
      canvas.ImpostaPennello(colori::Bianco);
      canvas.RiempiRettangolo(Riquadro{massimo, massimo, minimo, minimo});
      canvas.MuoviA(minimo, minimo);
      canvas.LineaA(massimo, massimo);
      QVERIFY(canvas.PrendiAreaModificata().intersects(QRect(0, 0, 200, 200)));
    }
    // The arc of radius 100 about the origin crosses the image.
    int nere = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) nere += immagine.pixel(x, y) == qRgb(0, 0, 0);
    QVERIFY(nere > 0);
  }

  // Rays a hair apart give a sliver of arc or nearly the whole circle, never a full circle
  // for the sliver, whichever way the arc is drawn.
  void raysAHairApart_data() {
    QTest::addColumn<QPoint>("da");
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<bool>("ovest");  // the far side of the circle is drawn
    QTest::addColumn<int>("larghezza");
    for (int larghezza : {1, 2}) {
      QTest::addRow("sliver, width %d", larghezza)
          << QPoint(4100, 100) << QPoint(4100, 99) << false << larghezza;
      QTest::addRow("all but a sliver, width %d", larghezza)
          << QPoint(4100, 99) << QPoint(4100, 100) << true << larghezza;
    }
  }
  void raysAHairApart() {
    QFETCH(QPoint, da);
    QFETCH(QPoint, a);
    QFETCH(bool, ovest);
    QFETCH(int, larghezza);
    QImage immagine = Bianca();
    {
      QtCanvas canvas(&immagine, Riquadro{0, 0, 200, 200});
      canvas.ImpostaPenna(Penna{colori::Blu, larghezza, StilePenna::Continuo, ModoPenna::Copia});
      canvas.DisegnaArco(50, 50, 151, 151, da.x(), da.y(), a.x(), a.y());
    }
    QCOMPARE(InkVicino(immagine, 50, 100), ovest);
    QCOMPARE(InkVicino(immagine, 100, 50), ovest);
  }

  void equalRaysDrawTheWholeCircle() {
    QImage immagine = Bianca();
    {
      QtCanvas canvas(&immagine, Riquadro{0, 0, 200, 200});
      canvas.DisegnaArco(50, 50, 151, 151, 180, 100, 180, 100);
    }
    for (int g = 0; g < 360; g += 30)
      QVERIFY(InkVicino(immagine, SulCerchio(g).x(), SulCerchio(g).y()));
  }

  void ellipseInItsBox() {
    QImage immagine = Bianca();
    {
      QtCanvas canvas(&immagine, Riquadro{0, 0, 200, 200});
      canvas.PennelloVuoto();
      canvas.Ellisse(50, 50, 151, 151);
    }
    for (int g = 0; g < 360; g += 15) {
      const QPoint p = SulCerchio(g);
      QVERIFY2(InkVicino(immagine, p.x(), p.y()), qPrintable(QStringLiteral("%1 deg").arg(g)));
      const QPoint dentro = SulCerchio(g, 45);
      QCOMPARE(immagine.pixel(dentro), qRgb(255, 255, 255));
      const QPoint fuori = SulCerchio(g, 55);
      QCOMPARE(immagine.pixel(fuori), qRgb(255, 255, 255));
    }
    // Nothing reaches the box's right and bottom edge.
    for (int i = 40; i < 160; ++i) {
      QCOMPARE(immagine.pixel(151, i), qRgb(255, 255, 255));
      QCOMPARE(immagine.pixel(i, 151), qRgb(255, 255, 255));
    }
  }

  void rectanglesKeepRightAndBottomOutside() {
    QImage immagine = Bianca();
    {
      QtCanvas canvas(&immagine, Riquadro{0, 0, 200, 200});
      canvas.ImpostaPennello(colori::Verde);
      canvas.ImpostaColorePenna(colori::Nero);
      canvas.DisegnaRettangolo(Riquadro{10, 20, 40, 50});
      canvas.ImpostaPennello(colori::Blu);
      canvas.RiempiRettangolo(Riquadro{100, 100, 110, 105});
    }
    QCOMPARE(immagine.pixel(10, 30), qRgb(0, 0, 0));
    QCOMPARE(immagine.pixel(39, 30), qRgb(0, 0, 0));
    QCOMPARE(immagine.pixel(40, 30), qRgb(255, 255, 255));
    QCOMPARE(immagine.pixel(25, 20), qRgb(0, 0, 0));
    QCOMPARE(immagine.pixel(25, 49), qRgb(0, 0, 0));
    QCOMPARE(immagine.pixel(25, 50), qRgb(255, 255, 255));
    QCOMPARE(immagine.pixel(25, 35), qRgb(0, 128, 0));
    QCOMPARE(immagine.pixel(100, 100), qRgb(0, 0, 255));
    QCOMPARE(immagine.pixel(109, 104), qRgb(0, 0, 255));
    QCOMPARE(immagine.pixel(110, 104), qRgb(255, 255, 255));
    QCOMPARE(immagine.pixel(109, 105), qRgb(255, 255, 255));
  }

  void linesCarryThePenAndItsPosition() {
    QImage immagine = Bianca();
    Penna tratteggio{colori::Nero, 1, StilePenna::Tratteggio, ModoPenna::Copia};
    {
      QtCanvas canvas(&immagine, Riquadro{0, 0, 200, 200});
      canvas.ImpostaPenna(tratteggio);
      canvas.MuoviA(10, 10);
      canvas.LineaA(190, 10);
      canvas.LineaA(190, 20);  // from where the last line ended
      canvas.ImpostaColorePenna(colori::Blu);
      QCOMPARE(canvas.PennaAttuale().stile, StilePenna::Tratteggio);
      QCOMPARE(canvas.PennaAttuale().colore, colori::Blu);
      QCOMPARE(canvas.RettangoloClip(), (Riquadro{0, 0, 200, 200}));
    }
    int nere = 0;
    for (int x = 10; x <= 190; ++x) nere += immagine.pixel(x, 10) == qRgb(0, 0, 0);
    QVERIFY(nere > 60 && nere < 170);  // dashed: neither empty nor solid
    int scese = 0;
    for (int y = 11; y <= 20; ++y) scese += immagine.pixel(190, y) == qRgb(0, 0, 0);
    QVERIFY(scese > 0);
  }

  void penConversion_data() {
    QTest::addColumn<int>("stile");
    QTest::addColumn<int>("qt");
    QTest::newRow("solid") << int(StilePenna::Continuo) << int(Qt::SolidLine);
    QTest::newRow("dash") << int(StilePenna::Tratteggio) << int(Qt::DashLine);
    QTest::newRow("dot") << int(StilePenna::Punto) << int(Qt::DotLine);
    QTest::newRow("dash-dot") << int(StilePenna::TrattoPunto) << int(Qt::DashDotLine);
    QTest::newRow("dash-dot-dot") << int(StilePenna::TrattoPuntoPunto) << int(Qt::DashDotDotLine);
    QTest::newRow("none") << int(StilePenna::Nullo) << int(Qt::NoPen);
  }
  void penConversion() {
    QFETCH(int, stile);
    QFETCH(int, qt);
    const Penna penna{Colore{12, 34, 56}, 3, static_cast<StilePenna>(stile), ModoPenna::Copia};
    const QPen pen = qtconv::AQPen(penna);
    QCOMPARE(int(pen.style()), qt);
    QCOMPARE(pen.width(), 3);
    QCOMPARE(pen.color(), QColor(12, 34, 56));
    QVERIFY(qtconv::APenna(pen) == penna);
    QCOMPARE(qtconv::ARiquadro(qtconv::ARect(Riquadro{1, 2, 11, 22})), (Riquadro{1, 2, 11, 22}));
    QCOMPARE(qtconv::ARect(Riquadro{1, 2, 11, 22}), QRect(1, 2, 10, 20));
    QCOMPARE(qtconv::ACoord(qtconv::APunto(Coord{-4, 7})), (Coord{-4, 7}));
  }
};

QTEST_MAIN(TestQtCanvas)
#include "tst_qtcanvas.moc"
