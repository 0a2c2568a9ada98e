#include "ui/frame/CompactTabs.h"

#include "ui/frame/FocusRings.h"

#include <QTabBar>
#include <QTabWidget>

namespace quorvane::ui {

namespace {

// The room beside a tab's caption, both sides together; Qt's styles give 24.
constexpr int TabCaptionSpace = 12;

// The application's style in all but the tabs' width.
class CompactTabStyle final : public FocusRingStyle {
public:
    using FocusRingStyle::FocusRingStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_TabBarTabHSpace ? TabCaptionSpace
                                            : FocusRingStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void makeTabsCompact(QTabWidget* tabs) {
    // The tab control outlives its tab bar, and takes the style down with it.
    auto* style = new CompactTabStyle(createApplicationStyle());
    style->setParent(tabs);
    QTabBar* bar = tabs->tabBar();
    bar->setStyle(style);
    // Some styles cut tab captions short with an ellipsis by default; the tabs are as wide as
    // their captions need.
    bar->setElideMode(Qt::ElideNone);
}

} // namespace quorvane::ui
