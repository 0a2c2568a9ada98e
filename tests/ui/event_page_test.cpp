/*
 * Drives the Event Setup page of a real main window and checks what leaving that page does to the
 * event model. A test builds its own window, types texts or edits the model directly, switches
 * pages to make the setup run, then compares the model and the recorded prompts. The prompts
 * object stands between page and test: answers to yes/no questions are queued before the page
 * switch that raises them, and messages and questions are read back afterwards. Data-driven tests
 * take their rows from a slot of the same name ending in _data. The last tests look at the
 * controls themselves: names, positions, tab order and fixed texts.
 */
#include "engine/EventFile.h"
#include "engine/Scoring.h"
#include "support/ClubEvent.h"
#include "support/SmallEvent.h"
#include "support/WindowHarness.h"
#include "ui/pages/EventPage.h"
#include "ui/session/Session.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <utility>
#include <vector>

using quorvane::test::WindowHarness;
using namespace Qt::Literals::StringLiterals;

namespace {

// These texts are compared character by character with what the page shows, so a change of wording
// there, down to a double blank, has to be repeated here.
const QString PairsMessage = QStringLiteral("Please re-enter the number of pairs.");
const QString RoundsMessage = QStringLiteral("Please re-enter the number of rounds.");
const QString BoardsMessage = QStringLiteral("Please re-enter the number of boards per round.");
const QString OddWarning = QStringLiteral("WARNING! This program will not work correctly with an "
                                          "odd number of pairs.  Continue at your own risk!");
// The argument is the phrase inside the brackets, for example "the scores of round 1 of 24 pairs";
// the tests use it to pin down which rounds and how many pairs the page says would be lost.
QString restartQuestion(const QString& loss) {
    return QStringLiteral("Do you want to restart the event, discarding all information "
                          "previously typed in (%1)?")
        .arg(loss);
}

// The number is the boards per round as typed, even when that count is itself refused: the rows
// below expect setMessage(65) and setMessage(0).
QString setMessage(int boards) {
    return QStringLiteral("You need to have a larger set of boards if you are going to play %1 "
                          "boards per round!")
        .arg(boards);
}

// Round 1 of the default event drawn 1-2, 3-4, ..., 23-24 and scored: North-South scores 400 at
// table 12 on board 8 and 0 everywhere else, so every datum is 0, pair 23 wins its match by 9
// IMPs, 18-12, and every other match is level at 15-15.
void playRoundOne(quorvane::EventModel& m) {
    // Table t seats pairs 2t-1 and 2t, so t = 12 gives 23 and 24, the two pairs that later tests
    // follow.
    std::vector<std::pair<int, int>> tables;
    for (int t = 1; t <= 12; ++t) {
        tables.emplace_back(2 * t - 1, 2 * t);
    }
    seat(m, 1, tables);
    quorvane::RoundRec& round = m.RoundList[1];
    for (int t = 1; t <= 12; ++t) {
        // Every one of the 8 boards at all 12 tables gets a score, so no MissingScore is left in
        // the part of the round that is in play.
        for (int b = 1; b <= 8; ++b) {
            round.RawScore[t][b] = t == 12 && b == 8 ? 400 : 0;
        }
    }
    round.ScoresDone = true;
    // Scoring comes before posting: the results of the round have to exist before they are carried
    // over to the pairs. Afterwards pair 23 holds 18 in RoundVPs[1], which the shrinking test
    // checks before it goes on.
    quorvane::ScoreRound(m, round);
    quorvane::PostRoundResults(m, 1);
}

// The event the started rows begin from: the page's texts at start.
void setUpDefaultEvent(WindowHarness& h) {
    // The order is pairs, rounds, boards per round, highest board of the set. The setup ends on
    // the Pair Names page, so a test that wants to change something must first go back to Event
    // Setup or call setUpEvent again.
    h.setUpEvent(QStringLiteral("24"), QStringLiteral("8"), QStringLiteral("8"),
                 QStringLiteral("32"));
}

} // namespace

