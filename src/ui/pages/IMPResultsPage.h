#pragma once

#include "ui/pages/GridPage.h"

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class Prompts;

// The "IMP Results" page: every pair's IMPs on each board of the current round, in pair-number
// order, with its IMP total and VPs, and the VPs adjusted when the event has adjustments. A
// ruled board's IMPs are marked, the ruling in their tooltip. A round not scored yet shows no
// figures, only the line that says so, so that it cannot be taken for a round of draws. It only
// shows; nothing on it is read back.
class IMPResultsPage : public GridPage {
    Q_OBJECT

public:
    IMPResultsPage(EventModel& model, Prompts& prompts, QWidget* parent = nullptr);

    void IMPEnter();
    // The line shown beside the title while the round is not scored.
    QLabel* notScoredLabel() const { return m_notScored; }
    // The line a printout of the page carries under its grid: the key to the marks of ruled
    // boards when the scored round shown has any; empty otherwise.
    QString printedKey() const;

private:
    void showFigures();
    void showSide(int pair, int t, int sign);
    void showNotScored(bool notScored);
    void showAdjustments(int c);

    EventModel& m_model;
    QLabel* m_notScored;
};

} // namespace quorvane::ui
