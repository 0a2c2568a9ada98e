#include "support/CutCaptions.h"
#include "support/DarkPalette.h"
#include "support/WindowHarness.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <array>
#include <cmath>

using quorvane::test::cutCaptions;
using quorvane::test::WindowHarness;
using namespace Qt::Literals::StringLiterals;

namespace {

double luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The contrast of two colours as readability guidelines measure it, from 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_defaultStyle = QApplication::style()->name(); }

    void cleanup() {
        QApplication::setStyle(QStyleFactory::create(m_defaultStyle));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // Every page is shown and drawn in each look: no caption is cut short, and the tabs still
    // end left of the round buttons that stand over their row.
    void everyCaptionShowsWhole_data() { addLooks(); }
    void everyCaptionShowsWhole() {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        useLook(style, dark);
        WindowHarness h;
        QVERIFY(h.start());
        showEveryPageWhole(h);
        const QTabBar* bar = h.pageControl()->tabBar();
        const int tabsEnd = bar->mapTo(&h.window, bar->tabRect(bar->count() - 1).topRight()).x();
        QVERIFY(tabsEnd < h.find<QPushButton>("PreviousRound")->x());
    }

    // The disclaimer keeps its green, in every look, with text that can be read on it; the
    // rest of the window takes the theme's colours.
    void theDisclaimerStaysGreenAndReadable_data() { addLooks(); }
    void theDisclaimerStaysGreenAndReadable() {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        useLook(style, dark);
        WindowHarness h;
        QVERIFY(h.start());
        const QPalette shown = h.find<QPlainTextEdit>("Disclaimer")->palette();
        QCOMPARE(shown.color(QPalette::Base), QColor(0, 255, 0));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QVERIFY(contrast(shown.color(group, QPalette::Text),
                             shown.color(group, QPalette::Base)) >= 7);
        }
        QCOMPARE(h.find<QLineEdit>("EventName")->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));
    }

    // A theme changed while the program runs reaches the window, and the disclaimer stays
    // readable.
    void aThemeChangedWhileRunningKeepsTheDisclaimerReadable() {
        WindowHarness h;
        QVERIFY(h.start());
        QApplication::setPalette(quorvane::test::darkPalette());
        QTRY_COMPARE(h.find<QLineEdit>("EventName")->palette().color(QPalette::Text),
                     quorvane::test::darkPalette().color(QPalette::Text));
        const QPalette shown = h.find<QPlainTextEdit>("Disclaimer")->palette();
        QVERIFY(contrast(shown.color(QPalette::Text), shown.color(QPalette::Base)) >= 7);
    }

    // A desktop theme may give buttons and tabs a font of its own; the window's controls keep
    // the window's font, which the layout was drawn for, as the window sets it for all of them.
    void aThemeFontForButtonsAndTabsCutsNoCaption() {
        const std::array<const char*, 3> kinds{"QPushButton", "QTabBar", "QTabWidget"};
        QFont large = QApplication::font();
        large.setPixelSize(16);
        for (const char* kind : kinds) {
            QApplication::setFont(large, kind);
        }
        WindowHarness h;
        QVERIFY(h.start());
        showEveryPageWhole(h);
        for (const char* kind : kinds) {
            QApplication::setFont(QApplication::font(), kind);
        }
    }

private:
    static void addLooks() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        for (const QString& style : {QString(), u"Fusion"_s, u"Windows"_s}) {
            const QString name = style.isEmpty() ? u"default style"_s : style;
            QTest::newRow(qPrintable(name)) << style << false;
            QTest::newRow(qPrintable(name + u", dark"_s)) << style << true;
        }
    }

    // Each page shown in turn and drawn, and its captions checked.
    static void showEveryPageWhole(WindowHarness& h) {
        QTabWidget* tabs = h.pageControl();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            h.prompts.clearShown();
            QVERIFY(!h.window.grab().isNull());
            const QStringList cut = cutCaptions(h.window, *h.pageControl()) +
                                    quorvane::test::coveredLabels(*h.pageControl());
            QVERIFY2(cut.isEmpty(), qPrintable(tabs->tabText(i) + u": "_s + cut.join(u", "_s)));
        }
    }

    void useLook(const QString& style, bool dark) {
        QApplication::setStyle(QStyleFactory::create(style.isEmpty() ? m_defaultStyle : style));
        QApplication::setPalette(dark ? quorvane::test::darkPalette()
                                      : QApplication::style()->standardPalette());
    }

    QString m_defaultStyle;
};

QTEST_MAIN(CaptionsTest)
#include "captions_test.moc"
