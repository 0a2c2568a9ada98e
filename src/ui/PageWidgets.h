#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <string>

class QLabel;
class QWidget;

namespace quorvane::ui {

class StringGrid;

// A page's grid at its place, named for tests and automation to find it. Its accessible name
// is the page's caption, so a screen reader or an automation tool finds "the Raw Scores grid"
// by role and name.
StringGrid* makeGrid(QWidget* page, const QString& name, const QRect& place, const QFont& font,
                     const QString& caption);

// Titles and event labels grow to fit the text they are given, from their left edge.
void setFittedText(QLabel* label, const QString& text);

// How every page shows an integer: plain decimal with a leading minus sign when negative.
inline QString number(int value) {
    return QString::number(value);
}

// The event's texts are UTF-8 in the model.
inline QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace quorvane::ui