// Every test creates its own WindowHarness, so no model, prompt or queued answer passes from one
// test to the next, and the tests can run singly or in any order.
class EventPageTest : public QObject {
    Q_OBJECT

private slots:
    // One row is one attempt to leave the page. The four texts are the input; messages lists the
    // expected prompts in the order shown; applied tells whether new settings are taken over; the
    // remaining columns are the model's settings afterwards.
    void setupChecks_data() {
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("rounds");
        QTest::addColumn<QString>("boards");
        QTest::addColumn<QString>("setSize");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<int>("nPairs");
        QTest::addColumn<int>("nRounds");
        QTest::addColumn<int>("nBoards");
        QTest::addColumn<int>("maxBoard");
        QTest::addColumn<int>("tables");
        QTest::addColumn<bool>("odd");
        // Rows that are not applied expect the settings as they were: all zero on a fresh
        // window, the default event of 24 pairs when started.
        QTest::newRow("texts at start")
            << false << u"24"_s << u"8"_s << u"8"_s << u"32"_s << QStringList() << true << 24 << 8
            << 8 << 32 << 12 << false;
        // The smallest event: two pairs can meet once, so 1 round passes, while the next row asks
        // for 2 and is refused. Two pairs fill one table.
        QTest::newRow("2 pairs 1 round")
            << false << u"2"_s << u"1"_s << u"8"_s << u"32"_s << QStringList() << true << 2 << 1
            << 8 << 32 << 1 << false;
        QTest::newRow("2 pairs 2 rounds")
            << false << u"2"_s << u"2"_s << u"8"_s << u"32"_s << QStringList{RoundsMessage} << false
            << 0 << 0 << 0 << 0 << 0 << false;
        // One above the limit; the row with 1000 pairs further down shows the limit itself being
        // accepted. 8 rounds are still fine for 1001 pairs, so there is no second message.
        QTest::newRow("1001 pairs")
            << false << u"1001"_s << u"8"_s << u"8"_s << u"32"_s << QStringList{PairsMessage}
            << false << 0 << 0 << 0 << 0 << 0 << false;
        // When the pairs cannot be read, the rounds are judged against the number in force. On a
        // fresh window that is 0, so 8 rounds fail as well and two messages appear; with 24 in
        // force, as in the next row, only the pairs are refused.
        QTest::newRow("pairs not a number, none in force")
            << false << u"abc"_s << u"8"_s << u"8"_s << u"32"_s
            << QStringList{PairsMessage, RoundsMessage} << false << 0 << 0 << 0 << 0 << 0 << false;
        QTest::newRow("pairs not a number, 24 in force")
            << true << u"abc"_s << u"8"_s << u"8"_s << u"32"_s << QStringList{PairsMessage} << false
            << 24 << 8 << 8 << 32 << 12 << false;
        // 65 fails twice: it is above the 64 boards that a later row accepts, and a set of 32 is
        // too small for it.
        QTest::newRow("65 boards") << false << u"24"_s << u"8"_s << u"65"_s << u"32"_s
                                   << QStringList{BoardsMessage, setMessage(65)} << false << 0 << 0
                                   << 0 << 0 << 0 << false;
        QTest::newRow("set of 7 for 8 boards")
            << false << u"24"_s << u"8"_s << u"8"_s << u"7"_s << QStringList{setMessage(8)} << false
            << 0 << 0 << 0 << 0 << 0 << false;
        // The boundary of the set check: a set of 8 is just enough for 8 boards per round, where 7
        // in the row above is not.
        QTest::newRow("set equal to the boards")
            << false << u"24"_s << u"8"_s << u"8"_s << u"8"_s << QStringList() << true << 24 << 8
            << 8 << 8 << 12 << false;
        // An unreadable set size falls back on the one in force. That is 0 here, less than the 8
        // boards, so the set message appears; in the next row it is 32, which is large enough, and
        // nothing is reported.
        QTest::newRow("set not a number, none in force")
            << false << u"24"_s << u"8"_s << u"8"_s << u"x"_s << QStringList{setMessage(8)} << false
            << 0 << 0 << 0 << 0 << 0 << false;
        // Falling back on 32 leaves all four settings equal to those in force, so the row expects
        // no message, no question and no change, and counts as not applied.
        QTest::newRow("set not a number, 32 in force")
            << true << u"24"_s << u"8"_s << u"8"_s << u"x"_s << QStringList() << false << 24 << 8
            << 8 << 32 << 12 << false;
        // An odd number is warned about but accepted. The tables are rounded up, 25 pairs giving
        // 13, so that the pair left over has a table too.
        QTest::newRow("25 pairs") << false << u"25"_s << u"8"_s << u"8"_s << u"32"_s
                                  << QStringList{OddWarning} << true << 25 << 8 << 8 << 32 << 13
                                  << true;
        // Rounds have a ceiling of their own besides the number of pairs: 150 pairs could meet
        // many more opponents, yet 101 rounds are refused and 100 in the next row pass.
        QTest::newRow("101 rounds of 150 pairs")
            << false << u"150"_s << u"101"_s << u"8"_s << u"32"_s << QStringList{RoundsMessage}
            << false << 0 << 0 << 0 << 0 << 0 << false;
        QTest::newRow("100 rounds of 150 pairs")
            << false << u"150"_s << u"100"_s << u"8"_s << u"32"_s << QStringList() << true << 150
            << 100 << 8 << 32 << 75 << false;
        // Pairs, rounds and boards all at their highest accepted values together, which makes 500
        // tables; the check of the last table and board in setupChecks then reaches
        // RawScore[500][64].
        QTest::newRow("1000 pairs 64 boards")
            << false << u"1000"_s << u"100"_s << u"64"_s << u"64"_s << QStringList() << true << 1000
            << 100 << 64 << 64 << 500 << false;
        // A failing check does not stop the ones after it: all four messages come in one go, in
        // the order of the fields. The set of -1 is refused because it is below the 0 boards
        // typed.
        QTest::newRow("every test failing")
            << false << u"0"_s << u"0"_s << u"0"_s << u"-1"_s
            << QStringList{PairsMessage, RoundsMessage, BoardsMessage, setMessage(0)} << false << 0
            << 0 << 0 << 0 << 0 << false;
        // The number reader takes $, 0x and X as hexadecimal prefixes and skips blanks in front:
        // $18 is 16 + 8 = 24. Blanks behind a number are not skipped, as the "trailing blank" row
        // shows.
        QTest::newRow("hexadecimal and leading blanks")
            << false << u"$18"_s << u"0x8"_s << u"X8"_s << u"  32"_s << QStringList() << true << 24
            << 8 << 8 << 32 << 12 << false;
        // The lowest and highest ints: the rounds are bounded by them without overflowing.
        QTest::newRow("pairs at the lowest int")
            << false << u"-2147483648"_s << u"8"_s << u"8"_s << u"32"_s
            << QStringList{PairsMessage, RoundsMessage} << false << 0 << 0 << 0 << 0 << 0 << false;
        // Only the pairs are refused: 8 rounds are well within what so many pairs would allow. A
        // bound that overflowed to a negative number would add the rounds message here.
        QTest::newRow("pairs at the highest int")
            << false << u"2147483647"_s << u"8"_s << u"8"_s << u"32"_s << QStringList{PairsMessage}
            << false << 0 << 0 << 0 << 0 << 0 << false;
        // One below the lowest int, so the text cannot be held as a number.
        QTest::newRow("pairs beyond the int range")
            << false << u"-2147483649"_s << u"8"_s << u"8"_s << u"32"_s
            << QStringList{PairsMessage, RoundsMessage} << false << 0 << 0 << 0 << 0 << 0 << false;
        QTest::newRow("trailing blank")
            << false << u"24 "_s << u"8"_s << u"8"_s << u"32"_s
            << QStringList{PairsMessage, RoundsMessage} << false << 0 << 0 << 0 << 0 << 0 << false;
        // 30 pairs would pass alone, but 40 rounds are too many for them. The model must still say
        // 24 and 8: settings are taken all together or not at all.
        QTest::newRow("rejected keeps every setting")
            << true << u"30"_s << u"40"_s << u"8"_s << u"32"_s << QStringList{RoundsMessage}
            << false << 24 << 8 << 8 << 32 << 12 << false;
        // Pairs, rounds and set all pass and only the 65 boards fail. 31 is odd, yet no warning is
        // expected, since the odd-number warning belongs to a setup that goes through.
        QTest::newRow("pairs that passed are not taken")
            << true << u"31"_s << u"9"_s << u"65"_s << u"100"_s << QStringList{BoardsMessage}
            << false << 24 << 8 << 8 << 32 << 12 << false;
    }
    // Runs one row: with started set, the default event is set up first and the row's texts are a
    // second setup on top of it.
    void setupChecks() {
        QFETCH(bool, started);
        QFETCH(QString, pairs);
        QFETCH(QString, rounds);
        QFETCH(QString, boards);
        QFETCH(QString, setSize);
        QFETCH(QStringList, messages);
        QFETCH(bool, applied);
        WindowHarness h;
        QVERIFY(h.start());
        if (started) {
            setUpDefaultEvent(h);
            // The first setup must be silent; otherwise its prompts would be mixed with those of
            // the row and the comparison of messages below would mean nothing.
            QVERIFY(h.prompts.shown().empty());
            // A round other than the starting one, 1, so that a setup which wrongly resets the
            // round is noticed.
            h.model().CurrentRound = 5;
        }
        if (started && applied) {
            h.prompts.answerYesNo(false);
        }

        h.setUpEvent(pairs, rounds, boards, setSize);
        QCOMPARE(h.prompts.messages(), messages);
        QCOMPARE(h.prompts.questions().size(), started && applied ? 1 : 0);
        // A question without a queued answer is recorded as unscripted; the check makes it fail
        // the row with its text in the output.
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
        const quorvane::EventModel& m = h.model();
        // A rejected setup leaves the round of a started event where it was.
        QCOMPARE(m.CurrentRound, started ? 5 : 1);
        // A refused setup neither starts a fresh event nor ends one that is running.
        QCOMPARE(m.EventStarted, started || applied);
        QTEST(m.NPairs, "nPairs");
        QTEST(m.NRoundsToPlay, "nRounds");
        QTEST(m.NBdsPerRound, "nBoards");
        QTEST(m.MaxBoardNo, "maxBoard");
        QTEST(m.NTables, "tables");
        QTEST(m.OddPairs, "odd");
        // A fresh event is filled in to its very edge: the last pair has its default name, the
        // last round its number, and the last board at the last table of round 1 has no score yet.
        // Slot 0 of the pairs is the Phantom, so real pairs count from 1.
        if (applied && !started) {
            QCOMPARE(m.EventNameStr, std::string("Merriton Swiss Pairs"));
            QCOMPARE(m.EventDateStr, std::string("17 August, 2002"));
            QCOMPARE(m.PairList[0].Name, std::string("Phantom"));
            QCOMPARE(m.PairList[m.NPairs].Name, "Pair " + std::to_string(m.NPairs));
            QCOMPARE(m.RoundList[m.NRoundsToPlay].Number, m.NRoundsToPlay);
            QCOMPARE(m.RoundList[1].RawScore[m.NTables][m.NBdsPerRound], quorvane::MissingScore);
        }
    }

