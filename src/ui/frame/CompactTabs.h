#pragma once

class QTabWidget;

namespace quorvane::ui {

// Gives the tabs of a tab control less room beside their captions. Qt's style with the
// stand-in font makes the window's six tabs wider than the layout drew them, and the round
// buttons, which stand over the row of tabs, would cover the last one.
void makeTabsCompact(QTabWidget* tabs);

} // namespace quorvane::ui
