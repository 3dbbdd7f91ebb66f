// The dialogs' way to the manual.
#include "dialogs/Aiuto.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QWidget>
#include <utility>

namespace aiuto {

namespace {
// Routes help requests to one process-wide handler: ImpostaMostraAiuto stores it, and the F1
// action or button wired by CollegaAiuto reaches it through ChiediAiuto.
std::function<void(int)>& Mostra() {
  static std::function<void(int)> mostra;
  return mostra;
}
}  // namespace

void ImpostaMostraAiuto(std::function<void(int)> mostra) { Mostra() = std::move(mostra); }

void ChiediAiuto(int contesto) {
  // Without a handler the request is dropped; calling an empty std::function would throw.
  if (Mostra()) Mostra()(contesto);
}

void CollegaAiuto(QWidget* finestra, QAbstractButton* bottone, std::function<int()> contesto) {
  auto* f1 = new QAction(finestra);
  f1->setObjectName(QStringLiteral("AiutoF1"));
  f1->setShortcut(QKeySequence(Qt::Key_F1));
  f1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  finestra->addAction(f1);
  // contesto is called at each trigger, so the number can follow the window's current state.
  QObject::connect(f1, &QAction::triggered, finestra, [contesto] { ChiediAiuto(contesto()); });
  if (bottone)
    QObject::connect(bottone, &QAbstractButton::clicked, finestra,
                     [contesto] { ChiediAiuto(contesto()); });
}

}  // namespace aiuto
