// "Why This Draw?" on the Draw page: the reasons of the table selected, as the search gave them,
// a table the director changed by hand said to be so, and a draw typed by hand said to be one.

#include "../print/PdfFile.h"
#include "engine/Model.h"
#include "support/PageUnderTest.h"
#include "support/SmallEvent.h"
#include "ui/commands/PrintCommand.h"
#include "ui/common/Fonts.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/DrawPage.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace quorvane;
using quorvane::test::PageUnderTest;
using quorvane::ui::DrawPage;
using quorvane::ui::StringGrid;

namespace {

// Accents, an ampersand and angle brackets are here on purpose: the names must come through the
// window and the printout unchanged. The bytes are UTF-8, so the tests convert them with fromUtf8.
// Pair p has the name at p - 1.
const char* const Names[] = {"Émile Dufour-Lefèvre & Zoë Château <Lambert>",
                             "Åsa Öberg & Björn Ångström",
                             "Chloé Mercier & Noël Brûlé",
                             "Jürgen Weiß & Dörte Müller",
                             "Ana Núñez & Íñigo Peña",
                             "Łukasz Wójcik & Zofia Żuraw"};

// Six pairs placed 1st to 6th after round 1, in which 1 met 2, 3 met 4 and 5 met 6: pair 1
// passes over 2 and takes 3; pair 2 cannot take 4, which would leave 5 and 6, who met, and takes
// 5; 4 plays 6.
std::unique_ptr<EventModel> playedFirstRound() {
    // The places are all different, so the draw has no ties to shuffle. The points follow from the
    // place, 21 - p: 20 for pair 1 down to 15 for pair 6, which are the figures the reasons quote.
    auto model = smallEvent(6, 3, 2, 6);
    seat(*model, 1, {{1, 2}, {3, 4}, {5, 6}});
    for (int p = 1; p <= 6; ++p) {
        model->PairList[p].Name = Names[p - 1];
        model->PairList[p].Place[1] = p;
        model->PairList[p].RoundVPs[1] = 21 - p;
    }
    model->RoundList[1].ScoresDone = true;
    model->CurrentRound = 2;
    return model;
}

} // namespace

