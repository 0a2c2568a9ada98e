#include "engine/Model.h"
#include "support/CellFit.h"
#include "support/GridTyping.h"
#include "support/PageUnderTest.h"
#include "support/SmallEvent.h"
#include "support/WindowHarness.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/RawScoresPage.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace quorvane;
using namespace Qt::Literals::StringLiterals;
using quorvane::test::PageUnderTest;
using quorvane::test::rowOf;
using quorvane::ui::RawScoresPage;
using quorvane::ui::StringGrid;

class RawScoresPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PageUnderTest<RawScoresPage>> m;

    void open(std::unique_ptr<EventModel> model) {
        m = std::make_unique<PageUnderTest<RawScoresPage>>(std::move(model));
        m->page->RawEnter();
    }
    StringGrid* grid() const {
        return m->page->findChild<StringGrid*>(QStringLiteral("PairNScoreGrid"));
    }
    QPushButton* button(const char* name) const {
        return m->page->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QStringList row(int r) const { return rowOf(grid(), r); }
    // Board position b at table t, as the director types it.
    void type(int t, int b, const QString& score) { grid()->setCell(b + 2, t + 2, score); }
    // The four tables of one board from the scoring examples: 620 and -50 are left out and the
    // datum is 435; North-South's IMPs are 0, 0, -10 and 5. No deal gives 620 on board 1, with
    // neither side vulnerable: kept, it is an adjusted score.
    static inline const QString Adjusted620 = u"1 score no deal can give: table 4 board 1"_s;
    void typeTheFourTableBoard() {
        const QStringList scores{QStringLiteral("420"), QStringLiteral("450"),
                                 QStringLiteral("-50"), QStringLiteral("620")};
        for (int t = 1; t <= 4; ++t) {
            type(t, 1, scores[t - 1]);
        }
    }

private slots:
    // Round 2 plays boards 5 to 8 (NS, EW, both and none vulnerable). A score no deal gives is
    // marked the moment it is typed, in the error colour with the reason as its tooltip, and
    // unmarked once mended; one read from the event is marked when the page is filled.
    void aScoreNoDealGivesIsMarkedAtOnce_data() {
        QTest::addColumn<int>("board");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        QTest::newRow("4200 on board 5")
            << 1 << u"4200"_s
            << u"No deal scores 4200 for North-South on board 5 (NS vulnerable)"_s;
        QTest::newRow("-425 on board 6")
            << 2 << u"-425"_s
            << u"No deal scores -425 for North-South on board 6 (EW vulnerable)"_s;
        QTest::newRow("10 on board 8")
            << 4 << u"10"_s << u"No deal scores 10 for North-South on board 8 (none vulnerable)"_s;
        QTest::newRow("620 on board 8")
            << 4 << u"620"_s
            << u"No deal scores 620 for North-South on board 8 (none vulnerable)"_s;
        QTest::newRow("620 on board 7") << 3 << u"620"_s << QString();
        QTest::newRow("-7600 on board 7") << 3 << u"-7600"_s << QString();
        QTest::newRow("passed out") << 1 << u"0"_s << QString();
    }
    void aScoreNoDealGivesIsMarkedAtOnce() {
        QFETCH(int, board);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        test::WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"4"_s, u"2"_s, u"4"_s, u"8"_s);
        seat(h.model(), 1, {{1, 2}, {3, 4}});
        seat(h.model(), 2, {{1, 3}, {2, 4}});
        h.model().CurrentRound = 2;
        h.showPage(u"Raw Scores"_s);
        StringGrid* raw = h.grid("PairNScoreGrid");
        quorvane::test::typeIntoCell(raw, board + 2, 4, typed);
        QTRY_COMPARE(raw->cell(board + 2, 4), typed);
        QCOMPARE(raw->cellNote(board + 2, 4), note);
        const QModelIndex cell = raw->model()->index(4, board + 2);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), note);
        QCOMPARE(cell.data(Qt::BackgroundRole).isValid(), !note.isEmpty());
        if (note.isEmpty()) {
            return;
        }
        QVERIFY(cell.data(Qt::BackgroundRole) !=
                raw->model()->index(3, board + 2).data(Qt::BackgroundRole));

        // Read back with the page left, the score comes back marked; mended, the mark goes.
        h.prompts.answerYesNo(false);
        h.showPage(u"Standings"_s);
        h.showPage(u"Raw Scores"_s);
        QCOMPARE(raw->cellNote(board + 2, 4), note);
        quorvane::test::typeIntoCell(raw, board + 2, 4, u"-100"_s);
        QTRY_COMPARE(raw->cell(board + 2, 4), u"-100"_s);
        QCOMPARE(raw->cellNote(board + 2, 4), QString());
        QVERIFY(!cell.data(Qt::BackgroundRole).isValid());
    }

    // A score cell takes a whole number as it is typed; every other key is refused.
    void aScoreCellTakesOnlyAWholeNumber_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("cell");
        QTest::newRow("a score") << u"420"_s << u"420"_s;
        QTest::newRow("East-West's") << u"-1430"_s << u"-1430"_s;
        QTest::newRow("with a plus") << u"+50"_s << u"+50"_s;
        QTest::newRow("letters") << u"abc"_s << QString();
        QTest::newRow("letters among digits") << u"4a2b0"_s << u"420"_s;
        QTest::newRow("hexadecimal") << u"$1F"_s << u"1"_s;
        QTest::newRow("a sign inside") << u"4-2"_s << u"42"_s;
        QTest::newRow("two signs") << u"--5"_s << u"-5"_s;
        QTest::newRow("a decimal point") << u"42.5"_s << u"425"_s;
        QTest::newRow("blank") << u" 420 "_s << u"420"_s;
        QTest::newRow("too many digits") << u"1234567"_s << u"12345"_s;
    }
    void aScoreCellTakesOnlyAWholeNumber() {
        QFETCH(QString, keys);
        QFETCH(QString, cell);
        test::WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"4"_s, u"1"_s, u"2"_s, u"2"_s);
        h.showPage(u"Draw"_s);
        h.prompts.answerDrawBasis(0);
        h.click("SetupDraw");
        h.showPage(u"Raw Scores"_s);
        StringGrid* raw = h.grid("PairNScoreGrid");
        quorvane::test::typeIntoCell(raw, 3, 3, keys);
        QTRY_COMPARE(raw->cell(3, 3), cell);
    }

    // Round 3 of 4 boards from a set of 12 starts at board 9.
    void showsBoardsPairsAndEmptyScores() {
        auto model = smallEvent(6, 3, 4, 12);
        seat(*model, 3, {{1, 2}, {6, 3}, {5, 4}});
        model->CurrentRound = 3;
        open(std::move(model));
        QCOMPARE(grid()->accessibleName(), QStringLiteral("Raw Scores"));
        QCOMPARE(grid()->colCount(), 7);
        QCOMPARE(grid()->rowCount(), 6);
        QCOMPARE(grid()->fixedRows(), 3);
        QCOMPARE(grid()->fixedCols(), 3);
        QCOMPARE(row(0), QStringList({{},
                                      {},
                                      QStringLiteral("Board:"),
                                      QStringLiteral("9"),
                                      QStringLiteral("10"),
                                      QStringLiteral("11"),
                                      QStringLiteral("12")}));
        QCOMPARE(row(1), QStringList({{}, {}, QStringLiteral("Datum:"), {}, {}, {}, {}}));
        QCOMPARE(row(2), QStringList({QStringLiteral("Table"),
                                      QStringLiteral("NS Pair"),
                                      QStringLiteral("EW Pair"),
                                      {},
                                      {},
                                      {},
                                      {}}));
        QCOMPARE(
            row(4),
            QStringList(
                {QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("3"), {}, {}, {}, {}}));
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(grid()->colWidth(c), 60);
        }
        QCOMPARE(grid()->colWidth(3), 40);
        QCOMPARE(m->page->titleLabel()->text(),
                 QStringLiteral("NS Raw Scores and Datums For Round 3"));
        QVERIFY(!button("RandomScores")->isVisible());
        QVERIFY(grid()->isEditable());
    }

    void showsOnlyHeadingsBeforeSetup() {
        open(std::make_unique<EventModel>());
        QCOMPARE(grid()->colCount(), 3);
        QCOMPARE(grid()->rowCount(), 3);
        QCOMPARE(row(0), QStringList({{}, {}, QStringLiteral("Board:")}));
        QCOMPARE(row(2), QStringList({QStringLiteral("Table"), QStringLiteral("NS Pair"),
                                      QStringLiteral("EW Pair")}));
    }

    // Leaving a complete round with two scores no deal gives lists both in one message, then
    // asks once for each. A No leaves the round unscored and is asked again on leaving; a score
    // kept is not asked about again while it stands.
    void aScoreNoDealGivesIsKeptAfterOneConfirmation() {
        auto model = smallEvent(4, 2, 4, 8);
        seat(*model, 2, {{1, 3}, {2, 4}});
        model->CurrentRound = 2;
        open(std::move(model));
        const QStringList scores{u"4200"_s, u"110"_s, u"-620"_s, u"400"_s,
                                 u"-100"_s, u"140"_s, u"-100"_s, u"425"_s};
        for (int i = 0; i < 8; ++i) {
            type(i / 4 + 1, i % 4 + 1, scores[i]);
        }
        m->prompts.answerYesNo(true);
        m->prompts.answerYesNo(false);
        m->page->RawExit();
        QCOMPARE(m->prompts.messages(),
                 QStringList{u"2 scores no deal can give: table 1 board 5, table 2 board 8"_s});
        QCOMPARE(m->prompts.questions(),
                 (QStringList{u"No deal scores 4200 for North-South on board 5 (NS vulnerable). "
                              u"Keep it at table 1 as an adjusted score?"_s,
                              u"No deal scores 425 for North-South on board 8 (none vulnerable). "
                              u"Keep it at table 2 as an adjusted score?"_s}));
        QVERIFY(!m->model->RoundList[2].ScoresDone);
        QCOMPARE(m->model->RoundList[2].RawScore[1][1], 4200);

        m->prompts.clearShown();
        m->prompts.answerYesNo(true);
        m->page->RawExit();
        QCOMPARE(m->prompts.messages(),
                 QStringList{u"1 score no deal can give: table 2 board 8"_s});
        QCOMPARE(m->prompts.questions().size(), 1);
        QVERIFY(m->model->RoundList[2].ScoresDone);

        m->prompts.clearShown();
        m->page->RawExit();
        QVERIFY(m->prompts.shown().empty());
        QVERIFY2(m->prompts.unscripted().isEmpty(), qPrintable(m->prompts.unscripted()));
    }

    // Two tables of six boards, with board 3 missing at table 2, board 5 at table 1 and letters
    // at board 6 of table 2: one warning naming all three in table order, and every cell
    // stored.
    void oneWarningNamesEveryMissingScoreAndTheRestAreStored() {
        auto model = smallEvent(4, 1, 6, 6);
        seat(*model, 1, {{1, 2}, {3, 4}});
        open(std::move(model));
        const int scores[] = {110, 120, 130, 140, 150, 170};
        for (int t = 1; t <= 2; ++t) {
            for (int b = 1; b <= 6; ++b) {
                type(t, b, QString::number(scores[b - 1]));
            }
        }
        type(2, 3, QString());
        type(1, 5, QString());
        type(2, 6, QStringLiteral("abc"));
        type(1, 2, QStringLiteral("-420"));
        m->page->RawExit();
        QCOMPARE(
            m->prompts.messages(),
            QStringList{u"3 scores missing: table 1 board 5, table 2 board 3, table 2 board 6"_s});
        const RoundRec& round = m->model->RoundList[1];
        QCOMPARE(round.RawScore[2][3], MissingScore);
        QCOMPARE(round.RawScore[1][5], MissingScore);
        QCOMPARE(round.RawScore[2][6], MissingScore);
        QCOMPARE(round.RawScore[1][2], -420);
        QCOMPARE(round.RawScore[2][5], 150);
        QVERIFY(!round.ScoresDone);
        QVERIFY(!round.DatumsDone);
    }

    // A page read back and left again with nothing typed warns of the same cell, letters
    // included; what is typed after a reading is read at the next, whichever cell it is in.
    void leavingAgainWarnsOfTheSameCellUntilItIsTyped() {
        auto model = smallEvent(4, 1, 2, 2);
        seat(*model, 1, {{1, 2}, {3, 4}});
        open(std::move(model));
        type(1, 1, QStringLiteral("420"));
        type(1, 2, QStringLiteral("abc"));
        type(2, 1, QStringLiteral("-50"));
        const QString secondBoard = u"2 scores missing: table 1 board 2, table 2 board 2"_s;
        for (int leaving = 0; leaving < 2; ++leaving) {
            m->page->RawExit();
            QCOMPARE(m->prompts.messages(), QStringList{secondBoard});
            m->prompts.clearShown();
            QCOMPARE(m->model->RoundList[1].RawScore[1][2], MissingScore);
        }
        type(1, 2, QStringLiteral("100"));
        m->page->RawExit();
        QCOMPARE(m->prompts.messages(), QStringList{u"1 score missing: table 2 board 2"_s});
        m->prompts.clearShown();
        type(2, 2, QStringLiteral("0"));
        type(2, 1, QStringLiteral("-90"));
        m->page->RawExit();
        QVERIFY(m->prompts.messages().isEmpty());
        const RoundRec& round = m->model->RoundList[1];
        QVERIFY(round.ScoresDone);
        QCOMPARE(round.RawScore[1][2], 100);
        QCOMPARE(round.RawScore[2][1], -90);
    }

    // The warning names the board by the number heading its column.
    void namesTheBoardByItsNumberInTheSet() {
        auto model = smallEvent(2, 2, 4, 8);
        seat(*model, 2, {{1, 2}});
        model->CurrentRound = 2;
        open(std::move(model));
        m->page->RawExit();
        QCOMPARE(m->prompts.messages(),
                 QStringList{u"4 scores missing: table 1 board 5, table 1 board 6, table 1 board "
                             u"7, table 1 board 8"_s});
    }

    // A round hardly begun at the largest event: the first twenty cells named, the rest
    // counted, in one message.
    void aLongListNamesTheFirstCellsAndCountsTheRest() {
        auto model = smallEvent(1000, 1, 8, 8);
        std::vector<std::pair<int, int>> tables;
        for (int t = 1; t <= 500; ++t) {
            tables.emplace_back(2 * t - 1, 2 * t);
        }
        seat(*model, 1, tables);
        open(std::move(model));
        type(1, 1, u"420"_s);
        m->page->RawExit();
        QStringList named;
        for (int b = 2; b <= 8; ++b) {
            named << u"table 1 board %1"_s.arg(b);
        }
        for (int t = 2; named.size() < 20; ++t) {
            for (int b = 1; b <= 8 && named.size() < 20; ++b) {
                named << u"table %1 board %2"_s.arg(t).arg(b);
            }
        }
        QCOMPARE(m->prompts.messages(), QStringList{u"3999 scores missing: "_s +
                                                    named.join(u", "_s) + u" and 3979 more"_s});
    }

    void computeDatumsScoresPostsAndShowsTheDatums() {
        open(smallEvent(8, 1, 1, 1));
        seat(*m->model, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
        m->page->RawEnter();
        typeTheFourTableBoard();
        m->prompts.answerYesNo(true);
        QTest::mouseClick(button("RawScoresDatumButton"), Qt::LeftButton);
        QCOMPARE(m->prompts.messages(), QStringList{Adjusted620});
        QCOMPARE(grid()->cell(3, 1), QStringLiteral("435"));
        const RoundRec& round = m->model->RoundList[1];
        QVERIFY(round.ScoresDone);
        QVERIFY(round.DatumsDone);
        // Table 3's North-South lost by 10 IMPs: 12 VPs on the 1-board scale, 18 to East-West.
        QCOMPARE(m->model->PairList[5].RoundIMPs[1], -10);
        QCOMPARE(m->model->PairList[5].RoundVPs[1], 12);
        QCOMPARE(m->model->PairList[6].RoundIMPs[1], 10);
        QCOMPARE(m->model->PairList[6].RoundVPs[1], 18);
        QCOMPARE(m->model->PairList[7].RoundIMPs[1], 5);
    }

    // A round without a stored draw has no pairs to give results to: leaving the page or
    // Compute Datums says so, keeps what was typed and scores nothing, even with every score in.
    void aRoundWithoutADrawIsNotScored_data() {
        QTest::addColumn<bool>("computeDatums");
        QTest::newRow("leaving the page") << false;
        QTest::newRow("Compute Datums") << true;
    }
    void aRoundWithoutADrawIsNotScored() {
        QFETCH(bool, computeDatums);
        auto model = smallEvent(8, 2, 1, 1);
        model->CurrentRound = 2;
        open(std::move(model));
        typeTheFourTableBoard();
        if (computeDatums) {
            QTest::mouseClick(button("RawScoresDatumButton"), Qt::LeftButton);
        } else {
            m->page->RawExit();
        }
        QCOMPARE(m->prompts.messages(),
                 QStringList{QStringLiteral("Round 2 has no draw yet: set up the draw first.")});
        const RoundRec& round = m->model->RoundList[2];
        QVERIFY(!round.ScoresDone);
        QVERIFY(!round.DatumsDone);
        QCOMPARE(round.RawScore[4][1], 620);
        QCOMPARE(row(1).mid(3), QStringList{QString()});
        for (int p = 0; p <= 8; ++p) {
            QCOMPARE(m->model->PairList[p].RoundVPs[2], 0);
        }
    }

    // Seven pairs: pair 7 sits out against the bye at table 4, which shows it as "bye", not as
    // pair 0. Its row is greyed and takes no typing, needs no score, and what it holds (here a
    // score left in the round) is neither shown nor counted: the datum of 100, 200 and 600 is
    // the middle 200, the bye table has no IMPs and its pair has its 15 VPs.
    void theByeTableNeedsNoScoreAndTakesNoPart() {
        auto model = smallEvent(7, 1, 1, 1);
        seat(*model, 1, {{1, 2}, {3, 4}, {5, 6}, {0, 7}});
        model->RoundList[1].RawScore[4][1] = 9990;
        open(std::move(model));
        QCOMPARE(row(6), QStringList({QStringLiteral("4"), QStringLiteral("bye"),
                                      QStringLiteral("7"), QString()}));
        QVERIFY(grid()->isRowLocked(6));
        QVERIFY(!grid()->isRowLocked(5));
        const QModelIndex bye = grid()->model()->index(6, 3);
        QVERIFY(!(grid()->model()->flags(bye) & Qt::ItemIsEditable));
        QVERIFY(grid()->model()->flags(grid()->model()->index(5, 3)) & Qt::ItemIsEditable);
        QVERIFY(!grid()->model()->setData(bye, QStringLiteral("420"), Qt::EditRole));
        QVERIFY(grid()->model()->data(bye, Qt::BackgroundRole).isValid());

        type(1, 1, QStringLiteral("100"));
        type(2, 1, QStringLiteral("600"));
        type(3, 1, QStringLiteral("200"));
        QTest::mouseClick(button("RawScoresDatumButton"), Qt::LeftButton);
        QVERIFY(m->prompts.messages().isEmpty());
        const RoundRec& round = m->model->RoundList[1];
        QVERIFY(round.ScoresDone && round.DatumsDone);
        QCOMPARE(grid()->cell(3, 1), QStringLiteral("200"));
        QCOMPARE(round.NSImps[4][1], 0);
        QCOMPARE(round.NSImps[1][1], -3);
        QCOMPARE(m->model->PairList[7].RoundVPs[1], 15);
        QCOMPARE(m->model->PairList[7].RoundIMPs[1], 0);
        QCOMPARE(round.RawScore[4][1], 9990);
    }

    // A round scored once keeps its results when its page is left with a score erased; the
    // erased cell is missing in the round and shows empty under the old datums.
    void anErasedScoreKeepsTheEarlierResults() {
        open(smallEvent(8, 1, 1, 1));
        seat(*m->model, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
        m->page->RawEnter();
        typeTheFourTableBoard();
        m->prompts.answerYesNo(true);
        m->page->RawExit();
        QCOMPARE(m->prompts.messages(), QStringList{Adjusted620});
        m->prompts.clearShown();

        m->page->RawEnter();
        type(3, 1, QString());
        m->page->RawExit();
        QCOMPARE(m->prompts.messages(), QStringList{u"1 score missing: table 3 board 1"_s});
        const RoundRec& round = m->model->RoundList[1];
        QCOMPARE(round.RawScore[3][1], MissingScore);
        QVERIFY(round.ScoresDone && round.DatumsDone);
        QCOMPARE(round.Datum[1], 435);
        QCOMPARE(round.NSImps[3][1], -10);
        QCOMPARE(m->model->PairList[5].RoundVPs[1], 12);

        m->page->RawEnter();
        QCOMPARE(grid()->cell(3, 5), QString());
        QCOMPARE(grid()->cell(3, 1), QStringLiteral("435"));
        QCOMPARE(grid()->cell(3, 6), QStringLiteral("620"));
    }

    // A grand slam's -1430 needs more than the 40 pixels of a board column in the page's font;
    // its column widens to show it whole, while a column of three-digit scores keeps its 40.
    void aLongScoreWidensOnlyItsColumn() {
        auto model = smallEvent(4, 1, 2, 2);
        model->RoundList[1].RawScore[1][1] = -1430;
        model->RoundList[1].RawScore[2][1] = 420;
        model->RoundList[1].RawScore[1][2] = -420;
        model->RoundList[1].RawScore[2][2] = 650;
        open(std::move(model));
        QCoreApplication::processEvents(); // the grid hears of its filled cells
        QVERIFY(quorvane::test::showsWhole(grid(), 3, 3));
        QVERIFY(grid()->shownColWidth(3) > 40);
        QCOMPARE(grid()->neededColWidth(4), 40);
        QCOMPARE(grid()->colWidth(3), 40);
    }

    // Drawn board by board, the first of each board's scores is -500.
    void randomScoresFillTheGridAndLeaveTheDatums() {
        auto model = smallEvent(4, 1, 2, 2);
        model->Debugging = true;
        open(std::move(model));
        QVERIFY(button("RandomScores")->isVisible());
        m->random.push({0, 0, 0, 0});
        QTest::mouseClick(button("RandomScores"), Qt::LeftButton);
        QVERIFY(m->random.usedUp());
        QCOMPARE(row(3).mid(3), QStringList({QStringLiteral("-500"), QStringLiteral("-500")}));
        QCOMPARE(row(4).mid(3), QStringList({QStringLiteral("-500"), QStringLiteral("-500")}));
        QCOMPARE(row(1).mid(3), QStringList({{}, {}}));
        QVERIFY(m->model->RoundList[1].ScoresDone);
        QVERIFY(!m->model->RoundList[1].DatumsDone);
    }

    // Random Scores for a round of 1000 pairs over the 16 boards of the cycle gives only scores
    // a deal can give, so leaving the page scores the round without a question.
    void randomScoresAtAThousandPairsAskNothing() {
        m.reset(); // its page would keep the window from becoming active
        test::WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"1000"_s, u"1"_s, u"16"_s, u"16"_s);
        h.showPage(u"Draw"_s);
        h.prompts.answerDrawBasis(0);
        h.click("SetupDraw");
        h.model().Debugging = true;
        h.showPage(u"Raw Scores"_s);
        h.click("RandomScores");
        h.showPage(u"IMP Results"_s);
        QCOMPARE(h.pageShown(), u"IMP Results"_s);
        QCOMPARE(h.prompts.questions(), QStringList());
        QCOMPARE(h.prompts.messages(), QStringList());
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
        QVERIFY(h.model().RoundList[1].DatumsDone);
    }
};

QTEST_MAIN(RawScoresPageTest)
#include "raw_scores_page_test.moc"
