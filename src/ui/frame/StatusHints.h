#pragma once

#include <QObject>
#include <QString>

class QMainWindow;
class QWidget;

namespace quorvane::ui {

// The window's status bar shows the hint of the control under the mouse, as Qt has it show
// status tips, and also that of the control that has the focus: when the focus moves to a
// control, and again when the mouse leaves a control whose hint it showed instead.
class StatusHints : public QObject {
    Q_OBJECT

public:
    explicit StatusHints(QMainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWidget* now);
    QString focusHint() const;

    QMainWindow& m_window;
    QString m_shown; // the focus hint last shown, which a control without one takes away
};

} // namespace quorvane::ui
