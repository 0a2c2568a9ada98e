#include "ui/frame/StepKinds.h"

#include <QLatin1String>
#include <memory>
#include <utility>

namespace quorvane::ui {

namespace {

// A step's name as the Edit menu shows it, translated when the step is taken; %1 names the
// round the step began in.
EventHistory::StepMaker named(const char* name) {
    return [name](EventHistory& history, StepFacts facts) {
        return std::make_unique<EventStep>(history, std::move(facts), EventStep::tr(name));
    };
}

using Reach = EventHistory::Reach;

struct Row {
    QLatin1String name;
    const char* stepName;
    Reach reach;
};

// Leaving the Event Setup page applies the setup to the event that goes on unless it restarts
// it; Check the Draw changes nothing, View with Names stores the draw as leaving the page does,
// and Compute Datums scores the round as leaving the Raw Scores page does. A draw seats the
// pairs against their opponents, and a round scored posts the pairs' results and standings.
const Row Rows[] = {
    {QLatin1String("Event"), QT_TRANSLATE_NOOP("quorvane::ui::EventStep", "Change Event Setup"),
     Reach::Event},
    {QLatin1String("PairNames"), QT_TRANSLATE_NOOP("quorvane::ui::EventStep", "Change Pair Names"),
     Reach::Round},
    {QLatin1String("Draw"),
     QT_TRANSLATE_NOOP("quorvane::ui::EventStep", "Edit the Draw for Round %1"),
     Reach::RoundAndPairs},
    {QLatin1String("SetupDraw"),
     QT_TRANSLATE_NOOP("quorvane::ui::EventStep", "Set up the Draw for Round %1"),
     Reach::RoundAndPairs},
    {QLatin1String("RawScores"), QT_TRANSLATE_NOOP("quorvane::ui::EventStep", "Score Round %1"),
     Reach::RoundAndPairs},
    {QLatin1String("RandomScores"),
     QT_TRANSLATE_NOOP("quorvane::ui::EventStep", "Random Scores for Round %1"), Reach::Round},
};

} // namespace

// A change made anywhere else is looked for in the whole event.
EventHistory::StepKind StepKinds::madeBy(const QString& buttonOrPage) {
    for (const Row& row : Rows) {
        if (buttonOrPage == row.name) {
            return {named(row.stepName), row.reach};
        }
    }
    return {named(QT_TRANSLATE_NOOP("quorvane::ui::EventStep", "Change Event")), Reach::Event};
}

EventHistory::StepKind StepKinds::setUpAfresh() {
    return {[](EventHistory& history, StepFacts facts) -> std::unique_ptr<EventStep> {
                const QString name = facts.eventWasStarted ? EventStep::tr("Restart Event")
                                                           : EventStep::tr("Set up Event");
                return std::make_unique<EventStep>(history, std::move(facts), name);
            },
            Reach::Event};
}

QString StepKinds::typingOn(const QString& page) {
    if (page == QLatin1String("RawScores")) {
        return tr("Typing Score");
    }
    if (page == QLatin1String("PairNames")) {
        return tr("Typing Name");
    }
    return tr("Typing Draw Number");
}

} // namespace quorvane::ui
