// Where the tool windows (the listing, the pen dialog, the help window) open: beside the
// main window where the screen leaves room, otherwise along the screen's right edge below
// the main window's menu bar; always inside the screen and never over one another.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;
class TDialogPen;
class TTextForm;

// The place of a window of that size (its frame included). principale is the main
// window's frame, schermo the screen's available area, alto the height at the top of the
// main window that must stay uncovered (title, menu and tool bar), occupati the frames of
// the tool windows already placed.
QRect PostoAccanto(QRect principale, QRect schermo, QSize dimensione, int alto,
                   const QList<QRect>& occupati);

// A remembered position moved as little as needed to keep the whole window inside the
// screen.
QPoint DentroLoSchermo(QPoint posizione, QSize dimensione, QRect schermo);

// Sizes at which the entries can be read: the listing wide enough for a statement, the pen
// dialog's combo box as wide as its longest line type.
void DimensionaListato(TTextForm& listato);
void DimensionaPenna(TDialogPen& penna);

// Places the window beside the main window by PostoAccanto, avoiding the others given (a
// hidden one counts at the place it will open at).
void Affianca(QWidget& finestra, const QWidget& principale, const QList<const QWidget*>& altre);
