// Placement and readable sizes of the tool windows.
#include "app/PosizioneFinestre.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>

#include "dialogs/ListatoForm.h"
#include "dialogs/SelezionePenna.h"

namespace {

constexpr int Spazio = 8;  // between two windows

// Room for a title bar, where the window manager adds one that it has not shown yet.
constexpr int Titolo = 30;

// The frame the window manager puts around a window, as it put it around the main window.
QMargins Bordo(const QWidget& principale) {
  const QRect g = principale.geometry();
  const QRect f = principale.frameGeometry();
  const QMargins bordo(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                       f.bottom() - g.bottom());
  return bordo.isNull() ? QMargins(0, Titolo, 0, 0) : bordo;
}

// The window with its frame; a window not shown yet has none, so the main window's is
// added.
QRect Cornice(const QWidget& w, QMargins bordo) {
  if (w.isVisible() && w.frameGeometry() != w.geometry()) return w.frameGeometry();
  return QRect(w.pos(), w.size().grownBy(bordo));
}

}  // namespace

QPoint DentroLoSchermo(QPoint posizione, QSize dimensione, QRect schermo) {
  const int x = std::clamp(posizione.x(), schermo.left(),
                           std::max(schermo.left(), schermo.right() + 1 - dimensione.width()));
  const int y = std::clamp(posizione.y(), schermo.top(),
                           std::max(schermo.top(), schermo.bottom() + 1 - dimensione.height()));
  return QPoint(x, y);
}

QRect PostoAccanto(QRect principale, QRect schermo, QSize dimensione, int alto,
                   const QList<QRect>& occupati) {
  const int w = dimensione.width();
  const int h = dimensione.height();
  int x = 0;
  int y = 0;
  if (principale.right() + Spazio + w <= schermo.right()) {
    x = principale.right() + 1 + Spazio;  // right of the main window
    y = principale.top();
  } else if (principale.left() - Spazio - w >= schermo.left()) {
    x = principale.left() - Spazio - w;  // left of it
    y = principale.top();
  } else {
    x = schermo.right() + 1 - w;  // over its right edge, below its bars
    y = principale.top() + alto;
  }
  y = std::max(y, schermo.top());
  // Below every window already in that column.
  QList<QRect> altre = occupati;
  std::sort(altre.begin(), altre.end(),
            [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  for (const QRect& r : altre) {
    const QRect qui(x, y, w, h);
    if (qui.intersects(r)) y = r.bottom() + 1 + Spazio;
  }
  return QRect(DentroLoSchermo(QPoint(x, y), dimensione, schermo), dimensione);
}

void DimensionaListato(TTextForm& listato) {
  const QFontMetrics metrica(listato.ListBox1->font());
  // A line statement with four six-digit coordinates and the indent of the tree.
  const int larghezza =
      metrica.horizontalAdvance(QStringLiteral("Linea da (999999,999999) a (999999,999999);")) +
      listato.ThreeText->indentation() + 40;
  listato.resize(std::max(listato.width(), larghezza), std::max(listato.height(), 412));
}

void DimensionaPenna(TDialogPen& penna) {
  QComboBox& tipo = *penna.ComboBox1;
  int larghezza = 97;
  const QFontMetrics metrica(tipo.font());
  for (int i = 0; i < tipo.count(); ++i)
    larghezza = std::max(larghezza, metrica.horizontalAdvance(tipo.itemText(i)) + 48);
  const int piu = larghezza - tipo.width();
  if (piu <= 0) return;
  tipo.setFixedWidth(larghezza);
  // The colour button and the sample share the width gained.
  penna.BottoneColore->resize(penna.BottoneColore->width() + piu, penna.BottoneColore->height());
  penna.Esempio->move(penna.Esempio->x() + piu, penna.Esempio->y());
  penna.Spessore->move(penna.Spessore->x() + piu, penna.Spessore->y());
  penna.setFixedSize(penna.width() + piu, penna.height());
}

void Affianca(QWidget& finestra, const QWidget& principale, const QList<const QWidget*>& altre) {
  const QScreen* schermo =
      principale.screen() ? principale.screen() : QGuiApplication::primaryScreen();
  if (!schermo) return;
  const QMargins bordo = Bordo(principale);
  int barre = 0;
  if (const auto* main = qobject_cast<const QMainWindow*>(&principale)) {
    if (main->menuWidget()) barre = main->menuWidget()->geometry().bottom() + 1;
    for (const QToolBar* barra : main->findChildren<QToolBar*>()) {
      if (barra->isVisible()) barre = std::max(barre, barra->geometry().bottom() + 1);
    }
  }
  QList<QRect> occupati;
  for (const QWidget* w : altre) {
    if (w && w != &finestra) occupati.append(Cornice(*w, bordo));
  }
  const QRect posto = PostoAccanto(principale.frameGeometry(), schermo->availableGeometry(),
                                   finestra.size().grownBy(bordo), bordo.top() + barre, occupati);
  finestra.move(posto.topLeft());  // a window's position is that of its frame
}
