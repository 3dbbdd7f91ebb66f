// The language of the editor. Its texts are written in Italian, the language it speaks by
// default on every system; English comes from the editor's own translation. Qt's own
// dialogs (file and colour choosers, message boxes) speak the editor's language through
// Qt's translation of its base module.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

class Traduzioni {
 public:
  Traduzioni();
  ~Traduzioni();
  Traduzioni(const Traduzioni&) = delete;
  Traduzioni& operator=(const Traduzioni&) = delete;

  // Installs the translations of "it" or "en" in the application (any other language
  // gives Italian), replacing those installed before. False when a translation that the
  // language needs could not be loaded; the texts it lacks stay in Italian or, for Qt's
  // dialogs, in English.
  bool Installa(const QString& lingua);
  const QString& Lingua() const { return lingua; }

 private:
  void Togli();

  QString lingua;
  std::unique_ptr<QTranslator> qt;
  std::unique_ptr<QTranslator> editor;
};
