// "File > Recenti": the last ten drawings opened or saved, the newest first. A drawing
// that no longer exists is dropped from the list, with a message.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// The list itself: absolute names, no name twice, at most ten.
class ElencoRecenti {
 public:
  static constexpr int Massimo = 10;

  const QStringList& File() const { return file; }
  void Imposta(const QStringList& nomi);
  // Puts the file at the top, removing it further down.
  void Aggiungi(const QString& nome);
  void Rimuovi(const QString& nome);
  // Removes the files that no longer exist and gives their names.
  QStringList RimuoviMancanti();

 private:
  QStringList file;
};

// The submenu and what its items do.
class MenuRecenti : public QObject {
  Q_OBJECT

 public:
  // The submenu goes into the menu before the item given (at the end without one). apri
  // opens a chosen drawing; padre receives the messages.
  MenuRecenti(QMenu* menu, QAction* prima, std::function<void(const QString&)> apri,
              QWidget* padre);

  ElencoRecenti& Elenco() { return elenco; }
  QMenu* Menu() const { return sottomenu; }
  // Fills the submenu from the list.
  void Aggiorna();
  // The user chose this entry.
  void Scegli(const QString& nome);

 signals:
  // The list changed (to be remembered).
  void Cambiato();

 private:
  // Drops the missing files, naming them in a message.
  void TogliMancanti();

  ElencoRecenti elenco;
  QMenu* sottomenu = nullptr;
  std::function<void(const QString&)> apri;
  QWidget* padre = nullptr;
};
