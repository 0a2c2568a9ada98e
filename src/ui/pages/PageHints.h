#pragma once

#include <QCoreApplication>

class QWidget;

namespace quorvane::ui {

// The hints of the pages' buttons and of the Event Setup fields, with the limits the pages'
// checks hold them to.
class PageHints {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ui::PageHints)

public:
    // Gives the controls of the pages on the tab control their hints.
    static void explainPages(QWidget& pageControl);
};

} // namespace quorvane::ui
