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

struct Maker {
    QLatin1String name;
    EventHistory::StepMaker (*make)();
};

// Leaving the Event Setup page applies the setup to the event that goes on unless it restarts
// it; Check the Draw changes nothing, View with Names stores the draw as leaving the page does,
// and Compute Datums scores the round as leaving the Raw Scores page does.
const Maker Makers[] = {
    {QLatin1String("Event"), kind<ChangeEventSetupStep>},
    {QLatin1String("PairNames"), kind<ChangePairNamesStep>},
    {QLatin1String("Draw"), kind<EditDrawStep>},
    {QLatin1String("SetupDraw"), kind<SetUpDrawStep>},
    {QLatin1String("RawScores"), kind<ScoreRoundStep>},
    {QLatin1String("RandomScores"), kind<RandomScoresStep>},
};

} // namespace

EventHistory::StepMaker StepKinds::madeBy(const QString& buttonOrPage) {
    for (const Maker& maker : Makers) {
        if (buttonOrPage == maker.name) {
            return maker.make();
        }
    }
    return kind<ChangeEventStep>();
}

EventHistory::StepMaker StepKinds::setUpAfresh() {
    return [](EventHistory& history, StepFacts facts) -> std::unique_ptr<EventStep> {
        if (facts.eventWasStarted) {
            return std::make_unique<RestartEventStep>(history, std::move(facts));
        }
        return std::make_unique<SetUpEventStep>(history, std::move(facts));
    };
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
