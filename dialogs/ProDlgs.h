// The yes/no confirmation: the component that carries its four texts and asks through the
// editor's dialogs, and the window that shows them to the user.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>

#include "dialogs/Dialoghi.h"

class QLabel;
class QPushButton;

// The confirmation window: caption, condition, description and question, with "Sì" and
// "No". exec() gives QDialog::Accepted when the user agreed.
class TFinestraConferma : public QDialog {
  Q_OBJECT

 public:
  TFinestraConferma(QWidget* padre, const TestiConferma& testi);

  QLabel* Condizione = nullptr;
  QLabel* Descrizione = nullptr;
  QLabel* Domanda = nullptr;
  QPushButton* BottoneSi = nullptr;
  QPushButton* BottoneNo = nullptr;

  // Shows the window modally; true when the user agreed.
  static bool Chiedi(QWidget* padre, const TestiConferma& testi);
};

// A non-visual component of a window: it keeps the texts of one question and asks it
// through DialoghiCorrenti(), so that tests can answer for the user.
class TProConfirmDialog : public QObject {
  Q_OBJECT

 public:
  // The question is shown over padre (may be null).
  explicit TProConfirmDialog(QWidget* padre = nullptr);
  TProConfirmDialog(QWidget* padre, TestiConferma testi);

  void SetCaption(const QString& testo) { testi.caption = testo; }
  void SetCondition(const QString& testo) { testi.condizione = testo; }
  void SetDescription(const QString& testo) { testi.descrizione = testo; }
  void SetQuestion(const QString& testo) { testi.domanda = testo; }
  const QString& Caption() const { return testi.caption; }
  const QString& Condition() const { return testi.condizione; }
  const QString& Description() const { return testi.descrizione; }
  const QString& Question() const { return testi.domanda; }
  const TestiConferma& Testi() const { return testi; }

  // Asks the question; true when the user agreed.
  bool Execute();

 private:
  QWidget* padre = nullptr;
  TestiConferma testi;
};
