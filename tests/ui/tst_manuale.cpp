// The manual in both languages: every link lands on a page and an anchor of the same
// manual, the English pages mirror the Italian ones, and the help window opens the pages of
// the language the editor speaks.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/FinestraAiuto.h"
#include "app/Traduzioni.h"

namespace {

// What Manuale takes from one HTML page. Both lists keep the order of the text and any repeated
// values, so two pages can be compared entry by entry. lingua stays empty unless lang is the first
// attribute of the html tag.
struct Pagina {
  QStringList ancore;
  QStringList collegamenti;
  QString lingua;
};

// Returns the first capture group of each match, in text order, so modello needs a group around
// the wanted part. No match gives an empty list.
QStringList Trovati(const QString& testo, const QString& modello) {
  QStringList trovati;
  for (const auto& m : QRegularExpression(modello).globalMatch(testo)) trovati << m.captured(1);
  return trovati;
}

// The pages of the manual in a folder of the resources, by file name.
QMap<QString, Pagina> Manuale(const QString& cartella) {
  QMap<QString, Pagina> pagine;
  // entryList looks at this folder alone and does not go down into subfolders, so reading ":/help"
  // does not pick up the English pages in ":/help/en".
  for (const QString& nome : QDir(cartella).entryList({QStringLiteral("*.html")}, QDir::Files)) {
    QFile file(cartella + QLatin1Char('/') + nome);
    // A page that cannot be read is left out, so the tests meet it as a missing page.
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString testo = QString::fromUtf8(file.readAll());
    // The word boundary keeps an attribute whose name merely ends in the same letters, such as
    // grid=, from counting as an id. value(0) gives an empty string when there is no match, where
    // indexing an empty list would not be allowed.
    pagine[nome] = {Trovati(testo, QStringLiteral("\\bid=\"([^\"]*)\"")),
                    Trovati(testo, QStringLiteral("\\bhref=\"([^\"]*)\"")),
                    Trovati(testo, QStringLiteral("<html lang=\"([^\"]*)\"")).value(0)};
  }
  return pagine;
}

// The title of each page in each language.
QString Titolo(const QString& lingua, const QString& pagina) {
  static const QMap<QString, QPair<QString, QString>> titoli{
      {"contenuti.html", {"Guida di Quila Sketch Editor", "Quila Sketch Editor Help"}},
      {"indice.html", {"Indice", "Index"}},
      {"finestra.html", {"La finestra principale", "The main window"}},
      {"file.html", {"Il menu File", "The File menu"}},
      {"modifica.html", {"Il menu Modifica", "The Edit menu"}},
      {"piani.html", {"Il menu Piani di Lavoro", "The Work Planes menu"}},
      {"opzioni.html", {"Il menu Opzioni", "The Options menu"}},
      {"aiuto.html", {"Il menu Aiuto", "The Help menu"}},
  };
  // A page outside the table gives two empty titles, so a page that has a title fails the
  // comparison.
  const auto titolo = titoli.value(pagina);
  return lingua == QLatin1String("en") ? titolo.second : titolo.first;
}

// The folders that Manuale reads, in the URL form the help window reports. The final slash lets a
// page be appended together with its anchor, as in "qrc:/help/en/" + "piani.html#gestione".
QString Cartella(const QString& lingua) {
  return lingua == QLatin1String("en") ? QStringLiteral("qrc:/help/en/")
                                       : QStringLiteral("qrc:/help/");
}

// Button texts in the order of the child list, with their & marks, so that one comparison covers
// wording, shortcut letters and order.
QString Bottoni(const TFinestraAiuto& finestra) {
  QStringList testi;
  for (const auto* b : finestra.findChildren<QPushButton*>()) testi << b->text();
  return testi.join(QLatin1Char(' '));
}

}  // namespace

class TestManuale : public QObject {
  Q_OBJECT

 private slots:
  void linksReachAPageAndAnAnchor_data() {
    QTest::addColumn<QString>("cartella");
    QTest::addColumn<QString>("lingua");
    QTest::newRow("italiano") << ":/help"
                              << "it";
    QTest::newRow("english") << ":/help/en"
                             << "en";
  }

  void linksReachAPageAndAnAnchor() {
    QFETCH(QString, cartella);
    QFETCH(QString, lingua);
    const auto pagine = Manuale(cartella);
    // One page for each of the eight titles in Titolo. Without this check an empty folder would
    // pass, since the loop below would have nothing to look at.
    QCOMPARE(pagine.size(), 8);
    for (auto p = pagine.cbegin(); p != pagine.cend(); ++p) {
      QVERIFY2(p->lingua == lingua, qPrintable(p.key()));
      QVERIFY2(!p->collegamenti.isEmpty(), qPrintable(p.key()));
      for (const QString& collegamento : p->collegamenti) {
        const QString dove = p.key() + QStringLiteral(" -> ") + collegamento;
        // Relative, so that a link followed stays in the manual of its language.
        QVERIFY2(QUrl(collegamento).isRelative() && !collegamento.startsWith('/'),
                 qPrintable(dove));
        // "opzioni.html#penna" splits into "opzioni.html" and "penna". Without a # the anchor is
        // empty and only the page is checked. A bare "#penna" gives an empty page name and fails,
        // so a link within its own page must name that page too.
        const QString pagina = collegamento.section(QLatin1Char('#'), 0, 0);
        const QString ancora = collegamento.section(QLatin1Char('#'), 1);
        QVERIFY2(pagine.contains(pagina), qPrintable(dove));
        QVERIFY2(ancora.isEmpty() || pagine[pagina].ancore.contains(ancora), qPrintable(dove));
      }
    }
  }

