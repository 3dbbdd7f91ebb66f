// The export of a drawing as a picture: the elements of every visible plane, each in its
// own pen, through the same canvas as the screen. The picture covers the drawing's bounds
// plus a margin; the background is white or transparent; a PNG can be drawn larger; SVG
// and PDF carry the drawing's real size at 96 pixels an inch.
#pragma once

#include <QRect>
#include <QString>

#include "model/PianoDiLavoro.h"

class QImage;

struct OpzioniEsportazione {
  bool sfondoTrasparente = false;
  int scala = 1;  // PNG only: 1 to 4 picture pixels a drawing pixel
};

// The margin around the drawing, in drawing pixels.
inline constexpr int MargineEsportazione = 10;
// The resolution at which a drawing pixel has its real size.
inline constexpr int PuntiPerPollice = 96;

// The drawing's area that the export shows: the box of the exported elements with the
// margin around it; a square of two margins at the origin for a drawing with nothing to
// export.
QRect AreaEsportata(const Piani& piani);

// The most pixels a PNG may have (4 bytes each: 1 GiB). A drawing that would need more at
// the scale asked for gives no picture and fails to export, rather than taking all the
// memory there is; SVG and PDF have no such bound.
inline constexpr long long PixelMassimiPNG = 1LL << 28;

// The picture of the drawing; a null image when it would have more than PixelMassimiPNG
// pixels.
QImage ImmagineDelDisegno(const Piani& piani, const OpzioniEsportazione& opzioni = {});

// Write the picture to the file through a temporary file that replaces the old one only
// when complete; false when the file cannot be written.
bool EsportaPNG(const Piani& piani, const QString& nomeFile, const OpzioniEsportazione& opzioni);
bool EsportaSVG(const Piani& piani, const QString& nomeFile, const OpzioniEsportazione& opzioni);
bool EsportaPDF(const Piani& piani, const QString& nomeFile, const OpzioniEsportazione& opzioni);
