// The translations of the editor and of Qt.
#include "app/Traduzioni.h"

#include <QCoreApplication>
#include <QLibraryInfo>

// Keeps at most one translator installed, Qt's own for Italian or the editor's for English, since
// each language lacks only the half that is not already written in it.
Traduzioni::Traduzioni() = default;

Traduzioni::~Traduzioni() { Togli(); }

void Traduzioni::Togli() {
  // A translator whose load failed is held without being installed; removing it then has no
  // effect.
  if (qt) QCoreApplication::removeTranslator(qt.get());
  if (editor) QCoreApplication::removeTranslator(editor.get());
  qt.reset();
  editor.reset();
}

bool Traduzioni::Installa(const QString& richiesta) {
  // The old language goes first, even if the new one then fails to load.
  Togli();
  lingua = richiesta == QLatin1String("en") ? QStringLiteral("en") : QStringLiteral("it");
  bool completo = true;
  if (lingua == QLatin1String("it")) {
    qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(qt.get());
    else
      completo = false;
  } else {
    editor = std::make_unique<QTranslator>();
    if (editor->load(QStringLiteral(":/i18n/quila_en.qm")))
      QCoreApplication::installTranslator(editor.get());
    else
      completo = false;
  }
  return completo;
}
