#include "support/WindowHarness.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>

using quorvane::test::WindowHarness;
using namespace Qt::Literals::StringLiterals;

// The window at twice the scale on a screen of 1600 by 1000 pixels, as a laptop's desktop
// scales: 800 by 500 to lay out in, less than the window was drawn for.
class HighScaleTest : public QObject {
    Q_OBJECT

private slots:
    void theScreenIsSmallerThanTheWindowWasDrawnFor() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(800, 500));
    }

    void theWindowStandsWhollyOnTheScreen() {
        WindowHarness h;
        QVERIFY(h.start());
        QVERIFY(h.window.screen()->availableGeometry().contains(h.window.frameGeometry()));
    }

    // Tabbing down Event Setup brings every control into view in turn, the disclaimer last,
    // whole rather than cut off by the window's edge.
    void theDisclaimerScrollsIntoViewWhole() {
        WindowHarness h;
        QVERIFY(h.start());
        h.trigger("OpenSampleEvent");
        h.showPage(u"Event Setup"_s);
        auto* disclaimer = h.find<QPlainTextEdit>("Disclaimer");
        auto* scroller = h.find<QScrollArea>("PageScroller");
        QVERIFY(scroller != nullptr);
        const auto inView = [&](const QWidget* control) {
            const QRect place(control->mapTo(scroller->viewport(), QPoint()), control->size());
            return scroller->viewport()->rect().contains(place);
        };
        QVERIFY(!inView(disclaimer));
        h.find<QWidget>("EventName")->setFocus(Qt::TabFocusReason);
        for (int key = 0; key < 12 && !disclaimer->hasFocus(); ++key) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(inView(focused), qPrintable(focused->objectName()));
        }
        QVERIFY(disclaimer->hasFocus());
        QVERIFY(inView(disclaimer));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORVANE_TEST_DATA "/screen-1600x1000.json");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    HighScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "high_scale_test.moc"
