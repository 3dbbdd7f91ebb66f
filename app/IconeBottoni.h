// The pictures of the tool-bar buttons, drawn at run time: each has a released and a
// pressed state.
#pragma once

#include <QIcon>

namespace icone {

QIcon Riconoscimento();  // shapes appearing out of a freehand stroke
QIcon Matita();
QIcon Gomma();
QIcon Selezione();        // an arrow pointer over a dashed box
QIcon PianoVisibile();    // an open eye
QIcon PianoInvisibile();  // a closed eye
QIcon Assestamento();     // two segment ends drawn together
// Makes the built-in resources (icon, manual) available; any call does it once.
void Risorse();
// The program's icon, for the window and the about box.
QIcon Programma();

}  // namespace icone
