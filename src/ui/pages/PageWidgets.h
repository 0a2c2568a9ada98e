#pragma once

#include "engine/VPScales.h"

#include <QString>
#include <optional>
#include <string>

class QLabel;

namespace quorvane::ui {

// Titles and event labels grow to fit the text they are given, from their left edge.
void setFittedText(QLabel* label, const QString& text);

// A label beside a grid shows as much of its text as the room right of it holds, so that it
// neither reaches past the page nor moves over the grid: a text too long ends in an ellipsis,
// and the label's tooltip and accessible name keep it whole.
void setTextWithin(QLabel* label, const QString& whole, int room);

// How every page shows an integer: plain decimal with a leading minus sign when negative.
QString number(int value);
// How every page shows VPs: whole, or with two decimals on a scale that has them.
QString number(VP vps, VPScale scale);

// How every page reads a number typed into an edit or a cell: no value when the text is not an
// integer, which each page reports in its own words.
std::optional<int> numberFrom(const QString& typed);

// How the Draw and Raw Scores pages show a seat: the pair's number, or "bye" for pair 0, the
// bye, which the director meets as the bye rather than as a pair.
QString pairNumberText(int pair);
// How the Draw page reads a typed seat: a pair number, with "bye" (as shown, in any case) and
// 0 both the bye.
std::optional<int> pairNumberFrom(const QString& typed);
// The word "bye" as the pages show it.
QString byeText();

// The event's texts are UTF-8 in the model.
inline QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace quorvane::ui
