/*
 * Undo and redo make the same swap through the history and differ in the round they set.
 */
#include "ui/history/EventStep.h"

#include "ui/history/EventHistory.h"
#include "ui/history/StepHost.h"

namespace quorvane::ui {

EventStep::EventStep(EventHistory& history, StepFacts facts, const QString& name)
    : m_history(history), m_change(std::move(facts.change)), m_roundBefore(facts.roundBefore),
      m_roundAfter(facts.roundAfter) {
    // With round 3, "Score Round %1" becomes "Score Round 3"; arg is skipped where there is no %1
    // to fill.
    setText(name.contains(QLatin1String("%1")) ? name.arg(m_roundBefore) : name);
}

void EventStep::undo() {
    m_history.swapIn(m_change, m_roundBefore);
    show(true);
}

void EventStep::redo() {
    if (m_madeAlready) {
        m_madeAlready = false;
        return;
    }
    m_history.swapIn(m_change, m_roundAfter);
    show(false);
}

void EventStep::show(bool) {
    m_history.host().showStepped();
}

} // namespace quorvane::ui
