#include "ui/frame/StatusHints.h"

#include "ui/common/Hints.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace quorvane::ui {

StatusHints::StatusHints(QMainWindow& window) : QObject(&window), m_window(window) {
    m_window.statusBar();
    m_window.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusMoved(now); });
}

QString StatusHints::focusHint() const {
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr && focused->window() == &m_window ? hintFor(focused) : QString();
}

// A message of the window's own stays until a hint takes its place; a control without a hint
// only takes away the hint of the control before it.
void StatusHints::focusMoved(QWidget* now) {
    if (now == nullptr || now->window() != &m_window) {
        return;
    }
    const QString hint = hintFor(now);
    if (!hint.isEmpty()) {
        m_window.statusBar()->showMessage(hint);
    } else if (m_window.statusBar()->currentMessage() == m_shown) {
        m_window.statusBar()->clearMessage();
    }
    m_shown = hint;
}

// The mouse leaving a control with a hint sends an empty status tip; the focus hint comes back.
bool StatusHints::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::StatusTip &&
        static_cast<QStatusTipEvent*>(event)->tip().isEmpty()) {
        const QString hint = focusHint();
        if (!hint.isEmpty()) {
            m_window.statusBar()->showMessage(hint);
            m_shown = hint;
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorvane::ui
