#pragma once

#include <QValidator>

namespace quorvane::ui {

// What a Raw Scores cell takes as it is typed: North-South's score as a whole number, with a
// minus sign for East-West's, or nothing (no score yet). Anything else is refused at the key
// that would make it; a sign alone is let stand while the digits follow.
class ScoreValidator : public QValidator {
    Q_OBJECT

public:
    // More digits than any deal's score has, so that an adjusted score still fits.
    static constexpr int MostDigits = 5;

    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};

} // namespace quorvane::ui
