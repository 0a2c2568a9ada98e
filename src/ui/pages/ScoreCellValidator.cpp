#include "ui/pages/ScoreCellValidator.h"

#include "engine/Rulings.h"

#include <QRegularExpression>

namespace quorvane::ui {

namespace {

// The shapes of the texts the engine reads, as a director types them (no blanks, no more digits
// than any score has), for telling a text being typed towards one from a keystroke that leads
// nowhere; whether a whole text is taken is the engine's own reading.
const QRegularExpression& cellShape() {
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(
            QStringLiteral("(?:NP|(?:A[+-]?|[+-]?\\d{1,5})(?:/(?:A[+-]?|[+-]?\\d{1,5}))?)")),
        QRegularExpression::CaseInsensitiveOption);
    return shape;
}

} // namespace

QValidator::State ScoreCellValidator::validate(QString& input, int&) const {
    if (input.isEmpty()) {
        return Acceptable;
    }
    const auto match = cellShape().match(input, 0, QRegularExpression::PartialPreferCompleteMatch);
    if (!match.hasMatch() && !match.hasPartialMatch()) {
        return Invalid;
    }
    return ParseCell(input.toStdString()) ? Acceptable : Intermediate;
}

} // namespace quorvane::ui
