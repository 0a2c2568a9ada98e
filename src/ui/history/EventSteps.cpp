/*
 * Gives each kind of step its menu name and hands the facts on to EventStep, which does all the
 * undoing and redoing. The names are translated through EventStep::tr, so they share that class's
 * translation context.
 */
#include "ui/history/EventSteps.h"

#include <utility>

namespace quorvane::ui {

SetUpEventStep::SetUpEventStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), EventStep::tr("Set up Event")) {}

RestartEventStep::RestartEventStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), EventStep::tr("Restart Event")) {}

ChangeEventSetupStep::ChangeEventSetupStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), EventStep::tr("Change Event Setup")) {}

ChangePairNamesStep::ChangePairNamesStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), EventStep::tr("Change Pair Names")) {}

// The %1 is passed on unfilled; the base constructor puts in the round the step began in.
SetUpDrawStep::SetUpDrawStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), EventStep::tr("Set up the Draw for Round %1")) {}

EditDrawStep::EditDrawStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), EventStep::tr("Edit the Draw for Round %1")) {}

RandomScoresStep::RandomScoresStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), EventStep::tr("Random Scores for Round %1")) {}

// If scoring moves the event from round 4 to 5, the name still says round 4.
ScoreRoundStep::ScoreRoundStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), EventStep::tr("Score Round %1")) {}

ChangeEventStep::ChangeEventStep(EventHistory& history, StepFacts facts)
    : EventStep(history, std::move(facts), EventStep::tr("Change Event")) {}

} // namespace quorvane::ui
