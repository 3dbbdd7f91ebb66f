// The safe write of a drawing file.
#include "app/FileDisegno.h"

#include <QSaveFile>
#include <sstream>
#include <string>

#include "files/ScritturaDisegno.h"

bool ScriviDisegno(const Piani& piani, const QString& nomeFile) {
  std::ostringstream testo;
  testo << piani;
  const std::string byte = testo.str();
  QSaveFile file(nomeFile);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(byte.data(), static_cast<qint64>(byte.size())) !=
      static_cast<qint64>(byte.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
