#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class StringGrid;

// The "IMP Results" page: every pair's IMPs on each board of the current round, in pair-number
// order, with its IMP total and VPs. It only shows; nothing on it is read back.
class IMPResultsPage : public QWidget {
    Q_OBJECT

public:
    explicit IMPResultsPage(const EventModel& model, QWidget* parent = nullptr);

    void IMPEnter();

    QLabel* titleLabel() const { return m_title; }
    // The event-name label's font is also the font of the event's name and date on printouts.
    QLabel* eventNameLabel() const { return m_eventName; }
    StringGrid* grid() const { return m_grid; }
    QPushButton* printButton() const { return m_print; }

private:
    void showSide(int pair, int t, int sign);

    const EventModel& m_model;

    QLabel* m_title;
    QLabel* m_eventName;
    QLabel* m_eventDate;
    StringGrid* m_grid;
    QPushButton* m_print;
};

} // namespace quorvane::ui
