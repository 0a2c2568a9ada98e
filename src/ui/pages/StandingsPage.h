#pragma once

#include "ui/pages/GridPage.h"

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class Prompts;

// The "Standings" page: the pairs in standing order after the current round, each with its VPs
// to date and its VPs in every round so far. It only shows; nothing on it is read back.
class StandingsPage : public GridPage {
    Q_OBJECT

public:
    // The model is not const: the standing order is sorted in the draw's work area.
    StandingsPage(EventModel& model, Prompts& prompts, QWidget* parent = nullptr);

    void StandingsEnter();

private:
    EventModel& m_model;
};

} // namespace quorvane::ui
