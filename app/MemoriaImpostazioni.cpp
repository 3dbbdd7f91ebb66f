// The editor's remembered settings over QSettings.
#include "app/MemoriaImpostazioni.h"

#include <QColor>
#include <QVariant>

namespace {

// Each setting is kept in a QSettings INI store under a fixed key, and a reader has to spell that
// key exactly as its writer did. Writers change the store in memory, and the explicit flush also
// reports whether the file could be written. Since an INI file can be edited by hand, the
// recognition, pen, antialiasing and position readers check what they find and treat a bad entry
// as absent, so that the caller's or the pen's own default stays in force.
const QString Organizzazione = QStringLiteral("Quila");
const QString Programma = QStringLiteral("Quila Sketch Editor");

// A remembered fraction between 0 and 1; none for anything else.
std::optional<double> Frazione(const QSettings& archivio, const QString& chiave) {
  // Separates a missing key from a stored 0, which is a valid fraction.
  if (!archivio.contains(chiave)) return std::nullopt;
  bool ok = false;
  const double v = archivio.value(chiave).toDouble(&ok);
  // Written as a negated range so that NaN is refused too: it fails both comparisons, whereas
  // testing v < 0 || v > 1 would let it through. 0 and 1 themselves are accepted.
  if (!ok || !(v >= 0.0 && v <= 1.0)) return std::nullopt;
  return v;
}

// Compares the text instead of using QVariant::toBool, which takes nearly any non-empty text as
// true. " TRUE " and "1" give true, "0" gives false, and "yes" gives none.
std::optional<bool> Interruttore(const QSettings& archivio, const QString& chiave) {
  if (!archivio.contains(chiave)) return std::nullopt;
  const QString testo = archivio.value(chiave).toString().trimmed().toLower();
  if (testo == QLatin1String("true") || testo == QLatin1String("1")) return true;
  if (testo == QLatin1String("false") || testo == QLatin1String("0")) return false;
  return std::nullopt;
}

}  // namespace

MemoriaImpostazioni::MemoriaImpostazioni(const QString& file)
    : archivio(file.isEmpty()
                   ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                 Organizzazione, Programma)
                   : std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

void MemoriaImpostazioni::Azzera() { archivio->clear(); }

bool MemoriaImpostazioni::Sincronizza() {
  archivio->sync();
  // The status is meaningful only after sync, because setValue by itself does not wait for the
  // file.
  return archivio->status() == QSettings::NoError;
}

void MemoriaImpostazioni::ScriviRiconoscimento(const Impostazioni& i) {
  archivio->beginGroup(QStringLiteral("riconoscimento"));
  archivio->setValue(QStringLiteral("FiltroAttivo"), i.FiltroAttivo);
  archivio->setValue(QStringLiteral("PrecisioneFiltro"), i.PrecisioneFiltro);
  archivio->setValue(QStringLiteral("DistanzaRicerca"), i.DistanzaRicerca);
  archivio->setValue(QStringLiteral("PrecisioneAngoli"), i.PrecisioneAngoli);
  archivio->setValue(QStringLiteral("AssestamentoPoligoni"), i.AssestamentoPoligoni);
  archivio->setValue(QStringLiteral("VelocitaLinee"), i.VelocitaLinee);
  archivio->setValue(QStringLiteral("VelocitaCurve"), i.VelocitaCurve);
  archivio->setValue(QStringLiteral("PerfezionamentoLinee"), i.PerfezionamentoLinee);
  // Closes the group opened above; left open, later keys such as "lingua" would land under
  // "riconoscimento/".
  archivio->endGroup();
}

void MemoriaImpostazioni::LeggiRiconoscimento(Impostazioni& i) const {
  const QString g = QStringLiteral("riconoscimento/");
  // The test is on whether a value was found, not on the value, so a remembered 0 (or false, in
  // the switch below) still replaces the caller's.
  const auto frazione = [&](const char* chiave, double& v) {
    if (auto letto = Frazione(*archivio, g + QLatin1String(chiave))) v = *letto;
  };
  const auto interruttore = [&](const char* chiave, bool& v) {
    if (auto letto = Interruttore(*archivio, g + QLatin1String(chiave))) v = *letto;
  };
  interruttore("FiltroAttivo", i.FiltroAttivo);
  frazione("PrecisioneFiltro", i.PrecisioneFiltro);
  frazione("DistanzaRicerca", i.DistanzaRicerca);
  frazione("PrecisioneAngoli", i.PrecisioneAngoli);
  interruttore("AssestamentoPoligoni", i.AssestamentoPoligoni);
  frazione("VelocitaLinee", i.VelocitaLinee);
  frazione("VelocitaCurve", i.VelocitaCurve);
  frazione("PerfezionamentoLinee", i.PerfezionamentoLinee);
}

