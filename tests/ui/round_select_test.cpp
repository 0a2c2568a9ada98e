/*
 * Checks the dialog that picks the basis for a draw: the items it offers, the size it takes and
 * the answer that reaches the caller. The layout tests hand an event to the dialog with setEvent()
 * and then show it, since the items are built from the event's scored rounds at that moment. The
 * dialog reads the event again when it is shown again, so the event must live as long as the
 * dialog. The other tests go through chooseDrawBasis(), with a ModalAnswer set up beforehand to
 * work the open dialog.
 */
#include "engine/Model.h"
#include "support/ModalAnswer.h"
#include "ui/prompts/QtPrompts.h"
#include "ui/prompts/TRoundSelect.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using quorvane::EventModel;
using quorvane::test::ModalAnswer;
using quorvane::ui::TRoundSelect;
using namespace Qt::Literals::StringLiterals;

namespace {

// The scored rounds are not held to the number of rounds, so a case can mark a round past the end
// of the event.
std::unique_ptr<EventModel> eventWithScoredRounds(int rounds, const QList<int>& scored) {
    auto model = std::make_unique<EventModel>();
    model->NRoundsToPlay = rounds;
    for (int r : scored) {
        model->RoundList[r].ScoresDone = true;
    }
    return model;
}

QList<int> upTo(int last) {
    QList<int> rounds;
    for (int r = 1; r <= last; ++r) {
        rounds << r;
    }
    return rounds;
}

// Matches the whole label and gives null when there is none; callers use the result unchecked, so
// the label must be one the dialog offers.
QRadioButton* item(QWidget& dialog, const QString& text) {
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

class RoundSelectTest : public QObject {
    Q_OBJECT

private slots:
    // Item 0 is the random choice; one item follows for each round before the first unscored one
    // or the end of the event. A column takes eight items, and the group is 30 high per row plus
    // 30. Rounds 1 to 3 make 4 items: one column, 4 * 30 + 30 = 150. Rounds 1 to 8 make 9 items: a
    // second column, with the height still 8 * 30 + 30 = 270. All 100 rounds make 101 items in 13
    // columns.
    void offersTheUnbrokenRunOfScoredRounds_data() {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QList<int>>("scored");
        QTest::addColumn<int>("lastOffered");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("groupHeight");
        QTest::newRow("none scored") << 8 << QList<int>() << 0 << 1 << 60;
        QTest::newRow("rounds 1 to 3") << 8 << upTo(3) << 3 << 1 << 150;
        QTest::newRow("round 3 missing") << 8 << QList<int>{1, 2, 4} << 2 << 1 << 120;
        QTest::newRow("round 1 missing") << 8 << QList<int>{2, 3} << 0 << 1 << 60;
        QTest::newRow("rounds 1 to 7") << 8 << upTo(7) << 7 << 1 << 270;
        QTest::newRow("rounds 1 to 8") << 9 << upTo(8) << 8 << 2 << 270;
        QTest::newRow("rounds 1 to 16") << 20 << upTo(16) << 16 << 3 << 270;
        QTest::newRow("scored past the event") << 2 << upTo(3) << 2 << 1 << 120;
        QTest::newRow("all 100 rounds") << 100 << upTo(100) << 100 << 13 << 270;
    }
    void offersTheUnbrokenRunOfScoredRounds() {
        QFETCH(int, rounds);
        QFETCH(QList<int>, scored);
        QFETCH(int, lastOffered);
        QFETCH(int, columns);
        QFETCH(int, groupHeight);
        const auto model = eventWithScoredRounds(rounds, scored);
        TRoundSelect dialog;
        dialog.setEvent(*model);
        dialog.FormShow();

        QStringList expected{u"Select randomly"_s};
        for (int k = 1; k <= lastOffered; ++k) {
            expected << u"Use standings after round "_s + QString::number(k);
        }
        QCOMPARE(dialog.items(), expected);
        // The random choice takes index 0, so an item's index is its round number and the last
        // round offered is preselected.
        QCOMPARE(dialog.itemIndex(), lastOffered);
        QVERIFY(item(dialog, expected.last())->isChecked());
        QCOMPARE(dialog.columns(), columns);

        // Widths are measured in the dialog's own font.
        const QFontMetrics metrics(dialog.font());
        // The longest label sets the column width even when round 100 is not offered.
        const int itemWidth = metrics.horizontalAdvance(u"Use standings after round 100"_s);
        const int captionWidth =
            metrics.horizontalAdvance(u"How should I select pairings for the draw?"_s);
        const int groupWidth = std::max(itemWidth * columns, captionWidth + 150);
        auto* group = dialog.findChild<QGroupBox*>(u"RadioGroup1"_s);
        QCOMPARE(group->pos(), QPoint(112, 48));
        QCOMPARE(group->size(), QSize(groupWidth, groupHeight));
        QCOMPARE(dialog.size(), QSize(groupWidth + 150, groupHeight + 150));
    }

    void showingAgainRebuildsTheItems() {
        const auto model = eventWithScoredRounds(8, upTo(2));
        TRoundSelect dialog;
        dialog.setEvent(*model);
        dialog.show();
        QCOMPARE(dialog.items().size(), 3);
        dialog.hide();
        // Round 3 joins the unbroken run while the dialog is hidden, so the next show must give 4
        // items instead of 3 and move the selection to the new last one.
        model->RoundList[3].ScoresDone = true;
        dialog.show();
        QCOMPARE(dialog.items().size(), 4);
        QCOMPARE(dialog.itemIndex(), 3);
        QCOMPARE(dialog.windowTitle(), QString());
        auto* ok = dialog.findChild<QPushButton*>(u"RndSelOK"_s);
        QCOMPARE(ok->geometry(), QRect(24, 136, 75, 25));
        QCOMPARE(ok->text(), u"&OK"_s);
    }

    void theChoiceIsTheItemSelectedWhenOKIsClicked() {
        const auto model = eventWithScoredRounds(8, upTo(3));
        QWidget window;
        quorvane::ui::QtPrompts prompts;
        prompts.setWindow(&window);
        // Round 3 is preselected, so an answer of 1 can only come from the click on the item.
        ModalAnswer answer([](QWidget* dialog) {
            QTest::mouseClick(item(*dialog, u"Use standings after round 1"_s), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton*>(u"RndSelOK"_s), Qt::LeftButton);
        });
        QCOMPARE(prompts.chooseDrawBasis(*model), std::optional<int>(1));
        QVERIFY(answer.answered());
    }

    // Return takes the selection; Cancel, Escape and the close box make no choice.
    void onlyOKMakesAChoice_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Return") << u"Return"_s << true;
        QTest::newRow("Cancel") << u"Cancel"_s << false;
        QTest::newRow("Escape") << u"Escape"_s << false;
        QTest::newRow("close box") << u"close"_s << false;
    }
    void onlyOKMakesAChoice() {
        QFETCH(QString, how);
        QFETCH(bool, chosen);
        const auto model = eventWithScoredRounds(8, upTo(2));
        QWidget window;
        quorvane::ui::QtPrompts prompts;
        prompts.setWindow(&window);
        ModalAnswer answer([how](QWidget* dialog) {
            if (how == u"Cancel"_s) {
                QTest::mouseClick(dialog->findChild<QPushButton*>(u"RndSelCancel"_s),
                                  Qt::LeftButton);
            } else if (how == u"close"_s) {
                dialog->close();
            } else {
                // The key goes to the dialog itself, not to a button, so this also tests which
                // button Return stands for.
                QTest::keyClick(dialog, how == u"Return"_s ? Qt::Key_Return : Qt::Key_Escape);
            }
        });
        // Rounds 1 and 2 are scored, so Return accepts the preselected 2. No choice is an empty
        // optional, which differs from one holding 0.
        QCOMPARE(prompts.chooseDrawBasis(*model),
                 chosen ? std::optional<int>(2) : std::optional<int>());
        QVERIFY(answer.answered());
    }
};

QTEST_MAIN(RoundSelectTest)
#include "round_select_test.moc"
