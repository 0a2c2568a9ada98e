#pragma once

#include "ui/pages/GridPage.h"
#include <optional>

class QDialog;
class QPlainTextEdit;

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
    // "Why This Draw?": a small window beside the page with why the selected table holds its
    // pairs, following the selection while it stays open.
    void WhyButtonClick();

    // What the reasons window shows: what the draw was made by and the reasons of the table
    // selected, or of every table when none is.
    QString reasonsShown() const;
    QPushButton* printReasonsButton() const { return m_printReasons; }

    // The page shows pair names rather than numbers; printing aligns the columns by it.
    bool drawShowsNames() const { return DrawShowsNames; }

private:
    std::optional<int> pairNumberIn(int column, int table) const;
    bool drawSeatsEveryPairOnce();
    bool tableHoldsTwoPairsSeatedNowhereElse(int t);
    bool everyPairIsSeated();
    bool phantomSitsOutLast();
    void showNames();
    void storeTypedDraw();
    void showReasons();

    EventModel& m_model;
    Prompts& m_prompts;
    RandomSource& m_random;
    bool DrawShowsNames = false;
    QPushButton* m_printReasons = nullptr;
    QDialog* m_reasonsWindow = nullptr;
    QPlainTextEdit* m_reasonsText = nullptr;
};

} // namespace quorvane::ui
