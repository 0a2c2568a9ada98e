#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QMainWindow;
class QTimer;

namespace quorvane::ui {

// Shows a routine success in the window's status bar for ten seconds and tells screen readers
// of it: the text is a label of its own there (named "StatusAnnouncement"), whose name changes
// with it and which raises an alert, as a live status region does.
class StatusAnnouncer : public QObject {
    Q_OBJECT

public:
    static constexpr int ShownMs = 10'000;

    explicit StatusAnnouncer(QMainWindow& window);

    void announce(const QString& text);

private:
    void clear();

    QLabel* m_label;
    QTimer* m_timer;
};

} // namespace quorvane::ui
