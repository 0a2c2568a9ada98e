#include "ui/PageWidgets.h"

#include "ui/StringGrid.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane::ui {

QLabel* addLabel(QWidget* page, const QString& name, const QRect& geometry, const QFont& font) {
    auto* label = new QLabel(page);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    return label;
}

QPushButton* addButton(QWidget* page, const QString& name, const QString& caption,
                       const QRect& geometry) {
    auto* button = new QPushButton(caption, page);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

StringGrid* addGrid(QWidget* page, const QString& name, const QRect& geometry, const QFont& font,
                    const QString& caption) {
    auto* grid = new StringGrid(page);
    grid->setObjectName(name);
    grid->setAccessibleName(caption);
    grid->setGeometry(geometry);
    grid->setFont(font);
    return grid;
}

void setFittedText(QLabel* label, const QString& text) {
    label->setText(text);
    label->resize(label->sizeHint());
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace quorvane::ui
