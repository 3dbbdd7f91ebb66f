// The help window: the editor's manual in the editor's language, opened at its contents, its
// index or the topic of a help context (5 the main window, 6 to 10 its menus).
#pragma once

#include <QUrl>
#include <QWidget>

#include "dialogs/Aiuto.h"

class QTextBrowser;

namespace aiuto {
inline constexpr int ContestoFinestra = 5;
inline constexpr int ContestoFile = 6;
inline constexpr int ContestoModifica = 7;
inline constexpr int ContestoPiani = 8;
inline constexpr int ContestoOpzioni = 9;
inline constexpr int ContestoAiuto = 10;

// The page of the manual, in the language of the translation installed, for a help context;
// the contents for an unknown one.
QUrl PaginaDelContesto(int contesto);
QUrl PaginaContenuti();
QUrl PaginaIndice();
}  // namespace aiuto

class TFinestraAiuto : public QWidget {
  Q_OBJECT

 public:
  explicit TFinestraAiuto(QWidget* padre = nullptr);

  void MostraContenuti();
  void MostraIndice();
  void MostraContesto(int contesto);

  // The page on show.
  QUrl Pagina() const;

  // Opens the window at a place remembered from an earlier run, moved as little as needed to
  // stay inside the screen, instead of beside the main window.
  void Colloca(QPoint posizione);
  // Whether the window has a place of its own yet (it has been shown, or placed).
  bool Collocata() const { return collocata; }

  QTextBrowser* Testo = nullptr;

 private:
  void Mostra(const QUrl& pagina);

  bool collocata = false;  // placed beside the main window at its first showing
};
