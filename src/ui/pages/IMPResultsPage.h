#pragma once

#include "ui/pages/GridPage.h"

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

// The "IMP Results" page: every pair's IMPs on each board of the current round, in pair-number
// order, with its IMP total and VPs. A round not scored yet shows no figures, only the line
// that says so, so that it cannot be taken for a round of draws. It only shows; nothing on it
// is read back.
class IMPResultsPage : public GridPage {
    Q_OBJECT

public:
    explicit IMPResultsPage(const EventModel& model, QWidget* parent = nullptr);

    void IMPEnter();
    // The line shown beside the title while the round is not scored.
    QLabel* notScoredLabel() const { return m_notScored; }

private:
    void showFigures();
    void showSide(int pair, int t, int sign);
    void showNotScored(bool notScored);

    const EventModel& m_model;
    QLabel* m_notScored;
};

} // namespace quorvane::ui