// Most tests start from drawRoundTwo, which leaves the page with the searched draw 1-3, 2-5, 4-6;
// the last one enters the same event without a search, to type a draw of its own.
class DrawReasonsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PageUnderTest<DrawPage>> m;

    StringGrid* grid() const { return m->page->findChild<StringGrid*>(QStringLiteral("DrawGrid")); }
    void click(const char* button) {
        auto* b = m->page->findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The model's index takes the row first and then the column, the other way round from setCell.
    // Row 0 holds the headings, so the table number is the row.
    void select(int table) { grid()->setCurrentIndex(grid()->model()->index(table, 1)); }
    // The text can be read without opening the window: two of the tests below never press the
    // button.
    QString reasonsWindowText() const {
        return m->page->findChild<QPlainTextEdit*>(QStringLiteral("DrawReasons"))->toPlainText();
    }
    // Basis 1 stands for the standings after round 1. Three random numbers are enough, one for the
    // sides of each table, as no places are tied; zeros leave the higher pair sitting NS.
    void drawRoundTwo() {
        m = std::make_unique<PageUnderTest<DrawPage>>(playedFirstRound());
        m->page->DrawEnter();
        m->prompts.answerDrawBasis(1);
        m->random.push({0, 0, 0});
        click("SetupDraw");
        QVERIFY(m->prompts.messages().isEmpty());
    }

private slots:
    void showsTheReasonsOfTheSelectedTable() {
        drawRoundTwo();
        // The search leaves its reasons with the round it drew, and the page builds its text from
        // them.
        QVERIFY(m->model->RoundList[2].Explanation.has_value());
        auto* why = m->page->findChild<QPushButton*>(QStringLiteral("WhyButton"));
        QVERIFY(!why->toolTip().isEmpty());
        QCOMPARE(why->shortcut(), QKeySequence(QStringLiteral("Alt+W")));
        select(1);
        click("WhyButton");
        auto* window = m->page->findChild<QDialog*>(QStringLiteral("DrawReasonsWindow"));
        QVERIFY(window->isVisible());
        const QString basis = QStringLiteral("Drawn by the standings after round 1.\n\n");
        QCOMPARE(reasonsWindowText(),
                 basis + QStringLiteral("Table 1: %1 (1st, 20 VPs) play %2 (3rd, 18 VPs). Not "
                                        "2nd %3: met in round 1.")
                             .arg(QString::fromUtf8(Names[0]), QString::fromUtf8(Names[2]),
                                  QString::fromUtf8(Names[1])));
        // The window stays open and the button is not pressed again, so the text has to follow the
        // selection. Pair 3 is not mentioned as passed over, since table 1 has already taken it.
        select(2);
        QCOMPARE(reasonsWindowText(),
                 basis + QStringLiteral("Table 2: %1 (2nd, 19 VPs) play %2 (5th, 16 VPs). Not "
                                        "4th %3: that would leave no complete draw for the "
                                        "pairs below (%4 and %5 would have no opponent).")
                             .arg(QString::fromUtf8(Names[1]), QString::fromUtf8(Names[4]),
                                  QString::fromUtf8(Names[3]), QString::fromUtf8(Names[4]),
                                  QString::fromUtf8(Names[5])));
    }

    // Table 1 turned round is still the draw's; tables 2 and 3 swapped pairs.
    void aHandEditMarksTheTablesItMoved() {
        drawRoundTwo();
        // A reference into the model, so it also shows what DrawExit stores further down.
        const RoundRec& round = m->model->RoundList[2];
        // Turns table 1 round, from 1-3 to 3-1. The cells below change 2-5 and 4-6 into 2-6 and
        // 4-5, so both of those tables have a new pairing.
        grid()->setCell(1, 1, QString::number(round.EWPair[1]));
        grid()->setCell(2, 1, QString::number(round.NSPair[1]));
        grid()->setCell(1, 2, QStringLiteral("2"));
        grid()->setCell(2, 2, QStringLiteral("6"));
        grid()->setCell(1, 3, QStringLiteral("4"));
        grid()->setCell(2, 3, QStringLiteral("5"));
        m->page->DrawExit();
        QVERIFY(m->prompts.messages().isEmpty());
        // The reasons count from 0, so tables[0] is table 1. It stays unmarked because the same
        // two pairs still meet there; sides do not count.
        const auto& tables = round.Explanation->tables;
        QVERIFY(!tables[0].changedByHand);
        QVERIFY(tables[1].changedByHand);
        QVERIFY(tables[2].changedByHand);
        // Entering again brings the stored marks into the text. The test compares the end alone,
        // which holds the part about the selected table.
        m->page->DrawEnter();
        select(3);
        QVERIFY(reasonsWindowText().endsWith(QStringLiteral("\n\nTable 3: changed by hand.")));
    }

    // Each table under the other, as the page shows it, with its reasons whole under it.
    void printsTheDrawWithEachTablesReasons() {
        drawRoundTwo();
        // The folder and the PDF in it are removed when the test ends, also when a check returns
        // early.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("reasons.pdf"));
        const auto job =
            quorvane::ui::reasonsPrintJobOf(*m->page, *m->model, quorvane::ui::sansFontPoints(10));
        const quorvane::ui::PrintOutcome outcome =
            quorvane::ui::printJobToPdf(job, *m->model, path);
        QVERIFY2(outcome.succeeded, qPrintable(outcome.message));
        QCOMPARE(outcome.message,
                 QStringLiteral("Wrote the draw with reasons to the PDF file %1.").arg(path));
        // Placed after the checks of the outcome, so that a machine without the tool still tests
        // that the PDF is written and reported.
        if (!quorvane::print::testing::havePoppler(QStringLiteral("pdftotext"))) {
            QSKIP("pdftotext is not installed: the printout's text is not checked");
        }
        // simplified turns line breaks and runs of blanks into single blanks, so a sentence
        // wrapped on the page still matches.
        const QString printed = quorvane::print::testing::pdfPageText(path, 1).simplified();
        const QStringList inOrder{
            QStringLiteral("Draw For Round 2"),
            QStringLiteral("Drawn by the standings after round 1."),
            QStringLiteral("Table 1: 1 - 3"),
            QStringLiteral("Not 2nd %1: met in round 1.").arg(QString::fromUtf8(Names[1])),
            QStringLiteral("Table 2: 2 - 5"),
            QStringLiteral("Not 4th %1: that would leave no complete draw for the pairs below "
                           "(%2 and %3 would have no opponent).")
                .arg(QString::fromUtf8(Names[3]), QString::fromUtf8(Names[4]),
                     QString::fromUtf8(Names[5])),
            QStringLiteral("Table 3: 4 - 6")};
        // Each search starts where the last text was found, so a text that is present but too
        // early counts as missing. This is what proves that the reasons stand under their own
        // table.
        qsizetype at = 0;
        for (const QString& expected : inOrder) {
            at = printed.indexOf(expected, at);
            QVERIFY2(at >= 0, qPrintable(expected + QStringLiteral(" in ") + printed));
        }
    }

    void aDrawTypedWithoutTheSearchIsDrawnByHand() {
        m = std::make_unique<PageUnderTest<DrawPage>>(playedFirstRound());
        m->page->DrawEnter();
        // The text is there on entering, before any table is selected or the window opened.
        QCOMPARE(reasonsWindowText(),
                 QStringLiteral("No draw has been set up for this round yet."));
        grid()->setCell(1, 1, QStringLiteral("1"));
        grid()->setCell(2, 1, QStringLiteral("4"));
        grid()->setCell(1, 2, QStringLiteral("2"));
        grid()->setCell(2, 2, QStringLiteral("5"));
        grid()->setCell(1, 3, QStringLiteral("3"));
        grid()->setCell(2, 3, QStringLiteral("6"));
        m->page->DrawExit();
        // Leaving the page stores the typed draw but makes up no reasons for it, and the missing
        // Explanation is what lets the text tell a typed draw from a searched one.
        QVERIFY(!m->model->RoundList[2].Explanation.has_value());
        m->page->DrawEnter();
        select(2);
        QCOMPARE(reasonsWindowText(), QStringLiteral("Drawn by hand."));
    }
};

// As the class is declared in this source file, its moc output has to be included here too.
QTEST_MAIN(DrawReasonsTest)
#include "draw_reasons_test.moc"
