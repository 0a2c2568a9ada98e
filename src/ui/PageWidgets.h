#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace quorvane::ui {

class StringGrid;

// The pages are laid out at fixed pixel positions, as the director has always seen them; these
// make one control of a page at its place, named for tests and automation to find it.

QLabel* addLabel(QWidget* page, const QString& name, const QRect& geometry, const QFont& font);

// A button in the page's own font; the caller connects its click.
QPushButton* addButton(QWidget* page, const QString& name, const QString& caption,
                       const QRect& geometry);

// A page's grid; its accessible name is the page's caption, so a screen reader or an automation
// tool finds "the Raw Scores grid" by role and name.
StringGrid* addGrid(QWidget* page, const QString& name, const QRect& geometry, const QFont& font,
                    const QString& caption);

// Titles and event labels grow to fit the text they are given, from their left edge.
void setFittedText(QLabel* label, const QString& text);

// How every page shows an integer: plain decimal with a leading minus sign when negative.
inline QString number(int value) {
    return QString::number(value);
}

// The event's texts are UTF-8 in the model.
QString text(const std::string& s);

} // namespace quorvane::ui