    // Answering No still takes the new settings; it only spares the pairs, draws and scores. The
    // changed number of boards raises the question, since a new name alone does not, as the
    // renaming test shows.
    void restartAnsweredNoKeepsRecordsButTakesTheSettings() {
        WindowHarness h;
        QVERIFY(h.start());
        setUpDefaultEvent(h);
        h.showPage(QStringLiteral("Event Setup"));
        h.model().PairList[3].Name = "Smith - Jones";
        h.model().RoundList[2].DrawDone = true;
        h.model().RoundList[2].RawScore[4][5] = 420;

        // The answer is queued before the page is left, because the question comes up during the
        // switch to Pair Names.
        h.prompts.answerYesNo(false);
        h.setText("EventName", QStringLiteral("Club Swiss"));
        h.setText("EventDate", QStringLiteral("1 May"));
        h.setText("NumberOfBoards", QStringLiteral("6"));
        h.showPage(QStringLiteral("Pair Names"));

        // Only round 2 was marked as drawn, yet the text says rounds 1 to 2: the range runs up to
        // the last drawn round. A raw score alone does not make it speak of scores, as ScoresDone
        // was not set.
        QCOMPARE(h.prompts.questions(),
                 QStringList{restartQuestion(u"the draws of rounds 1 to 2 of 24 pairs"_s)});
        QVERIFY(h.prompts.messages().isEmpty());
        const quorvane::EventModel& m = h.model();
        QCOMPARE(m.PairList[3].Name, std::string("Smith - Jones"));
        QVERIFY(m.RoundList[2].DrawDone);
        QCOMPARE(m.RoundList[2].RawScore[4][5], 420);
        QCOMPARE(m.NBdsPerRound, 6);
        QCOMPARE(m.EventNameStr, std::string("Club Swiss"));
        QCOMPARE(m.EventDateStr, std::string("1 May"));
    }

