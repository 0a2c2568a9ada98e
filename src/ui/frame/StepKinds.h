#pragma once

#include "ui/history/EventHistory.h"

#include <QCoreApplication>
#include <QString>

namespace quorvane::ui {

// Which kind of step a change of the event is, told by where it was made: the object name of
// the button pressed, else of the page left or read back. A new kind of change is a row here.
class StepKinds {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ui::StepKinds)

public:
    static EventHistory::StepKind madeBy(const QString& buttonOrPage);
    // The event set up afresh: its first setup, or a restart.
    static EventHistory::StepKind setUpAfresh();
    // The name of a step of typing on the page of that object name.
    static QString typingOn(const QString& page);
};

} // namespace quorvane::ui
