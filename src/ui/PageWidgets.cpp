#include "ui/PageWidgets.h"

#include <QLabel>

namespace quorvane::ui {

void setFittedText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

} // namespace quorvane::ui
