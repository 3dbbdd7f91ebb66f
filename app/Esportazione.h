// The export of a drawing as a picture: the elements of every visible plane and of the
// current one, each in its own pen, on white, through the same canvas as the screen.
#pragma once

#include <QSize>
#include <QString>

#include "model/Canvas.h"
#include "model/PianoDiLavoro.h"

class QImage;

// Fills the canvas's clip rectangle with white and draws the planes' elements.
void DisegnaPerEsportazione(const Piani& piani, Canvas& canvas);

QImage ImmagineDelDisegno(const Piani& piani, QSize dimensione);

// Write the picture to the file through a temporary file that replaces the old one only
// when complete; false when the file cannot be written.
bool EsportaPNG(const Piani& piani, QSize dimensione, const QString& nomeFile);
bool EsportaSVG(const Piani& piani, QSize dimensione, const QString& nomeFile);
