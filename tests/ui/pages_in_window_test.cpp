#include "support/PageUnderTest.h"
#include "support/SmallEvent.h"
#include "support/WindowHarness.h"

#include <QLabel>

using quorvane::test::rowOf;
using quorvane::test::WindowHarness;
using namespace Qt::Literals::StringLiterals;

// The four pages of a round as the window's page protocol runs them.
class PagesInWindowTest : public QObject {
    Q_OBJECT

private slots:
    // With the Raw Scores page shown, Next Round reads and scores the round shown, then fills
    // the page for the next round.
    void nextRoundScoresTheRoundShownAndShowsTheNext() {
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"4"_s, u"2"_s, u"1"_s, u"2"_s);
        seat(h.model(), 1, {{1, 2}, {3, 4}});
        seat(h.model(), 2, {{1, 3}, {4, 2}});
        h.showPage(u"Raw Scores"_s);
        h.grid("PairNScoreGrid")->setCell(3, 3, u"420"_s);
        h.grid("PairNScoreGrid")->setCell(3, 4, u"-50"_s);

        h.click("NextRound");
        const quorvane::RoundRec& first = h.model().RoundList[1];
        QVERIFY(first.ScoresDone && first.DatumsDone);
        QCOMPARE(first.RawScore[2][1], -50);
        QCOMPARE(h.model().CurrentRound, 2);
        QCOMPARE(h.find<QLabel>("RawScorePageTitle")->text(),
                 u"NS Raw Scores and Datums For Round 2"_s);
        QCOMPARE(rowOf(h.grid("PairNScoreGrid"), 4), QStringList({u"2"_s, u"4"_s, u"2"_s, {}}));
        QCOMPARE(rowOf(h.grid("PairNScoreGrid"), 0, 2), QStringList({u"Board:"_s, u"2"_s}));
        QVERIFY(h.prompts.shown().empty());
    }

    // A setup that is refused leaves the event empty; every page then shows its headings and
    // no cell beside or below them.
    void beforeAnySetupEveryPageShowsItsHeadingsAlone_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("Draw") << u"Draw"_s << u"DrawGrid"_s << 3 << 1
                              << QStringList{u"Table"_s, u"NS Pair"_s, u"EW Pair"_s};
        QTest::newRow("Raw Scores") << u"Raw Scores"_s << u"PairNScoreGrid"_s << 3 << 3
                                    << QStringList{u"Table"_s, u"NS Pair"_s, u"EW Pair"_s};
        QTest::newRow("IMP Results") << u"IMP Results"_s << u"IMPGrid"_s << 3 << 2
                                     << QStringList{u"Datum:"_s, u"Total IMPs"_s, u"VPs"_s};
        // Leaving the setup page, refused or not, makes round 1 the current round.
        QTest::newRow("Standings") << u"Standings"_s << u"VPGrid"_s << 3 << 1
                                   << QStringList{u"Pair:"_s, u"Total"_s, u"Rd 1"_s};
    }
    void beforeAnySetupEveryPageShowsItsHeadingsAlone() {
        QFETCH(QString, caption);
        QFETCH(QString, grid);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QStringList, headings);
        WindowHarness h;
        QVERIFY(h.start());
        h.setText("NumberOfPairs", u"abc"_s);
        QVERIFY(h.showPage(caption));
        // The rounds are then tested against the 0 pairs in force, and fail too.
        QCOMPARE(h.prompts.messages(), QStringList({u"Please re-enter the number of pairs."_s,
                                                    u"Please re-enter the number of rounds."_s}));
        const auto* shown = h.window.findChild<quorvane::ui::StringGrid*>(grid);
        QCOMPARE(shown->colCount(), cols);
        QCOMPARE(shown->rowCount(), rows);
        QCOMPARE(rowOf(shown, rows - 1), headings);
    }
};

QTEST_MAIN(PagesInWindowTest)
#include "pages_in_window_test.moc"
