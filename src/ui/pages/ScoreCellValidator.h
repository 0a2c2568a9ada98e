#pragma once

#include <QValidator>

namespace quorvane::ui {

// What a Raw Scores cell takes as it is typed: a score, or one of the director's rulings (NP,
// A+, A, A-, or a split of two such codes, two IMP figures or two scores around a "/"), letters
// in either case; an empty cell is a score still to come. A text on its way to one of those is
// let through while it is typed, and is refused if it is left so; any other keystroke is
// refused at once.
class ScoreCellValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};

} // namespace quorvane::ui