    // The counterpart of the No case: names, VPs, draws and raw scores all return to those of a
    // fresh event.
    void restartAnsweredYesStartsAgain() {
        WindowHarness h;
        QVERIFY(h.start());
        setUpDefaultEvent(h);
        h.showPage(QStringLiteral("Event Setup"));
        h.model().PairList[3].Name = "Smith - Jones";
        h.model().PairList[3].RoundVPs[1] = 20;
        h.model().RoundList[2].DrawDone = true;
        h.model().RoundList[2].ScoresDone = true;
        h.model().RoundList[2].RawScore[4][5] = 420;

        h.prompts.answerYesNo(true);
        h.setText("NumberOfPairs", u"22"_s);
        h.showPage(QStringLiteral("Pair Names"));

        // With ScoresDone set the question names scores instead of draws. It gives the 24 pairs
        // still in force, not the 22 just typed, because it describes what would be lost.
        QCOMPARE(h.prompts.questions(),
                 QStringList{restartQuestion(u"the scores of rounds 1 to 2 of 24 pairs"_s)});
        const quorvane::EventModel& m = h.model();
        QCOMPARE(m.PairList[3].Name, std::string("Pair 3"));
        QCOMPARE(m.PairList[3].RoundVPs[1], 0);
        QVERIFY(!m.RoundList[2].DrawDone);
        QCOMPARE(m.RoundList[2].RawScore[4][5], quorvane::MissingScore);
        // The page being entered must show the reset name, not only the model. Grid cells are
        // addressed as column, then row.
        QCOMPARE(h.grid("PairNameGrid")->cell(1, 3), QStringLiteral("Pair 3"));
    }

