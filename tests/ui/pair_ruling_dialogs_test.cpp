/*
 * Checks the rulings on a pair, a VP adjustment or a withdrawal, from the page buttons down to the
 * model and in the dialogs themselves. The page tests script the answer a dialog would give, click
 * the button and then read the model, so the answer has to be queued before the click. The dialog
 * tests skip the pages: they build a dialog on a model, set its fields and read back its entry.
 * All of them start from the same scored round, built afresh each time.
 */
#include "engine/Model.h"
#include "engine/PairRulings.h"
#include "engine/Scoring.h"
#include "support/PageUnderTest.h"
#include "support/SmallEvent.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/IMPResultsPage.h"
#include "ui/pages/StandingsPage.h"
#include "ui/prompts/PairRulingDialogs.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <memory>

using namespace quorvane;
using quorvane::test::PageUnderTest;
using quorvane::ui::AdjustmentEntry;
using quorvane::ui::WithdrawalEntry;

namespace {

// Round 1 of 8 pairs over two boards, scored: pair 7 wins by 9 IMPs, the other matches are level.
std::unique_ptr<EventModel> scoredRound() {
    auto model = smallEvent(8, 2, 2, 4);
    seat(*model, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    RoundRec& round = model->RoundList[1];
    for (int t = 1; t <= 4; ++t) {
        // Only table 4 differs from 0, and only on board 1. With 0 at the other three tables the
        // datum is 0, so the 400 brings pair 7 its 9 IMPs.
        round.RawScore[t][1] = t == 4 ? 400 : 0;
        round.RawScore[t][2] = 0;
    }
    round.ScoresDone = true;
    // Scoring needs the raw scores entered above, and posting comes after scoring, so the tests
    // begin with VPs already in the standings.
    ScoreRound(*model, round);
    PostRoundResults(*model, 1);
    return model;
}

template <typename Page> QPushButton* button(const Page& page, const char* suffix) {
    // The buttons are named after their page, so one suffix serves both pages. The result is null
    // if no child has that name. The template keyword is required because the type of page depends
    // on Page.
    return page.template findChild<QPushButton*>(page.objectName() + QString::fromLatin1(suffix));
}

} // namespace

class PairRulingDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Pair 1, level at 15 VPs, loses 1.50 for slow play: it drops below the other level pairs,
    // above pair 8 that lost its match, and the page shows the adjustment.
    void anAdjustmentFromStandingsIsStoredAndPlaced() {
        PageUnderTest<ui::StandingsPage> m(scoredRound());
        m.page->StandingsEnter();
        m.prompts.answerAdjustment(
            AdjustmentEntry{1, 1, VP::fromHundredths(-150), QStringLiteral("slow play")});
        QTest::mouseClick(button(*m.page, "AdjustButton"), Qt::LeftButton);
        // A prompt that came up without a scripted answer is reported here, before the model is
        // looked at.
        QVERIFY2(m.prompts.unscripted().isEmpty(), qPrintable(m.prompts.unscripted()));
        const VPAdjustment* adjustment = AdjustmentIn(m.model->PairList[1], 1);
        QVERIFY(adjustment != nullptr);
        QCOMPARE(adjustment->Amount, VP::fromHundredths(-150));
        QCOMPARE(adjustment->Reason, std::string("slow play"));
        // Places count from 1: pair 7 leads, pairs 2 to 6 share 15 VPs in places 2 to 6, pair 1 is
        // seventh with 15 - 1.50 = 13.50, and pair 8 is last.
        QCOMPARE(m.model->SortedPairs[7], 1);
        const auto* grid = m.page->findChild<ui::StringGrid*>(QStringLiteral("VPGrid"));
        QCOMPARE(grid->cell(3, 0), QStringLiteral("Adj."));
        QCOMPARE(grid->cell(3, 7), QStringLiteral("-1.50"));
        QCOMPARE(grid->cell(1, 7), QStringLiteral("13.50"));
    }

