#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace quorvane::test {

inline int captionWidth(const QWidget* widget, const QString& text) {
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The room the style gives a tab's caption, which the tab bar cuts the caption to.
inline int tabCaptionRoom(const QTabBar* bar, int i) {
    QStyleOptionTab option;
    option.initFrom(bar);
    option.shape = bar->shape();
    option.text = bar->tabText(i);
    option.rect = bar->tabRect(i);
    if (i == bar->currentIndex()) {
        option.state |= QStyle::State_Selected;
    }
    return bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar).width();
}

inline int buttonCaptionRoom(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// The captions that do not show whole: each tab's, and those of the labels and buttons shown.
inline QStringList cutCaptions(const QWidget& window, const QTabWidget& pages) {
    QStringList cut;
    const QTabBar* bar = pages.tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (captionWidth(bar, bar->tabText(i)) > tabCaptionRoom(bar, i)) {
            cut << QStringLiteral("tab ") + bar->tabText(i);
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isVisible() &&
            captionWidth(button, button->text()) > buttonCaptionRoom(button)) {
            cut << button->objectName();
        }
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() &&
            captionWidth(label, label->text()) > label->contentsRect().width()) {
            cut << label->objectName();
        }
    }
    // A label or button that reaches past its page is cut by the page's edge.
    const QWidget* page = pages.currentWidget();
    for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool captioned = qobject_cast<const QLabel*>(control) != nullptr ||
                               qobject_cast<const QAbstractButton*>(control) != nullptr;
        if (captioned && control->isVisible() && !page->rect().contains(control->geometry())) {
            cut << control->objectName() + QStringLiteral(" (past the page's edge)");
        }
    }
    return cut;
}

// The labels of the page shown that another of its controls lies over, each with the control.
inline QStringList coveredLabels(const QTabWidget& pages) {
    QStringList covered;
    const QList<QWidget*> controls =
        pages.currentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* label : controls) {
        if (qobject_cast<const QLabel*>(label) == nullptr || !label->isVisible()) {
            continue;
        }
        for (const QWidget* other : controls) {
            if (other != label && other->isVisible() &&
                other->geometry().intersects(label->geometry())) {
                covered << label->objectName() + QStringLiteral(" (covered by ") +
                               other->objectName() + QStringLiteral(")");
            }
        }
    }
    return covered;
}

} // namespace quorvane::test
