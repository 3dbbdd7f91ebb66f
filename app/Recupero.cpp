// The recovery copies of running editors.
#include "app/Recupero.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "app/FileDisegno.h"

namespace {

const QString Prefisso = QStringLiteral("recupero-");
const QString Estensione = QStringLiteral(".QSK");

// Cuts as many characters as Estensione has without looking at them, so copia must end in an
// extension of that length: "recupero-12.QSK" becomes "recupero-12.lock".
QString Accanto(const QString& copia, const QString& estensione) {
  QString file = copia;
  file.chop(Estensione.size());
  return file + estensione;
}

QString Lucchetto(const QString& copia) { return Accanto(copia, QStringLiteral(".lock")); }

}  // namespace

Recupero::Recupero(QString cartella_) : cartella(std::move(cartella_)) {
  if (cartella.isEmpty()) {
    cartella = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                   .filePath(QStringLiteral("recupero"));
  }
}

// Destroying lucchetto releases the lock, but a copy still on disk stays there and then counts as
// abandoned.
Recupero::~Recupero() = default;

QString Recupero::FileProprio() const { return nome; }

// Does its work once; later calls keep the name already held. Process 4120 tries
// recupero-4120.QSK, then recupero-4120-1.QSK up to -99, and gets false if none is free.
bool Recupero::Prenota() {
  if (lucchetto) return true;
  if (!QDir().mkpath(cartella)) return false;
  // The process number makes the name; a name whose lock another editor holds, or whose
  // copy waits to be offered back, is passed over.
  const QDir dir(cartella);
  const QString base = Prefisso + QString::number(QCoreApplication::applicationPid());
  for (int n = 0; n < 100; ++n) {
    const QString candidato =
        dir.filePath(base + (n ? QStringLiteral("-%1").arg(n) : QString()) + Estensione);
    if (QFileInfo::exists(candidato)) continue;
    auto lock = std::make_unique<QLockFile>(Lucchetto(candidato));
    // Zero turns off expiry by age, so an editor that runs for hours keeps its lock.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) continue;
    // Set only along with lucchetto, so a non-empty nome means the lock is held.
    nome = candidato;
    lucchetto = std::move(lock);
    return true;
  }
  return false;
}

// Each lock is taken only as a test and released at once, so the list reserves nothing for the
// caller. Newest copies come first.
std::vector<CopiaAbbandonata> Recupero::CopieAbbandonate() const {
  std::vector<CopiaAbbandonata> copie;
  const QDir dir(cartella);
  const QFileInfoList file =
      dir.entryInfoList({Prefisso + QStringLiteral("*") + Estensione}, QDir::Files);
  for (const QFileInfo& info : file) {
    const QString copia = info.absoluteFilePath();
    if (!nome.isEmpty() && QFileInfo(nome).absoluteFilePath() == copia) continue;
    // A lock that its owner still holds cannot be taken; one whose process has ended is
    // stale and is taken over.
    QLockFile lock(Lucchetto(copia));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) continue;
    lock.unlock();
    copie.push_back({copia, info.lastModified()});
  }
  std::sort(copie.begin(), copie.end(), [](const CopiaAbbandonata& a, const CopiaAbbandonata& b) {
    return a.scritta > b.scritta;
  });
  return copie;
}

QString Recupero::FileNome(const QString& file) { return Accanto(file, QStringLiteral(".nome")); }

// False can also mean that the drawing was written but its name was not.
bool Recupero::Scrivi(const Piani& piani, const QString& nomeFile) {
  if (!Prenota() || !ScriviDisegno(piani, nome)) return false;
  const QString laterale = FileNome(nome);
  if (nomeFile.isEmpty()) {
    // A name left by an earlier call would otherwise be attached to this unnamed drawing.
    QFile::remove(laterale);
    return true;
  }
  QSaveFile file(laterale);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QFileInfo(nomeFile).absoluteFilePath().toUtf8());
  return file.commit();
}

// Keeps nome and the lock, so the next Scrivi reuses the same file.
void Recupero::Rimuovi() {
  if (nome.isEmpty()) return;
  QFile::remove(nome);
  QFile::remove(FileNome(nome));
}

QString Recupero::NomeDisegno(const QString& file) {
  QFile laterale(FileNome(file));
  if (!laterale.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(laterale.readAll()).trimmed();
}

// Loads into a separate object, so piani is untouched when loading fails or yields no planes.
bool Recupero::Leggi(const QString& file, Piani& piani) {
  Piani letti;
  if (!letti.Carica(QFile::encodeName(file).toStdString()) || letti.NumeroPiani() == 0)
    return false;
  piani = std::move(letti);
  piani.ImpostaCorrente(0);
  return true;
}

// Unlike Rimuovi, this also deletes the lock file, as it is given any copy's path.
void Recupero::Elimina(const QString& file) {
  QFile::remove(file);
  QFile::remove(FileNome(file));
  QFile::remove(Lucchetto(file));
}
