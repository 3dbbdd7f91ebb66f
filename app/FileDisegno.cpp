// The safe write of a drawing file.
#include "app/FileDisegno.h"

#include <QSaveFile>
#include <new>
#include <sstream>
#include <string>

#include "files/ScritturaDisegno.h"

bool ScriviDisegno(const Piani& piani, const QString& nomeFile) {
  std::string byte;
  try {
    std::ostringstream testo;
    testo << piani;
    // A string stream that runs out of memory only stops taking text: a part of the drawing
    // is never written in place of the file.
    if (!testo) return false;
    byte = testo.str();
  } catch (const std::bad_alloc&) {
    return false;
  }
  QSaveFile file(nomeFile);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(byte.data(), static_cast<qint64>(byte.size())) !=
      static_cast<qint64>(byte.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
