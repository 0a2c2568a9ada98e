#pragma once

#include <QString>

namespace quorvane::ui {

// A cell typed on a page: the page's caption, the round it showed, the cell's place, and
// whether the page stored it in the model as it was typed.
struct TypedCell {
    QString page;
    int round = 0;
    int col = 0;
    int row = 0;
    bool stored = false;
};

// What a step taken back or made again asks of the window, once the model holds the event as
// the step leaves it and the current round is the step's.
class StepHost {
public:
    // The page shown shows the event as it now is.
    virtual void showStepped() = 0;
    // The typed cell holds the text again where its page shows it; the page shown shows the
    // event as it now is.
    virtual void showTyped(const TypedCell& cell, const QString& text) = 0;

protected:
    ~StepHost() = default;
};

} // namespace quorvane::ui
