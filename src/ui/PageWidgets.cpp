/*
 * Converts typed text to an optional integer and resizes labels to the text they are given.
 */
#include "ui/PageWidgets.h"

#include "engine/IntConv.h"

#include <QLabel>

namespace quorvane::ui {

std::optional<int> numberFrom(const QString& typed) {
    return StrToInt(typed.toStdString());
}

void setFittedText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

} // namespace quorvane::ui
