#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class StringGrid;

// The "Standings" page: the pairs in standing order after the current round, each with its VPs
// to date and its VPs in every round so far. It only shows; nothing on it is read back.
class StandingsPage : public QWidget {
    Q_OBJECT

public:
    // The model is not const: the standing order is sorted in the draw's work area.
    explicit StandingsPage(EventModel& model, QWidget* parent = nullptr);

    void StandingsEnter();

    QLabel* titleLabel() const { return m_title; }
    StringGrid* grid() const { return m_grid; }
    QPushButton* printButton() const { return m_print; }

private:
    EventModel& m_model;

    QLabel* m_title;
    QLabel* m_eventName;
    QLabel* m_eventDate;
    StringGrid* m_grid;
    QPushButton* m_print;
};

} // namespace quorvane::ui
