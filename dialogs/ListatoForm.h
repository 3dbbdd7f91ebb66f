// The listing window: drawing statements as text, one list line per entry (oldest first)
// and a tree of the entries with their sub-texts (newest first).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QAction;
class QListWidget;
class QMenu;
class QPoint;
class QTreeWidget;
class TProConfirmDialog;

class TTextForm : public QWidget {
  Q_OBJECT

 public:
  explicit TTextForm(QWidget* padre = nullptr);

  // Appends the text to the list and puts a new first node with the sub-texts as its
  // children, in order, at the top of the tree.
  void AggiungiVoce(const QString& testo, std::optional<QStringList> sottoTesti);
  // Deletes that list line; an index out of range deletes nothing.
  void CancellaVoce(int indice);
  // Deletes every list line; the tree keeps its nodes.
  void SvuotaVoci();
  // Whether that list line is selected; false out of range.
  bool VoceSelezionata(int indice) const;

  QListWidget* ListBox1 = nullptr;
  QTreeWidget* ThreeText = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Annulla1 = nullptr;
  QAction* N1 = nullptr;
  QAction* Taglia1 = nullptr;
  QAction* Copia1 = nullptr;
  QAction* Incolla1 = nullptr;
  TProConfirmDialog* ProConfirmDialog1 = nullptr;

 signals:
  // "Annulla ultima azione".
  void RichiestaAnnulla();
  // "Taglia", after the user confirmed: the selected lines in ascending order. The
  // receiver removes the elements and their lines (CancellaVoce).
  void RichiestaTaglia(QList<int> righe);
  // "Incolla": the text on the clipboard.
  void RichiestaIncolla(QString testo);

 private:
  void MostraMenu(const QPoint& punto);
  void Annulla1Click();
  void Button1Click();
  void Copia1Click();
  void Incolla1Click();
  QList<int> RigheSelezionate() const;
  // "Taglia" and "Copia" act on the selected lines: enabled only while there are some.
  void AggiornaComandi();
};
