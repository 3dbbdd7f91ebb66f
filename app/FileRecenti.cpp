// The list of recent drawings and its submenu.
#include "app/FileRecenti.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <utility>

#include "dialogs/Dialoghi.h"

namespace {

// The path is made absolute against the current directory and tidied as text only: symbolic links
// are not resolved, so two routes to one file count as two names.
QString Assoluto(const QString& nome) {
  return QDir::cleanPath(QFileInfo(nome).absoluteFilePath());
}

}  // namespace

void ElencoRecenti::Imposta(const QStringList& nomi) {
  file.clear();
  // Goes from last to first because Aggiungi prepends: A, B, A is added as A, B, A and ends as A,
  // B. Beyond Massimo names, the ones at the end of nomi drop out.
  for (auto i = nomi.size(); i-- > 0;) {
    if (!nomi[i].trimmed().isEmpty()) Aggiungi(nomi[i]);
  }
}

void ElencoRecenti::Aggiungi(const QString& nome) {
  const QString assoluto = Assoluto(nome);
  file.removeAll(assoluto);
  file.prepend(assoluto);
  while (file.size() > Massimo) file.removeLast();
}

void ElencoRecenti::Rimuovi(const QString& nome) { file.removeAll(Assoluto(nome)); }

QStringList ElencoRecenti::RimuoviMancanti() {
  QStringList mancanti;
  // The missing names are gathered first, since removing from the list while looping over it would
  // invalidate the loop.
  for (const QString& f : file) {
    if (!QFileInfo(f).isFile()) mancanti.append(f);
  }
  for (const QString& f : mancanti) file.removeAll(f);
  return mancanti;
}

MenuRecenti::MenuRecenti(QMenu* menu, QAction* prima, std::function<void(const QString&)> apri_,
                         QWidget* padre_)
    : QObject(menu), apri(std::move(apri_)), padre(padre_) {
  sottomenu = new QMenu(tr("&Recenti"), menu);
  sottomenu->setObjectName(QStringLiteral("Recenti1"));
  sottomenu->menuAction()->setObjectName(QStringLiteral("Recenti1"));
  // Copied once, so the parent menu must already carry its help context here.
  sottomenu->menuAction()->setProperty("contestoAiuto", menu->property("contestoAiuto"));
  if (prima)
    menu->insertMenu(prima, sottomenu);
  else
    menu->addMenu(sottomenu);
  Aggiorna();
}

void MenuRecenti::Aggiorna() {
  sottomenu->clear();
  const QStringList& file = elenco.File();
  for (int i = 0; i < file.size(); ++i) {
    // 1 to 9, then 0 for the tenth.
    const QString testo =
        QStringLiteral("&%1 %2")
            .arg((i + 1) % 10)
            .arg(QDir::toNativeSeparators(file[i]).replace(QLatin1Char('&'), QLatin1String("&&")));
    QAction* voce = sottomenu->addAction(testo);
    // A copy for the queued call, which runs after this loop and must not depend on the list
    // staying unchanged.
    const QString nome = file[i];
    // Later, when the menu is closed: the choice rebuilds the menu that holds the item.
    connect(
        voce, &QAction::triggered, this, [this, nome] { Scegli(nome); }, Qt::QueuedConnection);
  }
  sottomenu->menuAction()->setEnabled(!file.isEmpty());
}

// Changes the list but not the submenu, so the caller must run Aggiorna afterwards. Cambiato goes
// out after the message, and only if something was removed.
void MenuRecenti::TogliMancanti() {
  const QStringList mancanti = elenco.RimuoviMancanti();
  if (mancanti.isEmpty()) return;
  QStringList nomi;
  for (const QString& f : mancanti) nomi.append(QDir::toNativeSeparators(f));
  DialoghiCorrenti().Avviso(
      padre, padre ? padre->windowTitle() : QString(),
      tr("Questi file non esistono più e sono tolti dai file recenti:\n%1").arg(nomi.join('\n')));
  emit Cambiato();
}

void MenuRecenti::Scegli(const QString& nome) {
  // One missing choice clears out every missing entry, not just the chosen one.
  if (!QFileInfo(nome).isFile()) {
    TogliMancanti();
    Aggiorna();
    return;
  }
  if (apri) apri(nome);
}
