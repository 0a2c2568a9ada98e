#pragma once

#include "ui/history/EventStep.h"

namespace quorvane::ui {

// The kinds of step the director can take back, each named as the Edit menu shows it. A new
// kind is a class here and the place in the window that names it.

class SetUpEventStep final : public EventStep {
public:
    SetUpEventStep(EventHistory& history, StepFacts facts);
};

class RestartEventStep final : public EventStep {
public:
    RestartEventStep(EventHistory& history, StepFacts facts);
};

// The setup applied to an event that goes on: grown or shrunk, renamed, redated.
class ChangeEventSetupStep final : public EventStep {
public:
    ChangeEventSetupStep(EventHistory& history, StepFacts facts);
};

class ChangePairNamesStep final : public EventStep {
public:
    ChangePairNamesStep(EventHistory& history, StepFacts facts);
};

class SetUpDrawStep final : public EventStep {
public:
    SetUpDrawStep(EventHistory& history, StepFacts facts);
};

// A draw typed or changed and stored through its check.
class EditDrawStep final : public EventStep {
public:
    EditDrawStep(EventHistory& history, StepFacts facts);
};

class RandomScoresStep final : public EventStep {
public:
    RandomScoresStep(EventHistory& history, StepFacts facts);
};

// A round scored and its places posted; taken back, the round is unscored with its scores.
class ScoreRoundStep final : public EventStep {
public:
    ScoreRoundStep(EventHistory& history, StepFacts facts);
};

// Any other change, so that no change to the event escapes the history.
class ChangeEventStep final : public EventStep {
public:
    ChangeEventStep(EventHistory& history, StepFacts facts);
};

} // namespace quorvane::ui
