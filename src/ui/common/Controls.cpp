#include "ui/common/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvane::ui {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                  const QFont& font) {
    auto* label = new QLabel(parent);
    // Labels show event names, dates and pair names as they were typed or read from a file;
    // a name such as "<b>x</b>" must read as typed, never be rendered.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    label->setFont(font);
    if (place.isEmpty()) {
        label->move(place.topLeft());
        label->adjustSize();
    } else {
        label->setGeometry(place);
    }
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                    const QFont& font, const QLabel* label) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setFont(font);
    edit->setGeometry(place);
    edit->setAccessibleName(label->text());
    return edit;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

} // namespace quorvane::ui