    // Keeping the event while making it larger: what is new starts as in a fresh event, what
    // was there stays.
    void growingWithoutRestartStartsTheNewPartFresh() {
        WindowHarness h;
        QVERIFY(h.start());
        setUpDefaultEvent(h);
        h.showPage(QStringLiteral("Event Setup"));
        h.model().PairList[24].Name = "Last - Pair";
        h.model().RoundList[8].RawScore[12][8] = 110;
        // Pair 26 and round 9 lie outside the event of 24 pairs and 8 rounds. Stale values are put
        // there on purpose: growing has to overwrite them.
        h.model().PairList[26].Name = "left over";
        h.model().RoundList[9].RawScore[1][1] = 50;

        h.prompts.answerYesNo(false);
        h.setUpEvent(QStringLiteral("26"), QStringLiteral("10"), QStringLiteral("9"),
                     QStringLiteral("36"));

        const quorvane::EventModel& m = h.model();
        QCOMPARE(m.PairList[24].Name, std::string("Last - Pair"));
        QCOMPARE(m.PairList[26].Name, std::string("Pair 26"));
        QCOMPARE(m.PairList[26].Number, 26);
        QCOMPARE(m.RoundList[8].RawScore[12][8], 110);
        // Round 8 existed before but gains table 13, from 26 pairs, and board 9. Only these new
        // cells become missing; the 110 at table 12, board 8 stays.
        QCOMPARE(m.RoundList[8].RawScore[13][1], quorvane::MissingScore);
        QCOMPARE(m.RoundList[8].RawScore[1][9], quorvane::MissingScore);
        QCOMPARE(m.RoundList[9].RawScore[1][1], quorvane::MissingScore);
        QCOMPARE(m.RoundList[10].Number, 10);
        // Nine earlier rounds use 81 boards, which is twice through the set of 36 and 9 more, so
        // round 10 starts at board 10.
        QCOMPARE(m.RoundList[10].FirstBoard, 10); // last board 10 x 9 - 2 x 36 = 18
    }

    // 24 pairs play round 1; the event shrinks to 20 pairs and 6 rounds and grows back to 24
    // and 8, answering No each time. Pair 23, "Smith - Jones", keeps its name, opponent and VPs,
    // round 1 its draw and scores at table 12, and round 8 its draw: none of it was ever left
    // out of the event in the director's eyes, only hidden for a while.
    void shrinkingAndGrowingAgainKeepsWhatExists() {
        WindowHarness h;
        QVERIFY(h.start());
        setUpDefaultEvent(h);
        // The reference is kept across both later setups, which change this model in place.
        quorvane::EventModel& m = h.model();
        playRoundOne(m);
        // Round 8 is drawn although the event will shrink to 6 rounds, so its draw is out of range
        // for a while and must come back.
        seat(m, 8, {{23, 1}});
        QCOMPARE(h.pageShown(), u"Pair Names"_s);
        h.grid("PairNameGrid")->setCell(1, 23, u"Smith - Jones"_s);
        const quorvane::VP vps = m.PairList[23].RoundVPs[1];
        QCOMPARE(vps, 18);

        // Each setup raises its own question, so an answer is queued before each one.
        h.prompts.answerYesNo(false);
        h.setUpEvent(u"20"_s, u"6"_s, u"8"_s, u"32"_s);
        h.prompts.answerYesNo(false);
        h.setUpEvent(u"24"_s, u"8"_s, u"8"_s, u"32"_s);

        // Scores take precedence over draws in the text: round 8 is drawn too, but only the scored
        // round 1 is named. The second question speaks of 20 pairs, the number in force by then.
        QCOMPARE(h.prompts.questions(),
                 (QStringList{restartQuestion(u"the scores of round 1 of 24 pairs"_s),
                              restartQuestion(u"the scores of round 1 of 20 pairs"_s)}));
        QVERIFY(h.prompts.messages().isEmpty());
        QCOMPARE(m.PairList[23].Name, std::string("Smith - Jones"));
        QCOMPARE(m.PairList[23].RoundVPs[1], vps);
        QCOMPARE(m.PairList[23].Opponent[1], 24);
        QCOMPARE(m.PairList[23].Place[1], 0.0);
        QCOMPARE(m.RoundList[1].NSPair[12], 23);
        QCOMPARE(m.RoundList[1].RawScore[12][8], 400);
        QVERIFY(m.RoundList[1].ScoresDone && m.RoundList[1].DatumsDone);
        QVERIFY(m.RoundList[8].DrawDone);
        QCOMPARE(m.RoundList[8].NSPair[1], 23);
        h.showPage(u"Pair Names"_s);
        QCOMPARE(h.grid("PairNameGrid")->cell(1, 23), u"Smith - Jones"_s);
    }

