#pragma once

#include "engine/ModelChange.h"

#include <QCoreApplication>
#include <QUndoCommand>

namespace quorvane::ui {

class EventHistory;

// What the history found when it took a step: the change, the current round before it and
// after it, and whether the event had been set up before.
struct StepFacts {
    ModelChange change;
    int roundBefore = 0;
    int roundAfter = 0;
    bool eventWasStarted = false;
};

// One step of the event's history: a change already made to the model, taken back by undo and
// made again by redo. Taken back, the current round is the one the step began in; made again,
// the one it ended in, so the event is as it was before or after the step in every respect.
// Most kinds of step differ only in their names (see StepKinds); one that shows itself
// otherwise derives from this class.
class EventStep : public QUndoCommand {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ui::EventStep)

public:
    // A name with %1 in it names the round the step began in there.
    EventStep(EventHistory& history, StepFacts facts, const QString& name);

    void undo() override;
    // The first call, as the step is pushed, finds the change made already.
    void redo() override;

protected:
    EventHistory& history() const { return m_history; }

private:
    // Shows the event as the step leaves it; the window refills the page shown.
    virtual void show(bool undone);

    EventHistory& m_history;
    ModelChange m_change;
    int m_roundBefore;
    int m_roundAfter;
    bool m_madeAlready = true;
};

} // namespace quorvane::ui
