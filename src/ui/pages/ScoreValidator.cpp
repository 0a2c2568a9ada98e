/*
 * Judges the whole text of a score cell: one leading sign is set aside, and the rest may be at
 * most MostDigits digits from 0 to 9.
 */
#include "ui/pages/ScoreValidator.h"

namespace quorvane::ui {

namespace {

bool isSign(QChar c) {
    return c == u'-' || c == u'+';
}

// True for an empty text, so a lone sign gets as far as validate's last test.
bool allDigits(QStringView text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

} // namespace

QValidator::State ScoreValidator::validate(QString& input, int&) const {
    const QStringView digits = !input.isEmpty() && isSign(input.front())
                                   ? QStringView(input).sliced(1)
                                   : QStringView(input);
    if (digits.size() > MostDigits || !allDigits(digits)) {
        return Invalid;
    }
    // "-" is Intermediate; "" and "-50" are Acceptable.
    return digits.isEmpty() && !input.isEmpty() ? Intermediate : Acceptable;
}

} // namespace quorvane::ui
