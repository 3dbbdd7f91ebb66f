// Files dropped on a window: a drawing (.QSK) or a point file (.PTI) is opened as if it
// had been chosen in the editor's file chooser; anything else is refused at the door.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

// The first local file of the data that is a drawing or a point file (the extension in
// any case); empty when there is none.
QString FileDaAprire(const QMimeData* dati);

class RilascioFile : public QObject {
  Q_OBJECT

 public:
  // Accepts drops on the window (and on whatever inside it lets them through) and passes
  // each usable file to apri.
  RilascioFile(QWidget* finestra, std::function<void(const QString&)> apri);

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  std::function<void(const QString&)> apri;
};
