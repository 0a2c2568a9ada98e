#include "support/CutCaptions.h"
#include "support/WindowHarness.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

using quorvane::test::WindowHarness;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QSize Designed(772, 589);

// Where every control of every page, and each of the window's own, stands.
QHash<QString, QRect> places(const WindowHarness& h) {
    QHash<QString, QRect> placed;
    QTabWidget* tabs = h.pageControl();
    placed.insert(tabs->objectName(), tabs->geometry());
    for (const char* name : {"PreviousRound", "NextRound"}) {
        placed.insert(QString::fromLatin1(name), h.find<QPushButton>(name)->geometry());
    }
    for (int i = 0; i < tabs->count(); ++i) {
        for (QWidget* control :
             tabs->widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            placed.insert(control->objectName(), control->geometry());
        }
    }
    return placed;
}

// The widths every page's grid shows its columns at, each page brought up in turn as the
// director would.
QHash<QString, QList<int>> shownWidths(WindowHarness& h) {
    QHash<QString, QList<int>> widths;
    QTabWidget* tabs = h.pageControl();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents(); // the grid hears of its filled cells
        for (const auto* grid : tabs->widget(i)->findChildren<quorvane::ui::StringGrid*>()) {
            QList<int>& columns = widths[grid->objectName()];
            for (int c = 0; c < grid->colCount(); ++c) {
                columns << grid->shownColWidth(c);
            }
        }
    }
    return widths;
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // At the size the window was drawn at, each page's grid lies wholly inside its page, its
    // edges and scroll arrows in view, and covers none of the page's buttons.
    void atTheDesignedSizeNoGridIsCutOrCovers() {
        WindowHarness h;
        QVERIFY(h.start());
        QCOMPARE(h.window.size(), Designed);
        QTabWidget* tabs = h.pageControl();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QWidget* page = tabs->widget(i);
            for (const auto* grid : page->findChildren<quorvane::ui::StringGrid*>()) {
                QVERIFY2(page->rect().contains(grid->geometry()),
                         qPrintable(tabs->tabText(i) +
                                    u" is %1 high, its grid ends at %2"_s.arg(page->height())
                                        .arg(grid->geometry().bottom())));
                for (const auto* button : page->findChildren<QPushButton*>()) {
                    QVERIFY2(!button->isVisible() ||
                                 !grid->geometry().intersects(button->geometry()),
                             qPrintable(button->objectName()));
                }
            }
        }
    }

    // A control named here follows its grid's right edge, or keeps its place when it does
    // not; each grid grows by as much as the window.
    void aLargerWindowGrowsTheTabControlAndTheGrids_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("follows");
        for (const char* name :
             {"NameListPrint", "PNEventName", "SetupDraw", "CheckButton", "NumViewButton",
              "ViewNameButton", "PrintButton", "DrawEventDate", "RawPrintButton",
              "RawScoresDatumButton", "RandomScores", "RawEventName", "ImpsPrintButton",
              "ImpEventName", "ImpEventDate", "StandingsPrintButton", "StandingsEventName"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        }
        for (const char* name :
             {"NamePageTitle", "DrawPageTitle", "RawScorePageTitle", "ImpPageTitle",
              "StandingsPageTitle", "PreviousRound", "NextRound", "EventName", "NumberOfPairs",
              "Disclaimer", "MustBeEven", "Version"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        }
    }
    void aLargerWindowGrowsTheTabControlAndTheGrids() {
        QFETCH(QString, control);
        QFETCH(bool, follows);
        WindowHarness h;
        QVERIFY(h.start());
        QCOMPARE(h.window.size(), Designed);
        const QHash<QString, QRect> designed = places(h);
        QVERIFY(designed.contains(control));

        const QSize growth(300, 200);
        h.window.resize(Designed + growth);
        QTRY_COMPARE(h.window.size(), Designed + growth);
        const QHash<QString, QRect> grown = places(h);
        QCOMPARE(grown[u"PageControl1"_s].size(), designed[u"PageControl1"_s].size() + growth);
        QCOMPARE(grown[u"PageControl1"_s].topLeft(), designed[u"PageControl1"_s].topLeft());
        for (const QString& grid :
             {u"PairNameGrid"_s, u"DrawGrid"_s, u"PairNScoreGrid"_s, u"IMPGrid"_s, u"VPGrid"_s}) {
            QCOMPARE(grown[grid], QRect(designed[grid].topLeft(), designed[grid].size() + growth));
        }
        const QPoint shift(follows ? growth.width() : 0, 0);
        QCOMPARE(grown[control].topLeft(), designed[control].topLeft() + shift);
    }

    // Back at the size it was drawn at, every control stands where it stood at start.
    void backAtTheDesignedSizeEveryControlIsInItsPlace() {
        WindowHarness h;
        QVERIFY(h.start());
        const QHash<QString, QRect> designed = places(h);
        h.window.resize(1400, 1000);
        QTRY_COMPARE(h.window.size(), QSize(1400, 1000));
        h.window.resize(Designed);
        QTRY_COMPARE(h.window.size(), Designed);
        QCOMPARE(places(h), designed);
    }

    // Enlarged, each page's grid fills its width with its columns, its name column growing
    // most; back at the size it was drawn at, every column is as wide as it was.
    void anEnlargedWindowsColumnsUseTheRoom() {
        WindowHarness h;
        QVERIFY(h.start());
        h.trigger("OpenSampleEvent");
        const QHash<QString, int> nameCols{{u"PairNameGrid"_s, 1},
                                           {u"DrawGrid"_s, 1},
                                           {u"PairNScoreGrid"_s, -1},
                                           {u"IMPGrid"_s, 0},
                                           {u"VPGrid"_s, 0}};
        const QHash<QString, QList<int>> designed = shownWidths(h);
        QCOMPARE(designed.size(), nameCols.size());

        h.window.resize(1600, 1000);
        QTRY_COMPARE(h.window.size(), QSize(1600, 1000));
        const QHash<QString, QList<int>> grown = shownWidths(h);
        for (auto grid = nameCols.begin(); grid != nameCols.end(); ++grid) {
            const auto* view = h.grid(qPrintable(grid.key()));
            int sum = 0;
            for (const int width : grown[grid.key()]) {
                sum += width;
            }
            QCOMPARE(sum, view->viewport()->width() + view->verticalHeader()->width());
            const QList<int>& before = designed[grid.key()];
            const QList<int>& after = grown[grid.key()];
            for (int c = 0; c < after.size(); ++c) {
                QVERIFY2(after[c] > before[c], qPrintable(grid.key()));
                if (grid.value() >= 0) {
                    QVERIFY2(after[grid.value()] - before[grid.value()] >= after[c] - before[c],
                             qPrintable(grid.key()));
                }
            }
        }

        h.window.resize(Designed);
        QTRY_COMPARE(h.window.size(), Designed);
        QCOMPARE(shownWidths(h), designed);
    }

    // An event's name of 60 characters and its date spelt out in German, at the size the window
    // was drawn at and maximised: on every page with a grid, no caption is cut or covered, and
    // the name and date show whole, or shortened with the whole text in their tooltips.
    void theEventsNameAndDateShowBesideEveryGrid_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("as drawn") << false;
        QTest::newRow("maximised") << true;
    }
    void theEventsNameAndDateShowBesideEveryGrid() {
        QFETCH(bool, maximised);
        WindowHarness h;
        QVERIFY(h.start());
        h.trigger("OpenSampleEvent");
        if (maximised) {
            h.window.showMaximized();
            QTRY_VERIFY(h.window.isMaximized());
        }
        const QString name = u"Coupe d'hiver des Clubs Réunis & Amis <Genève> – Élégance 26"_s;
        QCOMPARE(name.size(), 60);
        const QString date = u"Donnerstag, 17. Dezember 2026"_s;
        QVERIFY(h.showPage(u"Standings"_s));
        h.model().EventNameStr = name.toStdString();
        h.model().EventDateStr = date.toStdString();
        QTabWidget* tabs = h.pageControl();
        for (int i = 1; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            QVERIFY(!h.window.grab().isNull());
            const QStringList cut =
                quorvane::test::cutCaptions(h.window, *tabs) + quorvane::test::coveredLabels(*tabs);
            QVERIFY2(cut.isEmpty(), qPrintable(tabs->tabText(i) + u": "_s + cut.join(u", "_s)));
            QStringList shown;
            for (const auto* label : tabs->widget(i)->findChildren<QLabel*>()) {
                shown << (label->toolTip().isEmpty() ? label->text() : label->toolTip());
            }
            QVERIFY2(shown.contains(name) && shown.contains(date),
                     qPrintable(tabs->tabText(i) + u": "_s + shown.join(u" | "_s)));
        }
    }

    void maximisedThePagesFillTheWindow() {
        WindowHarness h;
        QVERIFY(h.start());
        h.window.showMaximized();
        QTRY_VERIFY(h.window.isMaximized());
        QTRY_VERIFY(h.window.size() != Designed);
        const QSize growth = h.window.size() - Designed;
        QCOMPARE(h.pageControl()->size(), QSize(697, 521) + growth);
        QCOMPARE(h.grid("PairNScoreGrid")->size(), QSize(521, 433) + growth);
    }

    // Made smaller than drawn, the grids keep a size they can be used at, and the controls
    // beside them stay beside them rather than over them.
    void aSmallerWindowKeepsTheControlsBesideTheGrid() {
        WindowHarness h;
        QVERIFY(h.start());
        h.window.resize(420, 300);
        QTRY_COMPARE(h.window.size(), QSize(420, 300));
        const auto* grid = h.grid("DrawGrid");
        QVERIFY(grid->width() >= 160 && grid->height() >= 120);
        const auto* setup = h.find<QPushButton>("SetupDraw");
        QCOMPARE(setup->x() - grid->geometry().right(), 464 - (16 + 417 - 1));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
