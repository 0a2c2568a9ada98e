#pragma once

#include "ui/history/EventStep.h"
#include "ui/history/StepHost.h"

namespace quorvane::ui {

// A cell typed on a page, a step as soon as the cell is left. The page has already put what the
// event holds of the cell into the model (a score, a name), which the step's change keeps; a
// draw number waits in the grid for the draw's check, so its step changes the grid alone.
class TypingStep final : public EventStep {
public:
    TypingStep(EventHistory& history, StepFacts facts, const QString& name, TypedCell cell,
               QString before, QString after);

private:
    void show(bool undone) override;

    TypedCell m_cell;
    QString m_before;
    QString m_after;
};

} // namespace quorvane::ui
