/*
 * Drives a real main window through a WindowHarness and checks what happens when pages are
 * changed, rounds stepped or the window closed, along with focus order, access keys and fixed
 * positions. Texts go in through line edits and grid cells; the results are read back from the
 * model, the caption of the page last entered and the prompts the harness recorded. Most of the
 * checks turn on one sequence: the exit routine of the page being left stores what that page
 * shows, then the entry routine fills the page again from the model. Each test builds its own
 * harness.
 */
#include "support/GridTyping.h"
#include "support/WindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>

using quorvane::test::WindowHarness;
using namespace Qt::Literals::StringLiterals;

namespace {

// The tests compare whole message lists with these two texts, so the window's wording must match
// them to the letter.
const QString NoMoreRounds = u"No more rounds left to play!"_s;
const QString NotBeforeRoundOne = u"Cannot go earlier than round 1!"_s;

// Leaves the window on Pair Names in round 1, which the callers rely on when they write to that
// page's grid without showing it first. Eight rounds leave room to step both ways from round 3.
void setUpEightRounds(WindowHarness& h) {
    h.setUpEvent(u"24"_s, u"8"_s, u"8"_s, u"32"_s);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. A helper put among the slots would be run as a test too.
class WindowProtocolTest : public QObject {
    Q_OBJECT

private slots:
    // The window starts on the first field of Event Setup; entering any page puts the focus on
    // its first field, and Tab goes on through the page's controls as they are read, row by
    // row from the top, each row from the left.
    void everyPageTabsInReadingOrderFromItsFirstField() {
        WindowHarness h;
        QVERIFY(h.start());
        QCOMPARE(QApplication::focusWidget(), h.find<QWidget>("EventName"));
        h.setUpEvent(u"8"_s, u"3"_s, u"4"_s, u"12"_s);
        // Event Setup stands last so that it too is entered from another page; the check above
        // covers just its focus at start.
        for (const QString& caption : {u"Pair Names"_s, u"Draw"_s, u"Raw Scores"_s,
                                       u"IMP Results"_s, u"Standings"_s, u"Event Setup"_s}) {
            QVERIFY(h.showPage(caption));
            QWidget* page = h.pageControl()->currentWidget();
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused && page->isAncestorOf(focused), qPrintable(caption));
            // Lies before every position inside the page, so the first control passes.
            QPoint last(-1, -1);
            // The focus chain is a ring through the whole window; the walk ends at the first
            // widget outside the page.
            for (QWidget* w = focused; page->isAncestorOf(w); w = w->nextInFocusChain()) {
                // Passes over what Tab does not stop at, what is hidden, and the inner parts of a
                // control, whose positions count from their own parent and cannot be compared with
                // the rest.
                if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(page) ||
                    w->parentWidget() != page) {
                    continue;
                }
                const QPoint at = w->pos();
                // Compares top edge first, then left edge: after a control at x 200, y 40, one at
                // x 10, y 41 passes, but one at x 10, y 40 fails. Controls of one row therefore
                // need the same top edge.
                QVERIFY2(std::pair(at.y(), at.x()) >= std::pair(last.y(), last.x()),
                         qPrintable(caption + u": "_s + w->objectName()));
                last = at;
            }
        }
    }

    // Every button of the window and of each page has its key with Alt, none twice among the
    // buttons seen together.
    void everyButtonHasAnAccessKey() {
        WindowHarness h;
        // Takes the character after the first ampersand, in lower case so that case cannot hide a
        // clash: "Pre&vious Round" gives v. Without an ampersand, or with one at the very end, the
        // result is a null character, which fails the letter check below.
        const auto keyOf = [](const QPushButton* button) {
            const QString text = button->text();
            const qsizetype at = text.indexOf(u'&');
            return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
        };
        QList<QChar> frameKeys;
        for (QPushButton* button : h.window.findChildren<QPushButton*>()) {
            QVERIFY2(keyOf(button).isLetter(), qPrintable(button->objectName()));
            if (!h.pageControl()->isAncestorOf(button)) {
                frameKeys << keyOf(button);
            }
        }
        for (int i = 0; i < h.pageControl()->count(); ++i) {
            // Starts again from the window's own buttons, which are seen with every page. Two
            // pages may share a letter, but no page may use the v or x of the round buttons.
            QList<QChar> keys = frameKeys;
            for (const QPushButton* button :
                 h.pageControl()->widget(i)->findChildren<QPushButton*>()) {
                QVERIFY2(!keys.contains(keyOf(button)), qPrintable(button->objectName()));
                keys << keyOf(button);
            }
        }
    }

