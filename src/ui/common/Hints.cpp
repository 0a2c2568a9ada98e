/*
 * Stores a hint on its widget as both tooltip and status tip, and finds it again by climbing from
 * a widget through its parents.
 */
#include "ui/common/Hints.h"

#include <QWidget>

namespace quorvane::ui {

void setHint(QWidget& control, const QString& hint) {
    control.setToolTip(hint);
    control.setStatusTip(hint);
}

void setHints(QWidget& parent, const std::vector<NamedHint>& hints) {
    for (const NamedHint& named : hints) {
        if (auto* control = parent.findChild<QWidget*>(named.control)) {
            setHint(*control, named.hint);
        }
    }
}

QString hintFor(const QWidget* widget) {
    // The climb stops below the window, whose own status tip is not returned.
    for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        if (!widget->statusTip().isEmpty()) {
            return widget->statusTip();
        }
    }
    return {};
}

} // namespace quorvane::ui
