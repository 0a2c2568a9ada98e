#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quorvane::ui {

// The pages' controls are laid out at fixed places, each named as the window's documentation
// names it, so tests and accessibility tools find it by that name.

// A label of the given size, showing its text as plain text; an empty size lets the label take
// the size of its text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                  const QFont& font);

// A one-line edit, whose accessible name is the text of the label that explains it.
QLineEdit* makeEdit(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                    const QFont& font, const QLabel* label);

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place);

} // namespace quorvane::ui
