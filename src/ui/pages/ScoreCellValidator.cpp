#include "ui/pages/ScoreCellValidator.h"

#include "engine/Rulings.h"

#include <QRegularExpression>

namespace quorvane::ui {

namespace {

// The shapes of the texts the engine reads, for telling a text being typed towards one from a
// keystroke that leads nowhere; whether a whole text is taken is the engine's own reading.
const QRegularExpression& cellShape() {
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(
            QStringLiteral("[ \\t]*(?:NP|(?:A[+-]?|[+-]?\\d{1,6})"
                           "(?:[ \\t]*/[ \\t]*(?:A[+-]?|[+-]?\\d{1,6}))?)[ \\t]*")),
        QRegularExpression::CaseInsensitiveOption);
    return shape;
}

} // namespace

QValidator::State ScoreCellValidator::validate(QString& input, int&) const {
    if (input.isEmpty() || ParseCell(input.toStdString())) {
        return Acceptable;
    }
    const auto match = cellShape().match(input, 0, QRegularExpression::PartialPreferCompleteMatch);
    return match.hasMatch() || match.hasPartialMatch() ? Intermediate : Invalid;
}

} // namespace quorvane::ui
