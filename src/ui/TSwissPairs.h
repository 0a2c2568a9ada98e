#pragma once

#include <QMainWindow>

class QTabWidget;

namespace quorvane::ui {

// The program's one working window: the File menu, the round buttons and the tab control that
// holds the pages of the event.
class TSwissPairs : public QMainWindow {
    Q_OBJECT

public:
    explicit TSwissPairs(QWidget* parent = nullptr);

private:
    void QuitClick();

    QTabWidget* m_pageControl;
};

} // namespace quorvane::ui
