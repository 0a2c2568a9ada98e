#include "ui/PageWidgets.h"

#include "ui/StringGrid.h"

#include <QLabel>

namespace quorvane::ui {

StringGrid* makeGrid(QWidget* page, const QString& name, const QRect& place, const QFont& font,
                     const QString& caption) {
    auto* grid = new StringGrid(page);
    grid->setObjectName(name);
    grid->setAccessibleName(caption);
    grid->setGeometry(place);
    grid->setFont(font);
    return grid;
}

void setFittedText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

} // namespace quorvane::ui