    // Two pairs join after round 1 was scored: they have no VPs and stand below every pair that
    // has some, on the Standings page and for the next draw, also once round 1 is scored again;
    // they were seated at no table of it and take no bye for it.
    void lateEntriesStandBelowEveryPairWithVPs() {
        WindowHarness h;
        QVERIFY(h.start());
        setUpDefaultEvent(h);
        quorvane::EventModel& m = h.model();
        playRoundOne(m);
        h.prompts.answerYesNo(false);
        h.setUpEvent(u"26"_s, u"8"_s, u"8"_s, u"32"_s);

        QCOMPARE(m.PairList[25].Name, std::string("Pair 25"));
        // Places count from 0, the leading pair 23 having 0.0 in the shrinking test. The 24 pairs
        // with VPs take 0 to 23, and the two newcomers share 24 and 25, which averages 24.5.
        QCOMPARE(m.PairList[25].Place[1], 24.5);
        QCOMPARE(m.PairList[26].Place[1], 24.5);
        h.showPage(u"Standings"_s);
        const auto* standings = h.grid("VPGrid");
        // One heading row and 26 pairs.
        QCOMPARE(standings->rowCount(), 27);
        QCOMPARE((QStringList{standings->cell(0, 25), standings->cell(0, 26)}),
                 (QStringList{u"Pair 25"_s, u"Pair 26"_s}));
        // Row 24 is the lowest of the original pairs: pair 24, which lost 12-18. Even it stands
        // above the newcomers with 0.
        QCOMPARE(standings->cell(1, 24), u"12"_s);

        // Passing through Raw Scores makes round 1 be scored again. The prompts are cleared only
        // after that page is open, so the check for messages covers just the step to Standings.
        h.showPage(u"Raw Scores"_s);
        h.prompts.clearShown();
        h.showPage(u"Standings"_s);
        QCOMPARE(h.prompts.messages(), QStringList());
        QCOMPARE(m.PairList[25].RoundVPs[1], 0);
        QCOMPARE(m.PairList[26].Place[1], 24.5);
        QCOMPARE(standings->cell(0, 26), u"Pair 26"_s);
    }

    // A name or date read from a file may be longer than the edit takes. Passing through the
    // page keeps it whole; an edit the director makes is taken as typed.
    void aLongLoadedTextIsKeptUnlessEdited_data() {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("expected");
        // 156 characters, more than the 100 the name edit holds. The test slot builds the same
        // text again, and the two must stay equal. An empty typedName means that nothing is typed.
        const QString longName = QString(150, QLatin1Char('N')) + u" Swiss"_s;
        QTest::newRow("left as shown") << QString() << longName;
        QTest::newRow("edited") << u"Club Swiss"_s << u"Club Swiss"_s;
    }
    void aLongLoadedTextIsKeptUnlessEdited() {
        QFETCH(QString, typedName);
        QFETCH(QString, expected);
        WindowHarness h;
        QVERIFY(h.start());
        setUpDefaultEvent(h);
        const QString longName = QString(150, QLatin1Char('N')) + u" Swiss"_s;
        // Longer than the 32767 characters a QLineEdit takes by default, so this text too could be
        // cut by going through an edit.
        const QString longDate = QString(40000, QLatin1Char('D'));
        h.model().EventNameStr = longName.toStdString();
        h.model().EventDateStr = longDate.toStdString();
        h.showPage(u"Event Setup"_s);
        // Confirms that the edit really shows a shortened name; without that the "left as shown"
        // row would prove nothing.
        QCOMPARE(h.find<QLineEdit>("EventName")->text().size(), 100);
        if (!typedName.isEmpty()) {
            h.setText("EventName", typedName);
        }
        h.prompts.answerYesNo(false);
        h.showPage(u"Pair Names"_s);
        QCOMPARE(QString::fromStdString(h.model().EventNameStr), expected);
        QCOMPARE(QString::fromStdString(h.model().EventDateStr), longDate);
    }

    // An event opened from its file, its Event Setup page passed through without a change:
    // no question, the standings, the current round and the debug flag as the file had them,
    // and nothing to save.
    void leavingAnOpenedEventUntouchedChangesNothing() {
        // Declared before the window so that it is destroyed after it: the folder and the file in
        // it exist as long as the event is open.
        QTemporaryDir folder;
        auto saved = clubEvent();
        // Both values differ from those of a fresh event, so a setup run needlessly on leaving the
        // page would show up here.
        saved->CurrentRound = 2;
        saved->Debugging = true;
        const QString path = folder.filePath(u"Club.sbk"_s);
        quorvane::SaveEvent(*saved, path.toStdString());
        WindowHarness h;
        QVERIFY(h.start());
        QVERIFY(h.window.openEventFile(path));
        // Drops whatever opening the file may have shown; from here on no prompt at all is
        // accepted.
        h.prompts.clearShown();

        h.showPage(u"Event Setup"_s);
        h.showPage(u"Standings"_s);

        QVERIFY(h.prompts.shown().empty());
        const quorvane::EventModel& m = h.model();
        QCOMPARE(m.CurrentRound, 2);
        QVERIFY(m.Debugging);
        QCOMPARE(m.PairList[4].RoundVPs[2], 15);
        QVERIFY(m.RoundList[2].ScoresDone);
        QVERIFY(!h.window.session().isModified());
    }

