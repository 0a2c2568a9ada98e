#pragma once

#include "ui/pages/GridPage.h"
#include <optional>

namespace quorvane {
struct EventModel;
class RandomSource;
} // namespace quorvane

namespace quorvane::ui {

class Prompts;
// The "Draw" page: the tables of the current round with their North-South and East-West pairs.
// The director sets up a draw, edits the numbers, checks them and views them by names; an
// edited draw reaches the round only through a passing check.
class DrawPage : public GridPage {
    Q_OBJECT

public:
    DrawPage(EventModel& model, Prompts& prompts, RandomSource& random, QWidget* parent = nullptr);

    // Fills the page from the current round in the numbers view, editing on.
    void DrawEnter();
    // Stores the grid's draw in the round when it passes the check.
    void DrawExit();
    // Reads the grid into the draw's assignments and checks that it seats every pair of the
    // event exactly once, reporting the first fault.
    bool DrawIsOK();

    void SetupDrawClick();
    void CheckButtonClick();
    void ViewNameButtonClick();
    void NumViewButtonClick();

    // The page shows pair names rather than numbers; printing aligns the columns by it.
    bool drawShowsNames() const { return DrawShowsNames; }

private:
    std::optional<int> pairNumberIn(int column, int table) const;
    bool drawSeatsEveryPairOnce();
    bool tableHoldsTwoPairsSeatedNowhereElse(int t);
    bool everyPairIsSeated();
    bool phantomSitsOutLast();
    void showNames();

    EventModel& m_model;
    Prompts& m_prompts;
    RandomSource& m_random;
    bool DrawShowsNames = false;
};

} // namespace quorvane::ui