    void pagesStandInTheirOrder() {
        WindowHarness h;
        const QStringList order{u"Event Setup"_s, u"Pair Names"_s,  u"Draw"_s,
                                u"Raw Scores"_s,  u"IMP Results"_s, u"Standings"_s};
        QTabWidget* tabs = h.pageControl();
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) {
            captions << tabs->tabText(i);
        }
        QCOMPARE(captions, order);
        QCOMPARE(tabs->currentIndex(), 0);
        // Without start() the window has not been activated, so no page counts as entered yet,
        // though the first tab is already current.
        QCOMPARE(h.window.LastPageCaption(), QString());
    }

    void frameControlsStandWhereTheLayoutPutsThem() {
        WindowHarness h;
        QCOMPARE(h.pageControl()->geometry(), QRect(32, 16, 697, 521));
        auto* previous = h.find<QPushButton>("PreviousRound");
        auto* next = h.find<QPushButton>("NextRound");
        QCOMPARE(previous->geometry(), QRect(424, 8, 89, 25));
        QCOMPARE(previous->text(), u"Pre&vious Round"_s);
        QCOMPARE(next->geometry(), QRect(520, 8, 89, 25));
        QCOMPARE(next->text(), u"Ne&xt Round"_s);
        // Tab order: the tab control, then Next Round, then Previous Round.
        QWidget* w = h.pageControl();
        // Passes over the controls of the pages and stops at whichever round button Tab reaches
        // first.
        while (w != next && w != previous) {
            w = w->nextInFocusChain();
        }
        QCOMPARE(w, next);
        QCOMPARE(next->nextInFocusChain(), previous);
        // The menu's own items keep their documented names and order, with mnemonics.
        QStringList menu;
        auto* file = h.window.findChild<QMenu*>(u"File1"_s);
        QCOMPARE(file->title(), u"&File"_s);
        for (QAction* action : file->actions()) {
            // Actions without an object name, such as separators, are left out; adding, renaming
            // or moving a named one fails the comparison below.
            if (!action->objectName().isEmpty()) {
                menu << action->objectName() + u'=' + action->text();
            }
        }
        QCOMPARE(
            menu,
            (QStringList{u"NewEvent=&New Event"_s, u"Open=&Open"_s, u"Save=&Save"_s,
                         u"SaveAs=Save &As"_s, u"PrintPage=Print &This Page"_s,
                         u"PrintPreview=Print Pre&view..."_s, u"PrintWithDialog=&Print..."_s,
                         u"PrintResults=Print Res&ults..."_s, u"Close=&Close"_s, u"Quit=&Quit"_s}));
    }

    // The round buttons stand over the row of tabs: every caption must have its whole room
    // and end left of them.
    void theTabsEndLeftOfTheRoundButtons() {
        WindowHarness h;
        QVERIFY(h.start());
        QTabBar* bar = h.pageControl()->tabBar();
        const int captionRoom = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            const int captionWidth = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            QVERIFY2(bar->tabRect(i).width() >= captionWidth + captionRoom,
                     qPrintable(bar->tabText(i)));
        }
        const QRect last = bar->tabRect(bar->count() - 1);
        // The tab bar and the button have different parents, so both ends are mapped to the
        // window. topRight() is the last pixel inside the tab: with tabs ending at 399, a button
        // starting at 400 still passes.
        const int tabsEnd = bar->mapTo(&h.window, last.topRight()).x();
        const auto* previous = h.find<QPushButton>("PreviousRound");
        QVERIFY(tabsEnd < previous->mapTo(&h.window, QPoint(0, 0)).x());
    }

    void activationNamesTheFirstPage() {
        WindowHarness h;
        QVERIFY(h.start());
        QCOMPARE(h.window.LastPageCaption(), u"Event Setup"_s);
    }

    void atStartTheRoundButtonsOnlyReport() {
        WindowHarness h;
        QVERIFY(h.start());
        h.click("NextRound");
        h.click("PreviousRound");
        QCOMPARE(h.prompts.messages(), (QStringList{NoMoreRounds, NotBeforeRoundOne}));
        // Had the exit routine of Event Setup run, the round would now be 1, as the next test
        // shows.
        QCOMPARE(h.model().CurrentRound, 0);
        QVERIFY(!h.model().EventStarted);
        QCOMPARE(h.find<QLineEdit>("NumberOfPairs")->text(), u"24"_s); // no entry routine ran
    }

    void theFirstChangeOfPageSetsTheEventUpFromTheTextsShown() {
        WindowHarness h;
        QVERIFY(h.start());
        QVERIFY(h.showPage(u"Pair Names"_s));
        QVERIFY(h.prompts.shown().empty());
        QCOMPARE(h.model().NTables, 12);
        QCOMPARE(h.model().CurrentRound, 1);
        // One heading row and 24 pairs, so pair p stands in row p; other tests use the pair's
        // number as the row.
        QCOMPARE(h.grid("PairNameGrid")->rowCount(), 25);
        QCOMPARE(h.window.LastPageCaption(), u"Pair Names"_s);
    }

    void roundButtonsAtTheLimitsRunNoExitRoutine() {
        WindowHarness h;
        QVERIFY(h.start());
        setUpEightRounds(h);
        auto* grid = h.grid("PairNameGrid");
        // An exit routine would store this text as the name of pair 2, so finding "Pair 2" in the
        // model afterwards shows that none ran.
        grid->setCell(1, 2, u"typed, not stored"_s);
        h.click("PreviousRound");
        QCOMPARE(h.prompts.messages(), QStringList{NotBeforeRoundOne});
        QCOMPARE(h.model().PairList[2].Name, std::string("Pair 2"));
        QCOMPARE(h.model().CurrentRound, 1);

        // Set in the model directly, because stepping there would run the exit routine and store
        // the text typed above.
        h.model().CurrentRound = 8;
        h.prompts.clearShown();
        h.click("NextRound");
        QCOMPARE(h.prompts.messages(), QStringList{NoMoreRounds});
        QCOMPARE(h.model().PairList[2].Name, std::string("Pair 2"));
        QCOMPARE(h.model().CurrentRound, 8);
    }

    void steppingTheRoundRunsTheExitThenTheEntryRoutine() {
        WindowHarness h;
        QVERIFY(h.start());
        setUpEightRounds(h);
        auto* grid = h.grid("PairNameGrid");
        quorvane::test::typeIntoCell(grid, 1, 5, u"Smith - Jones"_s);
        QTRY_COMPARE(grid->cell(1, 5), u"Smith - Jones"_s);
        // Tells the two orders apart: the grid still shows "Pair 6", which storing first writes
        // over this name, while filling first would bring this name into the grid.
        h.model().PairList[6].Name = "changed behind the page";

        h.click("NextRound");
        QCOMPARE(h.model().CurrentRound, 2);
        QCOMPARE(h.model().PairList[5].Name, std::string("Smith - Jones"));
        // The exit routine stored the grid's name for pair 6 before the entry routine ran.
        QCOMPARE(grid->cell(1, 6), u"Pair 6"_s);
        h.click("PreviousRound");
        QCOMPARE(h.model().CurrentRound, 1);
        QCOMPARE(h.window.LastPageCaption(), u"Pair Names"_s);
        QCOMPARE(h.pageShown(), u"Pair Names"_s);
        QVERIFY(h.prompts.shown().empty());
    }

    void changingThePageRunsTheExitOfThePageLeft() {
        WindowHarness h;
        QVERIFY(h.start());
        setUpEightRounds(h);
        h.grid("PairNameGrid")->setCell(1, 1, u"Ann - Bob"_s);
        h.showPage(u"Event Setup"_s);
        QCOMPARE(h.model().PairList[1].Name, std::string("Ann - Bob"));
        QCOMPARE(h.window.LastPageCaption(), u"Event Setup"_s);

        // The answer must be ready before the page changes, since the question comes up while
        // Event Setup is being left. After No, the 6 rounds are taken and the names kept.
        h.prompts.answerYesNo(false);
        h.setText("NRoundsString", u"6"_s);
        h.showPage(u"Pair Names"_s);
        QCOMPARE(h.model().NRoundsToPlay, 6);
        QCOMPARE(h.grid("PairNameGrid")->cell(1, 1), u"Ann - Bob"_s);
        QVERIFY(h.prompts.allAnswersUsed());
    }

    // A page may be left without the focus leaving the grid (through a menu or the
    // accessibility bus): what the open editor holds is stored all the same.
    void anOpenEditorIsCommittedBeforeTheExitRoutine() {
        WindowHarness h;
        QVERIFY(h.start());
        setUpEightRounds(h);
        QLineEdit* editor = quorvane::test::openEditor(h.grid("PairNameGrid"), 1, 3);
        QVERIFY(editor);
        QTest::keyClicks(editor, u"Half typed"_s);

        // Called directly, so no button takes the focus and closes the editor on the way; the step
        // itself has to commit the text.
        h.window.NextRoundClick();
        QCOMPARE(h.model().PairList[3].Name, std::string("Half typed"));
    }

    // Stepping the round with the Event Setup page shown: its exit routine keeps the round unless
    // the event restarts, and the step stays within the event's rounds.
    void roundStepFromTheSetupPageStaysInTheEvent_data() {
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("rounds");
        QTest::addColumn<int>("expected");
        QTest::newRow("previous from round 3") << false << u"8"_s << 2;
        QTest::newRow("next from round 3") << true << u"8"_s << 4;
        // Round 3 no longer exists in an event of 1 round, so the result is 1 and not 4.
        QTest::newRow("next after cutting the event to 1 round") << true << u"1"_s << 1;
        // The 99 is refused with a message and the event keeps its 8 rounds, so the step goes from
        // 3 to 4.
        QTest::newRow("next after a rejected setup") << true << u"99"_s << 4;
    }
    void roundStepFromTheSetupPageStaysInTheEvent() {
        QFETCH(bool, next);
        QFETCH(QString, rounds);
        WindowHarness h;
        QVERIFY(h.start());
        setUpEightRounds(h);
        h.click("NextRound");
        h.click("NextRound");
        h.showPage(u"Event Setup"_s);
        QCOMPARE(h.model().CurrentRound, 3);
        // Tied to the one refused number among the rows; a new row with another refused number has
        // to be recognised here as well, or no message will be expected for it.
        const bool accepted = rounds != u"99"_s;

        h.setText("NRoundsString", rounds);
        h.click(next ? "NextRound" : "PreviousRound");
        QTEST(h.model().CurrentRound, "expected");
        QCOMPARE(h.prompts.messages(),
                 accepted ? QStringList()
                          : QStringList{u"Please re-enter the number of rounds."_s});
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
        QCOMPARE(h.pageShown(), u"Event Setup"_s);
    }

    // Without unsaved changes Quit asks nothing and runs no exit routine; what a page shows
    // without having been typed there is no change.
    void quitWithoutChangesAsksNothingAndSavesNothing() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        setUpEightRounds(h);
        // Prepared before Save is triggered, as the event has no file yet and a name will be asked
        // for.
        h.prompts.answerFile(folder.filePath(u"Swiss001.sbk"_s));
        h.find<QAction>("Save")->trigger();
        // Drops the prompts of saving, so that the check after Quit sees just what Quit itself
        // brought up.
        h.prompts.clearShown();
        // setCell() changes the cell without an editor, so it does not count as typing. The exit
        // routine would still store it, which is why "Pair 1" in the model at the end shows that
        // none ran.
        h.grid("PairNameGrid")->setCell(1, 1, u"shown, not typed"_s);
        h.find<QAction>("Quit")->trigger();
        QVERIFY(!h.window.isVisible());
        QVERIFY(h.prompts.shown().empty());
        QCOMPARE(h.model().PairList[1].Name, std::string("Pair 1"));
    }
};

// The class is declared in a source file and has Q_OBJECT, so its generated moc code has to be
// included after it; without that the program does not link.
QTEST_MAIN(WindowProtocolTest)
#include "window_protocol_test.moc"
