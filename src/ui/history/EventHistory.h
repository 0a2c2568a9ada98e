#pragma once

#include "ui/history/EventStep.h"
#include "ui/history/StepHost.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QUndoStack;

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

// The steps of the event open in the window, for Edit, Undo and Redo. A step is found by what
// it changed: the history keeps a copy of the model as the last step left it, and a step taken
// is the difference between the two, which the copy then takes on. The copy is the one whole
// model the history holds; each step keeps only what it changed.
class EventHistory : public QObject {
    Q_OBJECT

public:
    // At the largest event a round scored in its turn keeps about half a megabyte, and 100 of
    // them some 46 MB; rescoring early rounds of an event played through keeps more (100 such
    // steps some 83 MB), and a restart keeps its rounds' scores (some 14 MB at 100 rounds), so
    // the oldest steps go past 100, as many as spreadsheets keep.
    static constexpr int StepLimit = 100;

    using StepMaker = std::function<std::unique_ptr<EventStep>(EventHistory&, StepFacts)>;
    // Where a kind of step changes the model, so that only there is its change looked for: the
    // round it began in, that round and the pairs' results, or anywhere in the event. The
    // settings and names are looked at always.
    enum class Reach { Round, RoundAndPairs, Event };
    struct StepKind {
        StepMaker make;
        Reach reach;
    };

    EventHistory(EventModel& model, StepHost& host, QObject* parent = nullptr);
    ~EventHistory() override;

    QUndoStack& stack() const { return *m_stack; }
    StepHost& host() const { return m_host; }

    // What changed in the model since the last step, if anything, becomes a step of that kind,
    // or of the kind expected, when one is.
    void record(const StepKind& kind);
    // The next step recorded is of this kind, whatever records it: a page that knows what it
    // has just done says so.
    void expect(StepKind kind);
    // The cell was typed on its page, which has put into the current round or the names what
    // the event holds of it.
    void recordTyping(const QString& name, TypedCell cell, QString before, QString after);

    // A new event is in the model (opened or restored): no step before it can be taken back.
    void startAfresh();

    // For the steps: puts the change's values into the model and the copy, the current round
    // the one given.
    void swapIn(ModelChange& change, int round);

private:
    StepFacts takeChange(ModelChange change);

    EventModel& m_model;
    StepHost& m_host;
    std::unique_ptr<EventModel> m_lastStep; // the model as the last step left it
    std::optional<StepKind> m_expected;
    QUndoStack* m_stack;
};

} // namespace quorvane::ui
