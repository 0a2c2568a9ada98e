/*
 * Opens the main window on scripted prompts and a random source seeded with 1, checks its caption
 * and its tab control, then triggers Quit and expects it to close without a prompt.
 */
#include "engine/Random.h"
#include "support/ScriptedPrompts.h"
#include "ui/frame/TSwissPairs.h"

#include <QAction>
#include <QTabWidget>
#include <QtTest>

using quorvane::ui::TSwissPairs;

class SmokeTest : public QObject {
    Q_OBJECT

private slots:
    void startsShowsItsCaptionAndQuits() {
        quorvane::test::ScriptedPrompts prompts;
        quorvane::Random random(1);
        TSwissPairs window(prompts, random);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // windowTitle gives the [*] placeholder as set; Qt swaps it for the modified mark only
        // when displaying it.
        QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] - Quorvane Scoring Program"));
        QVERIFY(window.findChild<QTabWidget*>(QStringLiteral("PageControl1")));

        auto* quit = window.findChild<QAction*>(QStringLiteral("Quit"));
        QVERIFY(quit);
        quit->trigger();
        QVERIFY(!window.isVisible());
        QVERIFY(prompts.shown().empty());
    }
};

QTEST_MAIN(SmokeTest)
#include "smoke_test.moc"
