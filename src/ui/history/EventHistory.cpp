/*
 * Turns changes of the model into undo steps by comparing it with a copy. A step taken brings the
 * copy level with the model, and undo or redo goes through swapIn, which changes both alike; the
 * next comparison therefore finds only what is new.
 */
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
    // QUndoStack accepts a limit only while it is empty, so it is set before any step.
    m_stack->setUndoLimit(StepLimit);
}

EventHistory::~EventHistory() = default;

// The copy follows the current round at every call, so that a step begins in the round the
// director was in when it was taken.
StepFacts EventHistory::takeChange(ModelChange change) {
    // The round before is read from the copy, so this must come before the copy's round is moved
    // on.
    StepFacts facts{std::move(change), m_lastStep->CurrentRound, m_model.CurrentRound,
                    m_lastStep->EventStarted};
    facts.change.copyChanged(m_model, *m_lastStep);
    m_lastStep->CurrentRound = m_model.CurrentRound;
    return facts;
}

namespace {

ChangeReach reachOf(EventHistory::Reach reach, int round) {
    switch (reach) {
    case EventHistory::Reach::Round:
        return {round, false};
    case EventHistory::Reach::RoundAndPairs:
        return {round, true};
    case EventHistory::Reach::Event:
        break;
    }
    return {};
}

} // namespace

void EventHistory::record(const StepKind& kind) {
    // An expected kind is used up here even if no change is found, so it cannot name a later step.
    const StepKind chosen = std::exchange(m_expected, std::nullopt).value_or(kind);
    StepFacts facts = takeChange(ModelChange::between(
        *m_lastStep, m_model, reachOf(chosen.reach, m_lastStep->CurrentRound)));
    if (!facts.change.empty()) {
        // The stack takes ownership and calls the step's redo during push.
        m_stack->push(chosen.make(*this, std::move(facts)).release());
    }
}

void EventHistory::expect(StepKind kind) {
    m_expected = std::move(kind);
}

void EventHistory::recordTyping(const QString& name, TypedCell cell, QString before,
                                QString after) {
    const ChangeReach reach = reachOf(Reach::Round, m_model.CurrentRound);
    // Unlike record, this pushes a step even when the model shows no difference.
    m_stack->push(new TypingStep(*this,
                                 takeChange(ModelChange::between(*m_lastStep, m_model, reach)),
                                 name, std::move(cell), std::move(before), std::move(after)));
}

void EventHistory::startAfresh() {
    m_stack->clear();
    m_expected.reset();
    *m_lastStep = m_model;
}

void EventHistory::swapIn(ModelChange& change, int round) {
    // The swap leaves the replaced values in the change, ready for the opposite direction.
    change.swapWith(m_model);
    change.copyChanged(m_model, *m_lastStep);
    m_model.CurrentRound = round;
    m_lastStep->CurrentRound = round;
}

} // namespace quorvane::ui
