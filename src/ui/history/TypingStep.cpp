/*
 * Keeps one typed cell with its texts before and after the typing, and hands the window's host
 * whichever text fits the direction of the step.
 */
#include "ui/history/TypingStep.h"

#include "ui/history/EventHistory.h"

namespace quorvane::ui {

TypingStep::TypingStep(EventHistory& history, StepFacts facts, const QString& name, TypedCell cell,
                       QString before, QString after)
    : EventStep(history, std::move(facts), name), m_cell(std::move(cell)),
      m_before(std::move(before)), m_after(std::move(after)) {}

void TypingStep::show(bool undone) {
    history().host().showTyped(m_cell, undone ? m_before : m_after);
}

} // namespace quorvane::ui
