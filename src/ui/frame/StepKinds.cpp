#include "ui/frame/StepKinds.h"

#include "ui/history/EventSteps.h"

#include <QLatin1String>
#include <utility>

namespace quorvane::ui {

namespace {

template <typename Step> EventHistory::StepMaker kind() {
    return [](EventHistory& history, StepFacts facts) {
        return std::make_unique<Step>(history, std::move(facts));
    };
}

using Reach = EventHistory::Reach;

struct Row {
    QLatin1String name;
    EventHistory::StepMaker (*make)();
    Reach reach;
};

// Leaving the Event Setup page applies the setup to the event that goes on unless it restarts
// it; Check the Draw changes nothing, View with Names stores the draw as leaving the page does,
// and Compute Datums scores the round as leaving the Raw Scores page does. A draw seats the
// pairs against their opponents, and a round scored posts the pairs' results and standings.
const Row Rows[] = {
    {QLatin1String("Event"), kind<ChangeEventSetupStep>, Reach::Event},
    {QLatin1String("PairNames"), kind<ChangePairNamesStep>, Reach::Round},
    {QLatin1String("Draw"), kind<EditDrawStep>, Reach::RoundAndPairs},
    {QLatin1String("SetupDraw"), kind<SetUpDrawStep>, Reach::RoundAndPairs},
    {QLatin1String("RawScores"), kind<ScoreRoundStep>, Reach::RoundAndPairs},
    {QLatin1String("RandomScores"), kind<RandomScoresStep>, Reach::Round},
};

} // namespace

// A change made anywhere else is looked for in the whole event.
EventHistory::StepKind StepKinds::madeBy(const QString& buttonOrPage) {
    for (const Row& row : Rows) {
        if (buttonOrPage == row.name) {
            return {row.make(), row.reach};
        }
    }
    return {kind<ChangeEventStep>(), Reach::Event};
}

EventHistory::StepKind StepKinds::setUpAfresh() {
    return {[](EventHistory& history, StepFacts facts) -> std::unique_ptr<EventStep> {
                if (facts.eventWasStarted) {
                    return std::make_unique<RestartEventStep>(history, std::move(facts));
                }
                return std::make_unique<SetUpEventStep>(history, std::move(facts));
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