    // An empty entry stands for a cancelled dialog and must pass without a message. The others
    // each go one past a limit: 101 VPs where 100 is the most, pair 9 of 8, round 3 of 2.
    void anAdjustmentOutOfRangeOrCancelledChangesNothing_data() {
        QTest::addColumn<std::optional<AdjustmentEntry>>("entry");
        QTest::addColumn<bool>("refused");
        QTest::newRow("cancelled") << std::optional<AdjustmentEntry>() << false;
        QTest::newRow("too many VPs")
            << std::optional(AdjustmentEntry{1, 1, VP(101), QString()}) << true;
        QTest::newRow("no such pair")
            << std::optional(AdjustmentEntry{9, 1, VP(1), QString()}) << true;
        QTest::newRow("no such round")
            << std::optional(AdjustmentEntry{1, 3, VP(1), QString()}) << true;
    }
    void anAdjustmentOutOfRangeOrCancelledChangesNothing() {
        QFETCH(std::optional<AdjustmentEntry>, entry);
        QFETCH(bool, refused);
        PageUnderTest<ui::IMPResultsPage> m(scoredRound());
        m.page->IMPEnter();
        m.prompts.answerAdjustment(entry);
        QTest::mouseClick(button(*m.page, "AdjustButton"), Qt::LeftButton);
        QCOMPARE(m.prompts.messages().size(), refused ? 1 : 0);
        // This looks at the whole model, so an adjustment stored under a wrong pair or round would
        // also fail the test.
        QVERIFY(!AnyAdjustments(*m.model));
    }

    // Withdrawn after round 1 from IMP Results, pair 8 plays in no later round; returned to
    // the field, it plays on.
    void aPairWithdrawsAndReturns() {
        PageUnderTest<ui::IMPResultsPage> m(scoredRound());
        m.page->IMPEnter();
        m.prompts.answerWithdrawal(WithdrawalEntry{WithdrawalEntry::Choice::Withdraw, 8, 1});
        QTest::mouseClick(button(*m.page, "WithdrawButton"), Qt::LeftButton);
        // This must stay a reference: the checks after the second click read the same pair again,
        // and a copy would still show it withdrawn.
        const Pair& pair = m.model->PairList[8];
        QVERIFY(IsWithdrawn(pair));
        QVERIFY(PlaysIn(pair, 1));
        QVERIFY(!PlaysIn(pair, 2));
        m.prompts.answerWithdrawal(WithdrawalEntry{WithdrawalEntry::Choice::ReturnToField, 8, 1});
        QTest::mouseClick(button(*m.page, "WithdrawButton"), Qt::LeftButton);
        QVERIFY(!IsWithdrawn(pair));
        QVERIFY(m.prompts.messages().isEmpty());
        // An answer left over would mean that one of the two clicks never asked for its ruling.
        QVERIFY(m.prompts.allAnswersUsed());
    }

    // The dialogs hold what they take within the event and the limits of an adjustment.
    void theAdjustmentDialogTakesTwoDecimalsWithinTheLimits() {
        auto model = scoredRound();
        // The model is declared before the dialog so that it is destroyed after it.
        ui::AdjustmentDialog dialog(*model, nullptr);
        auto* pair = dialog.findChild<QSpinBox*>(QStringLiteral("AdjustedPair"));
        auto* vps = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("AdjustedVPs"));
        QCOMPARE(pair->maximum(), 8);
        QCOMPARE(vps->minimum(), -100.0);
        QCOMPARE(vps->maximum(), 100.0);
        pair->setValue(3);
        vps->setValue(-1.5);
        QCOMPARE(dialog.entry().pair, 3);
        QCOMPARE(dialog.entry().round, 1);
        QCOMPARE(dialog.entry().vps, VP::fromHundredths(-150));
        // The spin box holds 250 to its maximum, so the entry reads 100.
        vps->setValue(250);
        QCOMPARE(dialog.entry().vps, VP(100));
    }

    void theWithdrawalDialogOffersTheReturnOnlyToAWithdrawnPair() {
        auto model = scoredRound();
        // The withdrawal is made before the dialog is built. The dialog opens on another pair, so
        // the return starts out disabled.
        WithdrawPair(model->PairList[5], 1);
        ui::WithdrawalDialog dialog(*model, nullptr);
        auto* pair = dialog.findChild<QSpinBox*>(QStringLiteral("WithdrawnPair"));
        auto* back = dialog.findChild<QPushButton*>(QStringLiteral("ReturnToField"));
        QVERIFY(!back->isEnabled());
        QVERIFY(!back->toolTip().isEmpty());
        pair->setValue(5);
        QVERIFY(back->isEnabled());
        // click() does nothing on a disabled button, so acceptance also depends on the change to
        // pair 5 having enabled it.
        back->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.entry().choice, WithdrawalEntry::Choice::ReturnToField);
        QCOMPARE(dialog.entry().pair, 5);
    }
};

QTEST_MAIN(PairRulingDialogsTest)
#include "pair_ruling_dialogs_test.moc"
