#pragma once

#include <QString>

class QWidget;

namespace quorvane::ui {

// What the window's commands need of the window that holds the pages: the page shown, read
// back or filled again, and its caption. The commands know the window only through this.
class PageHost {
public:
    // The page on the tab control now.
    virtual QWidget* shownPage() const = 0;
    virtual QString shownCaption() const = 0;
    // Reads back the page shown, as its exit routine would but without its messages.
    virtual void readBackShownPage() = 0;
    // Runs the entry routine of the page shown.
    virtual void ShowCurrentPage() = 0;

protected:
    ~PageHost() = default;
};

} // namespace quorvane::ui
