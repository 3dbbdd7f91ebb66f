// Helpers of the main-window tests: a fresh working directory made current, the working
// log read back, mouse gestures on a widget, and answering a modal window.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace prova {

// A fresh temporary directory that is the current directory while the object lives; the
// editor writes its working files there.
class CartellaDiLavoro {
 public:
  CartellaDiLavoro() : precedente(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
  ~CartellaDiLavoro() { QDir::setCurrent(precedente); }
  CartellaDiLavoro(const CartellaDiLavoro&) = delete;
  CartellaDiLavoro& operator=(const CartellaDiLavoro&) = delete;

  QString Percorso() const { return QDir(dir.path()).canonicalPath(); }
  QString File(const QString& nome) const { return QDir(dir.path()).filePath(nome); }

 private:
  QTemporaryDir dir;
  QString precedente;
};

inline QByteArray LeggiFile(const QString& nome) {
  QFile file(nome);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline void ScriviFile(const QString& nome, const QByteArray& byte) {
  QFile file(nome);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(byte);
}

// The lines of a CR LF text file, without their line ends.
inline QList<QByteArray> Righe(const QByteArray& testo) {
  QList<QByteArray> righe = testo.split('\n');
  if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
  for (QByteArray& r : righe) {
    if (r.endsWith('\r')) r.chop(1);
  }
  return righe;
}

// Press at the first point, move through the others, release at the last.
inline void Trascina(QWidget* w, const QList<QPoint>& punti,
                     Qt::MouseButton pulsante = Qt::LeftButton) {
  if (punti.isEmpty()) return;
  QTest::mousePress(w, pulsante, Qt::NoModifier, punti.first());
  for (qsizetype i = 1; i < punti.size(); ++i) QTest::mouseMove(w, punti[i]);
  QTest::mouseRelease(w, pulsante, Qt::NoModifier, punti.last());
}

// The outline of an axis-parallel square, one point every passo pixels, closed.
inline QList<QPoint> Quadrato(QPoint alto, int lato, int passo = 4) {
  QList<QPoint> punti;
  for (int d = 0; d < lato; d += passo) punti << alto + QPoint(d, 0);
  for (int d = 0; d < lato; d += passo) punti << alto + QPoint(lato, d);
  for (int d = 0; d < lato; d += passo) punti << alto + QPoint(lato - d, lato);
  for (int d = 0; d <= lato; d += passo) punti << alto + QPoint(0, lato - d);
  return punti;
}

// A horizontal run of points.
inline QList<QPoint> Orizzontale(QPoint inizio, int lunghezza, int passo = 4) {
  QList<QPoint> punti;
  for (int d = 0; d <= lunghezza; d += passo) punti << inizio + QPoint(d, 0);
  return punti;
}

// Runs azione on the next modal window as soon as it is shown (azione should close it);
// gives up after five seconds.
inline void QuandoModale(std::function<void(QWidget*)> azione) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  auto tentativi = std::make_shared<int>(500);
  QObject::connect(timer, &QTimer::timeout, [timer, azione, tentativi] {
    QWidget* modale = QApplication::activeModalWidget();
    if (modale || --*tentativi <= 0) {
      timer->stop();
      timer->deleteLater();
      if (modale) azione(modale);
    }
  });
  timer->start();
}

}  // namespace prova
