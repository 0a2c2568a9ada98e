#include "engine/Model.h"
#include "engine/PossibleScores.h"
#include "support/GridTyping.h"
#include "support/PageUnderTest.h"
#include "ui/frame/TSwissPairs.h"
#include "ui/grid/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace quorvane;
using namespace Qt::Literals::StringLiterals;
using quorvane::test::rowOf;
using quorvane::test::ScriptedPrompts;
using quorvane::test::ScriptedRandom;
using quorvane::ui::StringGrid;
using quorvane::ui::TSwissPairs;

// The steps of the event build on one another: after the first that fails, stop.
#define STEP(call)                                                                                 \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed()) {                                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

namespace {

// One event of 8 pairs and 3 rounds of 4 boards from a set of 12, worked out by hand.
//
// Round 1 is drawn at random: the tie shuffle's draws 0..7 keep the pairs in number order and
// of the sides' draws only 501 turns a table, so the tables are 1-2, 4-3, 5-6 and 7-8.
// Datums 435, 5, 635 and -25 give North-South totals -8, 0, -16 and 9 IMPs: VPs 13-17, 15-15,
// 10-20 and 18-12. Standings after round 1: 6 (20), 7 (18), 2 (17), 3 and 4 (15), 1 (13),
// 8 (12), 5 (10).
//
// Round 2 is drawn by those standings: the shuffle of the tied pairs 3 and 4 (draws 1, 1) puts
// 4 first, so the order is 6 7 2 4 3 1 8 5 and the search seats 6-7, 2-4, 3-1 and 8-5; the
// draw 600 turns table 1 to 7-6. Board 7 is first typed -1400 at table 4 (datum -635, table 4
// scores -13 there) and corrected to -640 (datum -630). Before the correction the North-South
// totals are 12, -9, -7 and -11; after it 12, -10, -7 and 2.
//
// Round 3 is drawn by the standings after the corrected round 2, 7 4 6 1 2 3 8 5 (3 and 8 level
// on 28, kept in that order by the draws 0, 1). The search seats 7-4 and 6-1, finds that 2-3
// leaves 8 and 5, who have met, and settles on 2-8 and 3-5.
constexpr int Pairs = 8;
constexpr int Tables = 4;
constexpr int Boards = 4;

struct RoundPlay {
    int basis;                  // the answer to the draw basis dialog
    std::vector<int> random;    // the draw's random numbers, shuffle first, then the sides
    int tables[Tables][2];      // NS and EW pair of each table, as the draw seats them
    int scores[Tables][Boards]; // North-South's scores as typed, table by table
};

const RoundPlay Round1{
    0,
    {0, 1, 2, 3, 4, 5, 6, 7, 0, 501, 0, 0},
    {{1, 2}, {4, 3}, {5, 6}, {7, 8}},
    {{420, -100, 650, -200}, {450, -100, 620, 100}, {-50, 110, 170, 0}, {620, 140, 680, -50}}};
const RoundPlay Round2{
    1,
    {1, 1, 600, 0, 0, 0},
    {{7, 6}, {2, 4}, {3, 1}, {8, 5}},
    {{300, 1100, -600, 200}, {-300, 980, -650, 140}, {0, 1010, -620, -90}, {100, 990, -1400, 110}}};
const RoundPlay Round3{
    2,
    {0, 1, 0, 0, 0, 0},
    {{7, 4}, {6, 1}, {2, 8}, {3, 5}},
    {{400, -50, 2000, 0}, {420, -100, -200, 50}, {450, -90, 500, -30}, {-100, -120, 460, 0}}};

// The IMP Results page: the datum row, then each pair's IMPs on the four boards, its total and
// its VPs, pair 1 first.
struct IMPResults {
    int datums[Boards];
    int pairs[Pairs][Boards + 2];
};
const IMPResults Round1IMPs{{435, 5, 635, -25},
                            {{0, -3, 0, -5, -8, 13},
                             {0, 3, 0, 5, 8, 17},
                             {0, 3, 0, -3, 0, 15},
                             {0, -3, 0, 3, 0, 15},
                             {-10, 3, -10, 1, -16, 10},
                             {10, -3, 10, -1, 16, 20},
                             {5, 4, 1, -1, 9, 18},
                             {-5, -4, -1, 1, -9, 12}}};
const IMPResults Round2IMPsCorrected{{50, 1000, -630, 125},
                                     {{2, 0, 0, 5, 7, 17},
                                      {-8, -1, -1, 0, -10, 12},
                                      {-2, 0, 0, -5, -7, 13},
                                      {8, 1, 1, 0, 10, 18},
                                      {-2, 0, 0, 0, -2, 14},
                                      {-6, -3, -1, -2, -12, 11},
                                      {6, 3, 1, 2, 12, 19},
                                      {2, 0, 0, 0, 2, 16}}};

const IMPResults Round3IMPs{{410, -95, 480, 0},
                            {{0, 0, 12, -2, 10, 18},
                             {1, 0, 1, -1, 1, 15},
                             {-11, -1, -1, 0, -13, 11},
                             {0, -1, -17, 0, -18, 9},
                             {11, 1, 1, 0, 13, 19},
                             {0, 0, -12, 2, -10, 12},
                             {0, 1, 17, 0, 18, 21},
                             {-1, 0, -1, 1, -1, 15}}};

const QString Ann = QStringLiteral("Ann & Bob");
const QString Smith = QStringLiteral("Smith - Jones");

QString nameOf(int pair) {
    return pair == 1 ? Ann : pair == 7 ? Smith : QStringLiteral("Pair %1").arg(pair);
}

// A Standings row: the pair, its total, its VPs round by round.
QStringList standing(int pair, std::initializer_list<int> vps) {
    QStringList row{nameOf(pair)};
    for (const int v : vps) {
        row << QString::number(v);
    }
    return row;
}

// After round 3: pairs 5, 6 and 8 level on 43, listed by number.
QList<QStringList> standingsAfterRound3() {
    return {standing(7, {58, 18, 19, 21}), standing(1, {48, 13, 17, 18}),
            standing(2, {44, 17, 12, 15}), standing(5, {43, 10, 14, 19}),
            standing(6, {43, 20, 11, 12}), standing(8, {43, 12, 16, 15}),
            standing(4, {42, 15, 18, 9}),  standing(3, {39, 15, 13, 11})};
}

} // namespace

