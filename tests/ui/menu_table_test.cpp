/*
 * Turns small menu tables into real Qt menus with addMenu() and checks the resulting actions:
 * their order, names, captions, shortcuts, handlers and enabled state. The handlers and conditions
 * are lambdas that capture local variables by reference, so a test sees a command run by its
 * counter and steers a condition by changing a flag. Commands are triggered directly, while
 * conditions are tested by opening the menu.
 */
#include "ui/frame/MenuTable.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using quorvane::ui::addMenu;
using quorvane::ui::Menu;
using quorvane::ui::MenuItem;
using namespace Qt::Literals::StringLiterals;

class MenuTableTest : public QObject {
    Q_OBJECT

private slots:
    // The lines come in the table's order, each command under its name with its caption and
    // shortcut, running its handler; a submenu holds its own lines.
    void tableBecomesTheMenu() {
        QMainWindow window;
        int opened = 0;
        int exported = 0;
        QMenu* file = addMenu(
            *window.menuBar(),
            {u"File1"_s,
             u"&File"_s,
             {MenuItem::command(u"Open"_s, u"&Open"_s, QKeySequence::Open, [&] { ++opened; }),
              MenuItem::separator(),
              MenuItem::submenu(u"Export"_s, u"&Export"_s,
                                {MenuItem::command(u"ExportCsv"_s, u"CSV of this page..."_s, {},
                                                   [&] { ++exported; })}),
              MenuItem::submenu(u"OpenRecent"_s, u"Open &Recent"_s)}});
        QCOMPARE(file->objectName(), u"File1"_s);
        QCOMPARE(window.menuBar()->actions().size(), 1);
        QCOMPARE(window.menuBar()->actions().constFirst()->text(), u"&File"_s);

        const QList<QAction*> lines = file->actions();
        // The separator counts as a line of its own and each submenu as one, whatever it holds.
        // The CSV command therefore belongs to the export menu and not to this list.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0]->objectName(), u"Open"_s);
        QCOMPARE(lines[0]->text(), u"&Open"_s);
        // The table names a standard key, which Qt resolves for the platform, so the expected
        // value is built the same way rather than spelled out.
        QCOMPARE(lines[0]->shortcut(), QKeySequence(QKeySequence::Open));
        QVERIFY(lines[1]->isSeparator());
        QCOMPARE(lines[2]->text(), u"&Export"_s);
        QCOMPARE(lines[3]->menu(), file->findChild<QMenu*>(u"OpenRecent"_s));
        // A submenu given no lines still gets its menu, empty, instead of turning into a plain
        // command.
        QVERIFY(lines[3]->menu()->actions().isEmpty());

        auto* exportMenu = file->findChild<QMenu*>(u"Export"_s);
        QVERIFY(exportMenu);
        QCOMPARE(lines[2]->menu(), exportMenu);
        QCOMPARE(exportMenu->actions().size(), 1);
        QVERIFY(exportMenu->actions().constFirst()->shortcut().isEmpty());

        // Both counters are checked after each trigger, so a handler tied to the wrong line would
        // show.
        lines[0]->trigger();
        QCOMPARE(opened, 1);
        QCOMPARE(exported, 0);
        exportMenu->actions().constFirst()->trigger();
        QCOMPARE(exported, 1);
        QCOMPARE(opened, 1);
    }

    // A command's condition is asked each time its menu opens; one without a condition stays
    // enabled.
    void conditionEnablesTheCommandAsTheMenuOpens() {
        QMainWindow window;
        bool canUndo = false;
        QMenu* edit = addMenu(
            *window.menuBar(),
            {u"Edit"_s,
             u"&Edit"_s,
             {MenuItem::command(
                  u"Undo"_s, u"&Undo"_s, QKeySequence::Undo, [] {}, [&] { return canUndo; }),
              MenuItem::command(u"Find"_s, u"&Find"_s, QKeySequence::Find, [] {})}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* undo = edit->findChild<QAction*>(u"Undo"_s);
        auto* find = edit->findChild<QAction*>(u"Find"_s);
        // Going from false to true and back shows that the condition is asked at each opening, not
        // once when the menu is built, and that a command can be disabled again.
        for (const bool expected : {false, true, false}) {
            canUndo = expected;
            // popup() returns at once, where exec() would wait for a choice. The menu is hidden at
            // the end of each pass so that the next one really opens it anew.
            edit->popup(window.geometry().center());
            QCOMPARE(undo->isEnabled(), expected);
            QVERIFY(find->isEnabled());
            edit->hide();
        }
    }
};

QTEST_MAIN(MenuTableTest)
#include "menu_table_test.moc"
