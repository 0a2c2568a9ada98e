#include "ui/history/EventHistory.h"

#include "engine/Model.h"
#include "ui/history/TypingStep.h"

#include <QUndoStack>
#include <utility>

namespace quorvane::ui {

EventHistory::EventHistory(EventModel& model, StepHost& host, QObject* parent)
    : QObject(parent), m_model(model), m_host(host),
      m_lastStep(std::make_unique<EventModel>(model)), m_stack(new QUndoStack(this)) {
    m_stack->setObjectName(QStringLiteral("EventHistory"));
    m_stack->setUndoLimit(StepLimit);
}

EventHistory::~EventHistory() = default;

// The copy follows the current round at every call, so that a step begins in the round the
// director was in when it was taken.
StepFacts EventHistory::takeChange(ModelChange change) {
    StepFacts facts{std::move(change), m_lastStep->CurrentRound, m_model.CurrentRound,
                    m_lastStep->EventStarted};
    facts.change.copyChanged(m_model, *m_lastStep);
    m_lastStep->CurrentRound = m_model.CurrentRound;
    return facts;
}

void EventHistory::record(const StepMaker& make) {
    const StepMaker maker = m_expected ? std::exchange(m_expected, {}) : make;
    StepFacts facts = takeChange(ModelChange::between(*m_lastStep, m_model));
    if (!facts.change.empty()) {
        m_stack->push(maker(*this, std::move(facts)).release());
    }
}

void EventHistory::expect(StepMaker make) {
    m_expected = std::move(make);
}

void EventHistory::recordTyping(const QString& name, TypedCell cell, QString before,
                                QString after) {
    const int round = m_model.CurrentRound;
    m_stack->push(new TypingStep(*this,
                                 takeChange(ModelChange::withinRound(*m_lastStep, m_model, round)),
                                 name, std::move(cell), std::move(before), std::move(after)));
}

void EventHistory::startAfresh() {
    m_stack->clear();
    m_expected = {};
    *m_lastStep = m_model;
}

void EventHistory::swapIn(ModelChange& change, int round) {
    change.swapWith(m_model);
    change.copyChanged(m_model, *m_lastStep);
    m_model.CurrentRound = round;
    m_lastStep->CurrentRound = round;
}

} // namespace quorvane::ui