    // A new name is taken without a question; the round and the debug flag stay.
    void renamingTheEventKeepsItsRoundAndDebugFlag() {
        // Round 1 is scored, so there is something to lose, and still no answer is queued: a
        // question here would fail the check for prompts.
        WindowHarness h;
        QVERIFY(h.start());
        setUpDefaultEvent(h);
        playRoundOne(h.model());
        h.model().CurrentRound = 4;
        h.model().Debugging = true;
        h.showPage(u"Event Setup"_s);
        h.setText("EventName", u"Thursday Swiss"_s);
        h.showPage(u"Pair Names"_s);

        QVERIFY(h.prompts.shown().empty());
        QCOMPARE(h.model().EventNameStr, std::string("Thursday Swiss"));
        QCOMPARE(h.model().CurrentRound, 4);
        QVERIFY(h.model().Debugging);
        QVERIFY(h.model().RoundList[1].ScoresDone);
        // The box stays hidden even with the debug flag on.
        QVERIFY(h.find<QCheckBox>("DebugBox")->isHidden());
    }

    // The first setup is refused because of the pairs, so the model is still empty. Coming back to
    // the page must then show those empty and zero values instead of the texts typed or the
    // defaults.
    void enterShowsTheModelNotTheTextsAtStart() {
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(QStringLiteral("abc"), QStringLiteral("8"), QStringLiteral("8"),
                     QStringLiteral("33"));
        h.showPage(QStringLiteral("Event Setup"));
        QCOMPARE(h.find<QLineEdit>("EventName")->text(), QString());
        QCOMPARE(h.find<QLineEdit>("EventDate")->text(), QString());
        QCOMPARE(h.find<QLineEdit>("NumberOfPairs")->text(), QStringLiteral("0"));
        QCOMPARE(h.find<QLineEdit>("NRoundsString")->text(), QStringLiteral("0"));
        QCOMPARE(h.find<QLineEdit>("NumberOfBoards")->text(), QStringLiteral("0"));
        // The set size is the exception: its edit keeps the typed 33, although a refused setup on
        // a fresh window leaves MaxBoardNo at 0.
        QCOMPARE(h.find<QLineEdit>("HighNumberEdit")->text(), QStringLiteral("33"));
    }

    // EventReady both answers and reports: when it returns false it has shown the message itself,
    // so callers need no message of their own.
    void eventReadyNeedsASetUpEventAndOneOfItsRounds() {
        WindowHarness h;
        QVERIFY(h.start());
        QVERIFY(!quorvane::ui::EventReady(h.model(), h.prompts));
        QCOMPARE(h.prompts.messages(),
                 QStringList{QStringLiteral("Please start the event first.")});

        setUpDefaultEvent(h);
        // Removes the first refusal, so that the list compared at the end holds just the second
        // one.
        h.prompts.clearShown();
        QVERIFY(quorvane::ui::EventReady(h.model(), h.prompts));
        // One past the 8 rounds of the default event; a started event alone is not enough.
        h.model().CurrentRound = 9;
        QVERIFY(!quorvane::ui::EventReady(h.model(), h.prompts));
        QCOMPARE(h.prompts.messages(),
                 QStringList{QStringLiteral("Please start the event first.")});
    }

    // Uses mouse and keys instead of setting texts, so focus, selection and the tab bar take part
    // as they do for a user.
    void typedAsTheDirectorTypes() {
        WindowHarness h;
        QVERIFY(h.start());
        auto* pairs = h.find<QLineEdit>("NumberOfPairs");
        QTest::mouseDClick(pairs, Qt::LeftButton);
        // Selects the whole text so that 16 replaces the number there instead of being added to
        // it.
        QTest::keyClick(pairs, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pairs, QStringLiteral("16"));
        QTest::keyClick(pairs, Qt::Key_Tab);
        // Typed into whichever widget has the focus, so this also proves that Tab leads from pairs
        // to rounds. QLineEdit selects its text when entered by Tab, which is why 5 replaces the
        // old value.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QCOMPARE(h.find<QLineEdit>("NRoundsString")->text(), QStringLiteral("5"));
        // Clicks the middle of the second tab; tabs count from 0.
        QTest::mouseClick(h.pageControl()->tabBar(), Qt::LeftButton, {},
                          h.pageControl()->tabBar()->tabRect(1).center());
        QCOMPARE(h.pageShown(), QStringLiteral("Pair Names"));
        QCOMPARE(h.prompts.messages(), QStringList());
        QCOMPARE(h.model().NPairs, 16);
        QCOMPARE(h.model().NRoundsToPlay, 5);
        QCOMPARE(h.model().NTables, 8);
    }