void MemoriaImpostazioni::ScriviPenna(const Penna& penna) {
  archivio->beginGroup(QStringLiteral("penna"));
  // Stored as "#rrggbb" text: 255, 128, 0 becomes "#ff8000".
  archivio->setValue(QStringLiteral("colore"),
                     QColor(penna.colore.r, penna.colore.g, penna.colore.b).name());
  archivio->setValue(QStringLiteral("larghezza"), penna.larghezza);
  // The line type by the name the drawing files give it.
  const std::string_view stile = NomeStile(penna.stile);
  // The length is passed because a string_view need not end in a null character.
  archivio->setValue(QStringLiteral("stile"),
                     QString::fromUtf8(stile.data(), static_cast<qsizetype>(stile.size())));
  archivio->endGroup();
}

std::optional<Penna> MemoriaImpostazioni::LeggiPenna() const {
  archivio->beginGroup(QStringLiteral("penna"));
  const QVariant colore = archivio->value(QStringLiteral("colore"));
  const QVariant larghezza = archivio->value(QStringLiteral("larghezza"));
  const QString stile = archivio->value(QStringLiteral("stile")).toString();
  // The group is closed before the early returns below, so none of them leaves the shared store
  // inside "penna".
  archivio->endGroup();
  // The colour decides whether a pen is remembered at all: without a valid one, width and style
  // are dropped too.
  if (!colore.isValid()) return std::nullopt;
  const QColor c = QColor::fromString(colore.toString());
  if (!c.isValid()) return std::nullopt;
  Penna penna;
  penna.colore = Colore{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                        static_cast<std::uint8_t>(c.blue())};
  bool ok = false;
  const int l = larghezza.toInt(&ok);
  // A width outside 1 to 64, such as 0 or 65, or one that is not a number keeps Penna's default,
  // and the rest of the pen is still used.
  if (ok && l >= 1 && l <= 64) penna.larghezza = l;
  if (const auto letto = StileDaNome(stile.toStdString())) penna.stile = *letto;
  return penna;
}

void MemoriaImpostazioni::ScriviAntialiasing(bool attivo) {
  archivio->setValue(QStringLiteral("vista/antialiasing"), attivo);
}

std::optional<bool> MemoriaImpostazioni::LeggiAntialiasing() const {
  return Interruttore(*archivio, QStringLiteral("vista/antialiasing"));
}

void MemoriaImpostazioni::ScriviLingua(const QString& lingua) {
  archivio->setValue(QStringLiteral("lingua"), lingua);
}

std::optional<QString> MemoriaImpostazioni::LeggiLingua() const {
  if (!archivio->contains(QStringLiteral("lingua"))) return std::nullopt;
  // The text is returned as stored, so a caller must be ready for a code it does not know.
  return archivio->value(QStringLiteral("lingua")).toString();
}

void MemoriaImpostazioni::ScriviFinestra(const QByteArray& geometria, const QByteArray& stato) {
  archivio->setValue(QStringLiteral("finestra/geometria"), geometria);
  archivio->setValue(QStringLiteral("finestra/stato"), stato);
}

// An absent entry gives an empty array, not an error; the same holds for the state below.
QByteArray MemoriaImpostazioni::LeggiGeometria() const {
  return archivio->value(QStringLiteral("finestra/geometria")).toByteArray();
}

QByteArray MemoriaImpostazioni::LeggiStato() const {
  return archivio->value(QStringLiteral("finestra/stato")).toByteArray();
}

void MemoriaImpostazioni::ScriviPosizione(const QString& finestra, QPoint posizione) {
  archivio->setValue(QStringLiteral("posizioni/") + finestra, posizione);
}

std::optional<QPoint> MemoriaImpostazioni::LeggiPosizione(const QString& finestra) const {
  const QVariant v = archivio->value(QStringLiteral("posizioni/") + finestra);
  // Plain text under this key is valid but not a point; toPoint would turn it into (0, 0) and send
  // the window to the corner.
  if (!v.isValid() || !v.canConvert<QPoint>()) return std::nullopt;
  return v.toPoint();
}

void MemoriaImpostazioni::ScriviRecenti(const QStringList& file) {
  archivio->setValue(QStringLiteral("file/recenti"), file);
}

QStringList MemoriaImpostazioni::LeggiRecenti() const {
  // An INI file gives a one-entry list back as a plain string, which toStringList turns into a
  // list of one again.
  return archivio->value(QStringLiteral("file/recenti")).toStringList();
}
