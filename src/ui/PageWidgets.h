#pragma once

#include <QString>
#include <string>

class QLabel;

namespace quorvane::ui {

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
