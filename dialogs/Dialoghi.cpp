// The real modal dialogs of the editor, and the switch that lets tests put their own in.
#include "dialogs/Dialoghi.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "dialogs/DialogoEsportazione.h"
#include "dialogs/FiltroFile.h"
#include "dialogs/ProDlgs.h"

// Puts the editor's modal questions on screen with Qt's widgets and turns each outcome into a
// plain value, with an empty optional or false for a refusal. Callers reach them through
// DialoghiCorrenti, which prefers the installed implementation to the built-in one. Both file
// choosers share SceltaFile, whose filter goes through FiltroQtSenzaMaiuscole and then FiltroQt.
// FiltroQt reads the parts in pairs, so a last description without a pattern is dropped: "A|*.X|B"
// gives "A (*.X)".
QString FiltroQt(const QString& filtro) {
  const QStringList parti = filtro.split(QLatin1Char('|'));
  QStringList filtri;
  for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
    const QString descrizione = parti[i].trimmed();
    const QString modelli = parti[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(' ');
    filtri.append(QStringLiteral("%1 (%2)").arg(descrizione, modelli.trimmed()));
  }
  return filtri.join(QStringLiteral(";;"));
}

// Real dialogs unless an implementation answers otherwise.
std::optional<int> Dialoghi::Scelta(QWidget* padre, const QString& titolo, const QString& testo,
                                    const QStringList& bottoni) {
  QMessageBox domanda(QMessageBox::Question, titolo, testo, QMessageBox::NoButton, padre);
  QList<QAbstractButton*> creati;
  // Appended in the order of bottoni, so a position in creati is also the index the caller gets
  // back.
  for (const QString& b : bottoni) creati.append(domanda.addButton(b, QMessageBox::AcceptRole));
  if (!creati.isEmpty()) domanda.setDefaultButton(qobject_cast<QPushButton*>(creati.first()));
  domanda.exec();
  const qsizetype indice = creati.indexOf(domanda.clickedButton());
  // indexOf gives -1 when the clicked button is null or not one of ours.
  if (indice < 0) return std::nullopt;
  return static_cast<int>(indice);
}

std::optional<SceltaEsportazione> Dialoghi::OpzioniEsportazione(QWidget* padre, bool conScala) {
  TDialogoEsportazione dialogo(conScala, padre);
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  return dialogo.Scelta();
}

namespace {

QString ModelloSenzaMaiuscole(const QString& modello) {
  QString risultato;
  for (const QChar c : modello) {
    // Only letters with two forms get brackets: "*.MP3" becomes "*.[mM][pP]3", its digit
    // untouched.
    if (c.isLetter() && c.toLower() != c.toUpper())
      risultato += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
    else
      risultato += c;
  }
  return risultato;
}

}  // namespace

QString FiltroQtSenzaMaiuscole(const QString& filtro) {
  QStringList parti = filtro.split(QLatin1Char('|'));
  // Odd positions hold the patterns; the descriptions at even ones must keep their spelling.
  for (qsizetype i = 1; i < parti.size(); i += 2) {
    QStringList modelli = parti[i].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& m : modelli) m = ModelloSenzaMaiuscole(m.trimmed());
    parti[i] = modelli.join(QLatin1Char(';'));
  }
  return FiltroQt(parti.join(QLatin1Char('|')));
}

namespace {

std::optional<QString> SceltaFile(QWidget* padre, const RichiestaFile& richiesta, bool salva) {
  QFileDialog dialogo(padre);
  // The patterns match in either case; the chooser shows only the descriptions.
  dialogo.setNameFilter(FiltroQtSenzaMaiuscole(richiesta.filtro));
  dialogo.setOption(QFileDialog::HideNameFilterDetails);
  dialogo.setDefaultSuffix(richiesta.estensione);
  dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile also accepts a name that does not exist yet, which a save needs; both modes return a
  // single file.
  dialogo.setFileMode(richiesta.deveEsistere ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList scelti = dialogo.selectedFiles();
  if (scelti.isEmpty()) return std::nullopt;
  return scelti.first();
}

// Holds no state, so one shared instance serves every caller. Scelta and OpzioniEsportazione are
// inherited from the base.
class DialoghiReali : public Dialoghi {
 public:
  bool Conferma(QWidget* padre, const TestiConferma& testi) override {
    return TFinestraConferma::Chiedi(padre, testi);
  }
  std::optional<QString> ApriFile(QWidget* padre, const RichiestaFile& richiesta) override {
    return SceltaFile(padre, richiesta, false);
  }
  std::optional<QString> SalvaFile(QWidget* padre, const RichiestaFile& richiesta) override {
    return SceltaFile(padre, richiesta, true);
  }
  std::optional<QColor> ScegliColore(QWidget* padre, QColor iniziale) override {
    const QColor scelto = QColorDialog::getColor(iniziale, padre);
    // QColorDialog signals a cancel with an invalid colour.
    if (!scelto.isValid()) return std::nullopt;
    return scelto;
  }
  void Avviso(QWidget* padre, const QString& titolo, const QString& testo) override {
    QMessageBox::warning(padre, titolo, testo);
  }
};

// Borrowed: whoever installs an implementation must keep it alive until it is replaced or reset to
// nullptr.
Dialoghi* installati = nullptr;

}  // namespace

Dialoghi& DialoghiCorrenti() {
  static DialoghiReali reali;
  return installati != nullptr ? *installati : reali;
}

void ImpostaDialoghi(Dialoghi* dialoghi) { installati = dialoghi; }