class WholeEventTest : public QObject {
    Q_OBJECT

    ScriptedPrompts m_prompts;
    ScriptedRandom m_random;
    std::unique_ptr<TSwissPairs> m_window;
    int m_adjustedScores = 0;

    template <typename T> T* find(const char* name) const {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    StringGrid* grid(const char* name) const { return find<StringGrid>(name); }

    void showPage(const QString& caption) {
        auto* tabs = find<QTabWidget>("PageControl1");
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == caption) {
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                                  tabs->tabBar()->tabRect(i).center());
                QTRY_COMPARE(tabs->currentIndex(), i);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no page ") + caption));
    }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    void typeInto(const char* editName, const QString& text) {
        auto* edit = find<QLineEdit>(editName);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }
    // Clicks cell (c, r) and types each text into it and the cells after it, Tab after each,
    // as a director goes along a row and on to the next.
    void typeCells(StringGrid* g, int c, int r, const QStringList& texts) {
        quorvane::test::clickCell(g, c, r);
        for (const QString& text : texts) {
            for (const QChar ch : text) {
                QTest::keyClicks(QApplication::focusWidget(), QString(ch));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    // A new window, as when the program starts, shown and active on its first page.
    void startWindow() {
        m_window = std::make_unique<TSwissPairs>(m_prompts, m_random);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTRY_COMPARE(m_window->LastPageCaption(), QStringLiteral("Event Setup"));
    }
    void fileCommand(const char* action, const QString& path) {
        m_prompts.answerFile(path);
        find<QAction>(action)->trigger();
        QVERIFY(m_prompts.allAnswersUsed());
    }

    void drawRound(const RoundPlay& play) {
        showPage(QStringLiteral("Draw"));
        m_prompts.answerDrawBasis(play.basis);
        for (const int n : play.random) {
            m_random.push({n});
        }
        click("SetupDraw");
        QVERIFY(m_random.usedUp());
        QVERIFY(m_prompts.allAnswersUsed());
        StringGrid* draw = grid("DrawGrid");
        for (int t = 1; t <= Tables; ++t) {
            QCOMPARE(rowOf(draw, t),
                     QStringList({QString::number(t), QString::number(play.tables[t - 1][0]),
                                  QString::number(play.tables[t - 1][1])}));
        }
    }
    void typeScores(const RoundPlay& play) {
        showPage(QStringLiteral("Raw Scores"));
        QStringList scores;
        for (const auto& table : play.scores) {
            for (const int score : table) {
                scores << QString::number(score);
            }
        }
        StringGrid* raw = grid("PairNScoreGrid");
        typeCells(raw, 3, 3, scores);
        QTRY_COMPARE(raw->cell(6, 6), scores.last());
        keepScoresNoDealGives(play);
    }
    // Some of the scores are adjusted ones no deal gives: the director keeps each, once, on
    // leaving the page.
    void keepScoresNoDealGives(const RoundPlay& play) {
        const int firstBoard =
            m_window->model().RoundList[m_window->model().CurrentRound].FirstBoard;
        for (const auto& table : play.scores) {
            for (int b = 0; b < Boards; ++b) {
                if (!isPossibleScore(table[static_cast<std::size_t>(b)], firstBoard + b)) {
                    m_prompts.answerYesNo(true);
                    ++m_adjustedScores;
                }
            }
        }
    }
    void checkIMPs(const IMPResults& expected) {
        showPage(QStringLiteral("IMP Results"));
        StringGrid* imps = grid("IMPGrid");
        QStringList datums;
        for (const int d : expected.datums) {
            datums << QString::number(d);
        }
        QCOMPARE(rowOf(imps, 1).mid(1, Boards), datums);
        for (int p = 1; p <= Pairs; ++p) {
            QStringList cells{nameOf(p)};
            for (const int v : expected.pairs[p - 1]) {
                cells << QString::number(v);
            }
            QCOMPARE(rowOf(imps, p + 1), cells);
        }
    }
    void checkStandings(int round, const QList<QStringList>& expected) {
        showPage(QStringLiteral("Standings"));
        StringGrid* vps = grid("VPGrid");
        QCOMPARE(vps->colCount(), round + 2);
        for (int i = 1; i <= Pairs; ++i) {
            QCOMPARE(rowOf(vps, i), expected[i - 1]);
        }
    }

private slots:
    void init() { startWindow(); }

    void aDirectorRunsAWholeEvent() {
        typeInto("NumberOfPairs", QStringLiteral("8"));
        typeInto("NRoundsString", QStringLiteral("3"));
        typeInto("NumberOfBoards", QStringLiteral("4"));
        typeInto("HighNumberEdit", QStringLiteral("12"));
        showPage(QStringLiteral("Pair Names"));
        QCOMPARE(m_prompts.messages(), QStringList());
        QCOMPARE(m_window->model().NTables, Tables);
        typeCells(grid("PairNameGrid"), 1, 1, {Ann});
        typeCells(grid("PairNameGrid"), 1, 7, {Smith});
        QTRY_COMPARE(grid("PairNameGrid")->cell(1, 7), Smith);

        STEP(drawRound(Round1));
        STEP(typeScores(Round1));
        STEP(checkIMPs(Round1IMPs));
        QCOMPARE(rowOf(grid("IMPGrid"), 0), QStringList({QStringLiteral("Board:"),
                                                         QStringLiteral("1"),
                                                         QStringLiteral("2"),
                                                         QStringLiteral("3"),
                                                         QStringLiteral("4"),
                                                         {},
                                                         {}}));
        STEP(checkStandings(1, {standing(6, {20, 20}), standing(7, {18, 18}), standing(2, {17, 17}),
                                standing(3, {15, 15}), standing(4, {15, 15}), standing(1, {13, 13}),
                                standing(8, {12, 12}), standing(5, {10, 10})}));

        click("NextRound");
        QCOMPARE(m_window->model().CurrentRound, 2);
        STEP(drawRound(Round2));
        STEP(typeScores(Round2));
        QCOMPARE(rowOf(grid("PairNScoreGrid"), 0, 3),
                 QStringList({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                              QStringLiteral("8")}));
        // Straight to the standings: leaving the Raw Scores page scores the round.
        STEP(checkStandings(2, {standing(7, {37, 18, 19}), standing(4, {33, 15, 18}),
                                standing(6, {31, 20, 11}), standing(1, {30, 13, 17}),
                                standing(2, {29, 17, 12}), standing(3, {28, 15, 13}),
                                standing(5, {28, 10, 18}), standing(8, {24, 12, 12})}));

        showPage(QStringLiteral("Raw Scores"));
        QCOMPARE(rowOf(grid("PairNScoreGrid"), 1, 3),
                 QStringList({QStringLiteral("50"), QStringLiteral("1000"), QStringLiteral("-635"),
                              QStringLiteral("125")}));
        typeCells(grid("PairNScoreGrid"), 5, 6, {QStringLiteral("-640")});
        STEP(checkIMPs(Round2IMPsCorrected));
        STEP(checkStandings(2, {standing(7, {37, 18, 19}), standing(4, {33, 15, 18}),
                                standing(6, {31, 20, 11}), standing(1, {30, 13, 17}),
                                standing(2, {29, 17, 12}), standing(3, {28, 15, 13}),
                                standing(8, {28, 12, 16}), standing(5, {24, 10, 14})}));

        click("NextRound");
        STEP(drawRound(Round3));
        STEP(typeScores(Round3));
        STEP(checkStandings(3, standingsAfterRound3()));

        STEP(checkIMPs(Round3IMPs));
        // Nothing was said but the list of adjusted scores of a round, and each was asked about.
        for (const QString& message : m_prompts.messages()) {
            QVERIFY2(message.contains(u"no deal can give"_s), qPrintable(message));
        }
        QCOMPARE(m_prompts.questions().size(), m_adjustedScores);
        QVERIFY(m_adjustedScores > 0);
        QVERIFY2(m_prompts.unscripted().isEmpty(), qPrintable(m_prompts.unscripted()));

        // Saved, and reloaded into the window of a fresh start: every round comes back.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Swiss003.sbk"));
        STEP(fileCommand("Save", path));
        QCOMPARE(m_prompts.fileRequests(), QStringList{QStringLiteral("Swiss003.sbk")});
        QCOMPARE(m_prompts.announcements(),
                 QStringList{QStringLiteral("OK, all information has been saved to ") + path});
        m_prompts.clearShown();
        STEP(startWindow());
        STEP(fileCommand("Open", path));
        QCOMPARE(m_prompts.announcements(),
                 QStringList{QStringLiteral("OK, all information has been reloaded from ") + path});
        QCOMPARE(find<QLineEdit>("NumberOfPairs")->text(), QStringLiteral("8"));
        QCOMPARE(m_window->model().CurrentRound, 3);
        // Leaving the setup page untouched keeps the loaded event and its round.
        STEP(checkIMPs(Round3IMPs));
        QCOMPARE(m_window->model().CurrentRound, 3);
        click("PreviousRound");
        STEP(checkIMPs(Round2IMPsCorrected));
        click("PreviousRound");
        STEP(checkIMPs(Round1IMPs));
        click("NextRound");
        click("NextRound");
        STEP(checkStandings(3, standingsAfterRound3()));
        QVERIFY(m_prompts.allAnswersUsed());
    }
};

QTEST_MAIN(WholeEventTest)
#include "whole_event_test.moc"
