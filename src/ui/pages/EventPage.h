#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class Prompts;

// The Event Setup page: the event's name, date and sizes. Leaving it checks what was typed and,
// when all of it is sound, sets the event up.
class EventPage : public QWidget {
    Q_OBJECT

public:
    EventPage(EventModel& model, Prompts& prompts, QWidget* parent = nullptr);

    // Shows the model's settings; the board-set size keeps what was last typed, as the model
    // keeps no copy of it that could be shown back.
    void EventEnter();
    // Once the event is set up, a page left as it was shown changes nothing. Otherwise checks
    // the four numbers (each failing test shows its own message) and, when all pass, applies
    // the setup, initialising the event on the first setup or when the director confirms a
    // restart, which is asked only when the event's size changes and something would be lost.
    // A rejected setup changes nothing.
    void EventExit();
    // What saving takes from the page without leaving it: the name and date of an event that
    // has been set up, where the director changed them. The numbers wait for the exit routine,
    // which checks them and may ask to restart the event.
    void EventReadBack();
    // Shows the fields as a new event starts with them, those the page was made with, and
    // puts the focus in the event's name, ready to type over.
    void showNewEventSetup();

signals:
    // The setup has just set the event up afresh, discarding what it held.
    void eventRestarted();

private:
    QStringList fieldTexts() const;
    bool sizeChanged(int pairs, int rounds, int boards) const;
    bool restartWanted(const QString& loss);
    void applySetup(int pairs, int rounds, int boards, int setSize);
    void restartEvent();
    void keepEvent();
    void applyScale();

    EventModel& m_model;
    Prompts& m_prompts;
    QLineEdit* m_eventName;
    QLineEdit* m_eventDate;
    QLineEdit* m_numberOfPairs;
    QLineEdit* m_nRoundsString;
    QLineEdit* m_numberOfBoards;
    QLineEdit* m_highNumberEdit;
    QComboBox* m_vpScale;
    QCheckBox* m_debugBox;
    std::vector<std::pair<QLineEdit*, QString>> m_newEventSetup;
    // The fields' texts as the page last showed them or set the event up with, the set size
    // last.
    QStringList m_shownTexts;
};

// True when an event has been set up and the current round is one of its rounds; otherwise
// shows "Please start the event first." and gives false.
bool EventReady(const EventModel& model, Prompts& prompts);

} // namespace quorvane::ui