  // Same pages, same anchors in the same order, same links (the index is sorted in its
  // own language).
  void englishPagesMirrorTheItalianOnes() {
    const auto italiano = Manuale(QStringLiteral(":/help"));
    const auto inglese = Manuale(QStringLiteral(":/help/en"));
    // QMap keeps its keys sorted, so the two lists can be compared directly. A page missing on one
    // side stops the test here, before it is looked up below.
    QCOMPARE(inglese.keys(), italiano.keys());
    for (const QString& nome : italiano.keys()) {
      QCOMPARE(inglese[nome].ancore, italiano[nome].ancore);
      // Copies, because the maps are const and sorting works in place. Sorting keeps duplicates,
      // so a link used twice in one language must be used twice in the other.
      QStringList a = inglese[nome].collegamenti, b = italiano[nome].collegamenti;
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      QCOMPARE(a, b);
    }
  }

  void everyContextOpensInTheLanguage_data() {
    QTest::addColumn<QString>("lingua");
    QTest::addColumn<int>("contesto");  // 0 the contents, -1 the index
    QTest::addColumn<QString>("pagina");
    const QList<QPair<int, QString>> contesti{
        {0, "contenuti.html"},
        {-1, "indice.html"},
        {aiuto::ContestoFinestra, "finestra.html"},
        {aiuto::ContestoFile, "file.html"},
        {aiuto::ContestoModifica, "modifica.html"},
        {aiuto::ContestoPiani, "piani.html"},
        {aiuto::ContestoOpzioni, "opzioni.html"},
        {aiuto::ContestoAiuto, "aiuto.html"},
        {aiuto::ContestoGestionePiani, "piani.html#gestione"},
        {aiuto::ContestoOpzioniGenerali, "opzioni.html#generale"},
        {aiuto::ContestoOpzioniRiconoscimento, "opzioni.html#riconoscimento"},
        {aiuto::ContestoPenna, "opzioni.html#penna"},
        {aiuto::ContestoListato, "opzioni.html#listato"},
        {aiuto::ContestoConferma, "file.html"},
        {99, "contenuti.html"},
    };
    // Fifteen contexts in two languages give thirty rows, named like "en 99". That last number has
    // no page of its own and must land on the contents.
    for (const char* lingua : {"it", "en"}) {
      for (const auto& [contesto, pagina] : contesti)
        QTest::addRow("%s %d", lingua, contesto) << lingua << contesto << pagina;
    }
  }

  void everyContextOpensInTheLanguage() {
    QFETCH(QString, lingua);
    QFETCH(int, contesto);
    QFETCH(QString, pagina);
    // The language is installed before the window is built, and the object is declared first so
    // that it outlives the window.
    Traduzioni traduzioni;
    QVERIFY(traduzioni.Installa(lingua));
    TFinestraAiuto finestra;
    if (contesto == 0)
      finestra.MostraContenuti();
    else if (contesto == -1)
      finestra.MostraIndice();
    else
      finestra.MostraContesto(contesto);
    // The address is compared with its anchor, the title without it: for "piani.html#gestione" the
    // title is looked up under "piani.html". The title also shows that the page was really loaded,
    // not just named.
    QCOMPARE(finestra.Pagina(), QUrl(Cartella(lingua) + pagina));
    QCOMPARE(finestra.Testo->documentTitle(), Titolo(lingua, pagina.section('#', 0, 0)));
  }

  // The window's own texts and the pages both follow the translation installed.
  void switchingLanguageSwitchesTheManual() {
    Traduzioni traduzioni;
    QVERIFY(traduzioni.Installa(QStringLiteral("en")));
    auto finestra = std::make_unique<TFinestraAiuto>();
    QCOMPARE(finestra->windowTitle(), QStringLiteral("Quila Help"));
    QCOMPARE(Bottoni(*finestra), QStringLiteral("&Contents &Index &Back"));
    finestra->MostraContesto(aiuto::ContestoPiani);
    QCOMPARE(finestra->Testo->documentTitle(), QStringLiteral("The Work Planes menu"));
    QVERIFY(finestra->Testo->toPlainText().contains(QStringLiteral("Manage Planes")));

    QVERIFY(traduzioni.Installa(QStringLiteral("it")));
    // A new window is built after the change of language, and it is this one that must speak
    // Italian. The assignment destroys the old window only once the new one exists.
    finestra = std::make_unique<TFinestraAiuto>();
    QCOMPARE(finestra->windowTitle(), QStringLiteral("Guida di Quila"));
    QCOMPARE(Bottoni(*finestra), QStringLiteral("&Contenuti &Indice Indie&tro"));
    finestra->MostraContesto(aiuto::ContestoPiani);
    QCOMPARE(finestra->Testo->documentTitle(), QStringLiteral("Il menu Piani di Lavoro"));
    QVERIFY(finestra->Testo->toPlainText().contains(QStringLiteral("Gestione Piani")));
  }
};

QTEST_MAIN(TestManuale)
#include "tst_manuale.moc"