    void controlsCarryTheirTextsAndNames_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("label");
        QTest::newRow("name") << u"EventName"_s << u"Name of Event:"_s;
        QTest::newRow("date") << u"EventDate"_s << u"Date of Event:"_s;
        QTest::newRow("pairs") << u"NumberOfPairs"_s << u"Number of Pairs:"_s;
        QTest::newRow("rounds") << u"NRoundsString"_s << u"Number of Rounds:"_s;
        QTest::newRow("boards") << u"NumberOfBoards"_s << u"Number of Boards per Round:"_s;
        QTest::newRow("set") << u"HighNumberEdit"_s << u"Have set of boards 1 through:"_s;
    }
    // The accessible name is what a screen reader announces for an edit, so it must match the
    // label beside it. The window is not started: its controls exist once it is built.
    void controlsCarryTheirTextsAndNames() {
        QFETCH(QString, edit);
        QFETCH(QString, label);
        WindowHarness h;
        auto* lineEdit = h.window.findChild<QLineEdit*>(edit);
        QVERIFY(lineEdit);
        QCOMPARE(lineEdit->accessibleName(), label);
    }

    void controlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Version") << u"Version"_s << QRect(16, 0, 151, 29);
        QTest::newRow("EventPageTitle") << u"EventPageTitle"_s << QRect(16, 32, 361, 29);
        QTest::newRow("EventName") << u"EventName"_s << QRect(136, 88, 377, 24);
        QTest::newRow("EventDate") << u"EventDate"_s << QRect(136, 128, 377, 24);
        QTest::newRow("NumberOfPairs") << u"NumberOfPairs"_s << QRect(240, 168, 50, 24);
        QTest::newRow("MustBeEven") << u"MustBeEven"_s << QRect(296, 176, 281, 16);
        QTest::newRow("NRoundsString") << u"NRoundsString"_s << QRect(240, 200, 50, 24);
        QTest::newRow("NumberOfBoards") << u"NumberOfBoards"_s << QRect(240, 232, 50, 24);
        QTest::newRow("HighNumberEdit") << u"HighNumberEdit"_s << QRect(240, 264, 49, 24);
        QTest::newRow("DebugBox") << u"DebugBox"_s << QRect(16, 312, 177, 17);
        QTest::newRow("Disclaimer") << u"Disclaimer"_s << QRect(232, 328, 297, 121);
    }
    // Geometry is relative to the control's parent, as x, y, width and height in pixels.
    void controlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        WindowHarness h;
        auto* control = h.window.findChild<QWidget*>(name);
        QVERIFY(control);
        QTEST(control->geometry(), "place");
    }

    // Follows Qt's focus chain from the name edit and writes down nine stops. VPScale is part of
    // the expected order, between the set size and the debug box.
    void tabOrderRunsThroughTheEditsAsListed() {
        WindowHarness h;
        QWidget* w = h.find<QLineEdit>("EventName");
        QStringList order;
        for (int i = 0; i < 9; ++i) {
            order << w->objectName();
            // The chain also holds widgets that take no focus and unnamed inner ones, which are
            // skipped. It is a ring, so the search ends at the latest when it is back at a named
            // edit.
            do {
                w = w->nextInFocusChain();
            } while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty());
        }
        QCOMPARE(order, (QStringList{u"EventName"_s, u"EventDate"_s, u"NumberOfPairs"_s,
                                     u"NRoundsString"_s, u"NumberOfBoards"_s, u"HighNumberEdit"_s,
                                     u"VPScale"_s, u"DebugBox"_s, u"Disclaimer"_s}));
    }

    void disclaimerIsReadOnlyText() {
        WindowHarness h;
        auto* disclaimer = h.find<QPlainTextEdit>("Disclaimer");
        QVERIFY(disclaimer->isReadOnly());
        // Compared line by line, so the places of the line breaks and the blanks at the line ends
        // count as well.
        QCOMPARE(
            disclaimer->toPlainText().split(QLatin1Char('\n')),
            (QStringList{u"Important Disclaimer:"_s, u"Use this program at your own risk.  I "_s,
                         u"believe it to be correct, but do not "_s,
                         u"warrant it to be so or accept any liability "_s,
                         u"for damage arising from its use. "_s}));
        QCOMPARE(h.find<QLabel>("EventPageTitle")->text(),
                 QStringLiteral("Description of Quorvane Event:"));
    }
};

// Supplies main with the application object that widgets need. The moc include below is required
// because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(EventPageTest)
#include "event_page_test.moc"
