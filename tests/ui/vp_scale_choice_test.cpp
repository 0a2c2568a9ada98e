#include "engine/Scoring.h"
#include "engine/VPScales.h"
#include "support/SmallEvent.h"
#include "support/WindowHarness.h"
#include "ui/pages/EventPage.h"

#include <QComboBox>
#include <utility>
#include <vector>

using quorvane::test::WindowHarness;
using namespace quorvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// Round 1 of 24 pairs and 8 boards, scored on the 25-VP scale: pair 23 wins by 9 IMPs and
// every other match is level.
void playRoundOne(EventModel& m) {
    std::vector<std::pair<int, int>> tables;
    for (int t = 1; t <= 12; ++t) {
        tables.emplace_back(2 * t - 1, 2 * t);
    }
    seat(m, 1, tables);
    RoundRec& round = m.RoundList[1];
    for (int t = 1; t <= 12; ++t) {
        for (int b = 1; b <= 8; ++b) {
            round.RawScore[t][b] = t == 12 && b == 8 ? 400 : 0;
        }
    }
    round.ScoresDone = true;
    ScoreRound(m, round);
    PostRoundResults(m, 1);
}

} // namespace

class VPScaleChoiceTest : public QObject {
    Q_OBJECT

    QComboBox* scaleChoice(WindowHarness& h) const { return h.find<QComboBox>("VPScale"); }

    // Chooses the scale with the keyboard, as the director does from the pairs' field.
    void chooseScale(WindowHarness& h, int steps) {
        QComboBox* choice = scaleChoice(h);
        choice->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return choice->hasFocus(); }));
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(choice, Qt::Key_Down);
        }
    }

private slots:
    void offersTheThreeScalesTheFirstByDefault() {
        WindowHarness h;
        QVERIFY(h.start());
        QComboBox* choice = scaleChoice(h);
        QVERIFY(choice);
        QStringList offered;
        for (int i = 0; i < choice->count(); ++i) {
            offered << choice->itemText(i);
        }
        QCOMPARE(offered, (QStringList{u"25-VP (by boards per round)"_s, u"WBF 20-VP continuous"_s,
                                       u"WBF 20-VP discrete"_s}));
        QCOMPARE(choice->currentIndex(), 0);
        QCOMPARE(choice->accessibleName(), u"VP Scale:"_s);
        QVERIFY(!choice->toolTip().isEmpty());
        h.setUpEvent(u"24"_s, u"8"_s, u"8"_s, u"32"_s);
        QCOMPARE(h.model().Scale, VPScale::TwentyFive);
    }

    // A new scale rescores the scored rounds at once: the winner's VPs, the level matches'
    // 10.00, and the standings on the page.
    void aNewScaleRescoresTheScoredRounds() {
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"24"_s, u"8"_s, u"8"_s, u"32"_s);
        EventModel& m = h.model();
        playRoundOne(m);
        QCOMPARE(m.PairList[23].RoundVPs[1], 18);

        h.showPage(u"Event Setup"_s);
        chooseScale(h, 1);
        h.prompts.answerYesNo(false); // keep the event
        h.showPage(u"Pair Names"_s);
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
        QCOMPARE(m.Scale, VPScale::WBF20Continuous);
        const VP won = WBFContinuousVPs(9, 8);
        QVERIFY(won > VP(13) && won < VP(14));
        QCOMPARE(m.PairList[23].RoundVPs[1], won);
        QCOMPARE(m.PairList[24].RoundVPs[1], VP(20) - won);
        QCOMPARE(m.PairList[1].RoundVPs[1], VP(10));

        h.showPage(u"Standings"_s);
        const auto* standings = h.grid("VPGrid");
        QCOMPARE(standings->cell(1, 1), QString::fromStdString(formatVPs(won, m.Scale)));
        QCOMPARE(standings->cell(1, 2), u"10.00"_s);

        // Back on the page the event's scale is the one shown.
        h.showPage(u"Event Setup"_s);
        QCOMPARE(scaleChoice(h)->currentIndex(), 1);
    }

    // A setup refused for its numbers changes no scale and no VPs.
    void aRefusedSetupKeepsTheScale() {
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"24"_s, u"8"_s, u"8"_s, u"32"_s);
        EventModel& m = h.model();
        playRoundOne(m);
        h.showPage(u"Event Setup"_s);
        chooseScale(h, 2);
        h.setUpEvent(u"1"_s, u"8"_s, u"8"_s, u"32"_s);
        QVERIFY(h.prompts.messages().contains(u"Please re-enter the number of pairs."_s));
        QCOMPARE(m.Scale, VPScale::TwentyFive);
        QCOMPARE(m.PairList[23].RoundVPs[1], 18);
    }
};

QTEST_MAIN(VPScaleChoiceTest)
#include "vp_scale_choice_test.moc"
