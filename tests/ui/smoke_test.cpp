#include "ui/TSwissPairs.h"

#include <QAction>
#include <QTabWidget>
#include <QtTest>

using quorvane::ui::TSwissPairs;

class SmokeTest : public QObject {
    Q_OBJECT

private slots:
    void startsShowsItsCaptionAndQuits() {
        TSwissPairs window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvane Scoring Program"));
        QVERIFY(window.findChild<QTabWidget*>(QStringLiteral("PageControl1")));

        auto* quit = window.findChild<QAction*>(QStringLiteral("Quit"));
        QVERIFY(quit);
        quit->trigger();
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(SmokeTest)
#include "smoke_test.moc"
