// What the editor remembers from one run to the next, over QSettings: the recognition
// settings, the pen, the antialiasing choice, the language, the main window's geometry and
// state, the tool windows' positions and the recent files. A setting never written keeps
// the value the editor starts with, so the first start looks as the editor always has.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "model/Impostazioni.h"
#include "model/Penna.h"

class MemoriaImpostazioni {
 public:
  // The settings in an INI file of that name (tests, a private location); the user's
  // settings of the editor without one.
  explicit MemoriaImpostazioni(const QString& file = QString());

  // Forgets everything remembered.
  void Azzera();
  // Writes what is pending to the store; false when it cannot be written.
  bool Sincronizza();

  // The recognition settings that the options dialog edits; the others (preferred angles
  // and the displacement threshold) are not remembered.
  void ScriviRiconoscimento(const Impostazioni& impostazioni);
  // Copies the remembered values over those given; a value not remembered, or not of its
  // type and range, stays as given.
  void LeggiRiconoscimento(Impostazioni& impostazioni) const;

  void ScriviPenna(const Penna& penna);
  std::optional<Penna> LeggiPenna() const;

  void ScriviAntialiasing(bool attivo);
  std::optional<bool> LeggiAntialiasing() const;

  // "it" or "en"; none when never chosen.
  void ScriviLingua(const QString& lingua);
  std::optional<QString> LeggiLingua() const;

  // QWidget::saveGeometry and QMainWindow::saveState of the main window.
  void ScriviFinestra(const QByteArray& geometria, const QByteArray& stato);
  QByteArray LeggiGeometria() const;
  QByteArray LeggiStato() const;

  // Where a tool window ("listato", "penna", "aiuto") was last placed.
  void ScriviPosizione(const QString& finestra, QPoint posizione);
  std::optional<QPoint> LeggiPosizione(const QString& finestra) const;

  void ScriviRecenti(const QStringList& file);
  QStringList LeggiRecenti() const;

 private:
  std::unique_ptr<QSettings> archivio;
};
