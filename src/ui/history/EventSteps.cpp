#include "ui/history/EventSteps.h"

namespace quorvane::ui {

SetUpEventStep::SetUpEventStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), tr("Set up Event")) {}

RestartEventStep::RestartEventStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), tr("Restart Event")) {}

ChangeEventSetupStep::ChangeEventSetupStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), tr("Change Event Setup")) {}

ChangePairNamesStep::ChangePairNamesStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), tr("Change Pair Names")) {}

SetUpDrawStep::SetUpDrawStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), tr("Set up the Draw for Round %1")) {}

EditDrawStep::EditDrawStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), tr("Edit the Draw for Round %1")) {}

RandomScoresStep::RandomScoresStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), tr("Random Scores for Round %1")) {}

ScoreRoundStep::ScoreRoundStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), tr("Score Round %1")) {}

ChangeEventStep::ChangeEventStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), tr("Change Event")) {}

} // namespace quorvane::ui
