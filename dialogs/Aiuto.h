// The manual's sections for the editor's dialogs, and the one way a dialog asks for them:
// the help button and F1 inside the dialog. The main window installs who shows the manual.
#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

namespace aiuto {
// Help contexts of the dialogs (the main window and its menus have 5 to 10).
inline constexpr int ContestoGestionePiani = 11;
inline constexpr int ContestoOpzioniGenerali = 12;
inline constexpr int ContestoOpzioniRiconoscimento = 13;
inline constexpr int ContestoPenna = 14;
inline constexpr int ContestoListato = 15;
// The question before work may be lost: the section of the file commands that ask it.
inline constexpr int ContestoConferma = 16;

// Who opens the manual at a context; none (the start) makes every request do nothing.
void ImpostaMostraAiuto(std::function<void(int)> mostra);
// Opens the manual at the context, when someone shows it.
void ChiediAiuto(int contesto);
// Makes F1 inside the window, and the button when given, ask for the context that
// contesto gives at that moment.
void CollegaAiuto(QWidget* finestra, QAbstractButton* bottone, std::function<int()> contesto);
}  // namespace aiuto
