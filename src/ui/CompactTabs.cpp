#include "ui/CompactTabs.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>

namespace quorvane::ui {

namespace {

// The room beside a tab's caption, both sides together; Qt's styles give 24.
constexpr int TabCaptionSpace = 12;

// The application's style in all but the tabs' width.
class CompactTabStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_TabBarTabHSpace ? TabCaptionSpace
                                            : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void makeTabsCompact(QTabWidget* tabs) {
    // The tab control outlives its tab bar, and takes the style down with it.
    auto* style = new CompactTabStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(tabs);
    tabs->tabBar()->setStyle(style);
}

} // namespace quorvane::ui
