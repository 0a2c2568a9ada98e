#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class StringGrid;

// The Pair Names page: the pairs by number, with their names to type.
class PairNamesPage : public QWidget {
    Q_OBJECT

public:
    explicit PairNamesPage(EventModel& model, QWidget* parent = nullptr);

    // Lists pairs 1..NPairs with their names, under the event's name and date.
    void PairNamesEnter();
    // Stores the names as the grid holds them, blanks and empty names included.
    void PairNamesExit();

    // What the page's print command prints.
    const QLabel* titleLabel() const { return m_title; }
    const StringGrid* grid() const { return m_grid; }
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
