#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace quorvane::ui {

// A control's hint says what it does and what it takes. It is the control's tooltip, and the
// window's status bar shows it while the mouse is over the control or the control has the focus.
void setHint(QWidget& control, const QString& hint);

struct NamedHint {
    QString control; // the object name
    QString hint;
};

// Gives each named control under the parent its hint.
void setHints(QWidget& parent, const std::vector<NamedHint>& hints);

// The hint the status bar shows for the widget: its own, else that of the nearest control it is
// part of (a grid's cell editor is part of the grid); empty when none has one.
QString hintFor(const QWidget* widget);

} // namespace quorvane::ui
