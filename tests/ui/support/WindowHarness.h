#pragma once

#include "ScriptedPrompts.h"
#include "engine/Model.h"
#include "engine/Random.h"
#include "ui/frame/TSwissPairs.h"
#include "ui/grid/StringGrid.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace quorvane::test {

// The real window with scripted prompts and a seeded generator, shown and active as the
// director sees it, with its controls found by their names.
class WindowHarness {
public:
    explicit WindowHarness(std::uint64_t seed = 1) : random(seed), window(prompts, random) {}

    // Shows and activates the window, so the tab control takes the focus as it does at start
    // and names the page shown as the one whose exit routine is due.
    bool start() {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            return false;
        }
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window) &&
               QTest::qWaitFor([this] { return !window.LastPageCaption().isEmpty(); });
    }

    EventModel& model() { return window.model(); }

    template <typename T> T* find(const char* name) const {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    QTabWidget* pageControl() const { return find<QTabWidget>("PageControl1"); }
    ui::StringGrid* grid(const char* name) const { return find<ui::StringGrid>(name); }

    void setText(const char* editName, const QString& text) {
        find<QLineEdit>(editName)->setText(text);
    }
    // A menu command, as the director's choice of it does.
    void trigger(const char* actionName) { find<QAction>(actionName)->trigger(); }
    void click(const char* buttonName) {
        QTest::mouseClick(find<QPushButton>(buttonName), Qt::LeftButton);
    }

    // Brings up the page of that caption as a click on its tab does; false when no page has it.
    bool showPage(const QString& caption) {
        QTabWidget* tabs = pageControl();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == caption) {
                tabs->setCurrentIndex(i);
                return true;
            }
        }
        return false;
    }
    QString pageShown() const { return pageControl()->tabText(pageControl()->currentIndex()); }

    // The Event Setup page's numbers typed and the page left for Pair Names, which applies them.
    // The two are the first tabs, whatever the window's language calls them.
    void setUpEvent(const QString& pairs, const QString& rounds, const QString& boards,
                    const QString& setSize) {
        pageControl()->setCurrentIndex(0);
        setText("NumberOfPairs", pairs);
        setText("NRoundsString", rounds);
        setText("NumberOfBoards", boards);
        setText("HighNumberEdit", setSize);
        pageControl()->setCurrentIndex(1);
    }

    ScriptedPrompts prompts;
    Random random;
    ui::TSwissPairs window;
};

} // namespace quorvane::test
