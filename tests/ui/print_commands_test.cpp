#include "../print/PdfFile.h"
#include "../print/RecordingSurface.h"
#include "print/PrintError.h"
#include "support/GridTyping.h"
#include "support/ModalAnswer.h"
#include "support/SmallEvent.h"
#include "support/WindowHarness.h"
#include "ui/commands/PrintCommand.h"
#include "ui/common/Fonts.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <algorithm>

using quorvane::print::DestinationState;
using quorvane::print::PrintDestination;
using quorvane::print::PrintError;
using quorvane::print::testing::havePoppler;
using quorvane::print::testing::isFooter;
using quorvane::print::testing::pdfPageCount;
using quorvane::print::testing::pdfPageText;
using quorvane::print::testing::RecordedText;
using quorvane::print::testing::RecordingSurface;
using quorvane::test::WindowHarness;
using namespace Qt::Literals::StringLiterals;

namespace {

// The header draws the title, the event name and the event date before any cell.
constexpr std::size_t HeaderTexts = 3;

// The window destroys its surface once the print is done; this one leaves what it recorded
// in a surface the test keeps, and starts out as that one was set up (size, failures).
class KeptSurface final : public RecordingSurface {
public:
    explicit KeptSurface(RecordingSurface& record) : RecordingSurface(record), m_record(record) {}
    ~KeptSurface() override { m_record = *this; }

private:
    RecordingSurface& m_record;
};

// The Print buttons print on a printer called Office, in the state given, that records.
void printInto(WindowHarness& h, RecordingSurface& record,
               DestinationState state = DestinationState::Ready) {
    h.window.setPrinterSource([&record, state] {
        return PrintDestination{PrintDestination::Printer, u"Office"_s, state,
                                std::make_unique<KeptSurface>(record)};
    });
}

// A page so large that every grid of the small event prints on one sheet.
RecordingSurface largeSheet() {
    return RecordingSurface(100000, 100000);
}

// Six pairs with names of different lengths play two rounds of two boards, scored through the
// Raw Scores page; the window is left on the Standings page after round 2. Every column of
// every page then holds texts of different lengths, so their alignment shows.
//
// Round 2 seats 1-3, 2-5 and 4-6. Board 3 is scored 420, 450 and -50 (datum 420, North-South
// IMPs 0, 1 and -10), board 4 100, -100 and 600 (datum 100, IMPs 0, -5 and 11): the totals are
// 0, -4 and 1 for North-South.
void playTwoRounds(WindowHarness& h) {
    QVERIFY(h.start());
    h.setUpEvent(u"6"_s, u"2"_s, u"2"_s, u"4"_s);
    const QStringList names{u"Ann & Bob"_s, u"Cy & Di"_s,   u"Eve & Flo Long"_s,
                            u"Gus"_s,       u"Hal & Ida"_s, u"Jo"_s};
    for (int p = 1; p <= 6; ++p) {
        h.grid("PairNameGrid")->setCell(1, p, names[p - 1]);
    }
    seat(h.model(), 1, {{1, 2}, {3, 4}, {5, 6}});
    seat(h.model(), 2, {{1, 3}, {2, 5}, {4, 6}});
    QVERIFY(h.showPage(u"Raw Scores"_s));
    auto* raw = h.grid("PairNScoreGrid");
    const auto typeScores = [raw](const QStringList& board1, const QStringList& board2) {
        for (int t = 0; t < 3; ++t) {
            raw->setCell(3, t + 3, board1[t]);
            raw->setCell(4, t + 3, board2[t]);
        }
    };
    typeScores({u"630"_s, u"-90"_s, u"140"_s}, {u"-200"_s, u"1430"_s, u"0"_s});
    h.click("NextRound");
    typeScores({u"420"_s, u"450"_s, u"-50"_s}, {u"100"_s, u"-100"_s, u"600"_s});
    QVERIFY(h.showPage(u"Standings"_s));
    QVERIFY(h.model().RoundList[2].ScoresDone);
    QVERIFY2(h.prompts.shown().empty(), "the event played with a message or question");
}

// The cells of a print that fits one sheet, row by row, each row left to right.
std::vector<RecordedText> cellsOf(const RecordingSurface& surface) {
    std::vector<RecordedText> cells(surface.texts.begin() + HeaderTexts, surface.texts.end());
    std::erase_if(cells, isFooter);
    return cells;
}

int widthOf(const RecordedText& t) {
    return static_cast<int>(t.text.size()) * t.font.pointSize; // the recording metrics
}

// How each column of a one-sheet print was placed: "L" when its texts share their left end,
// "R" when they share their right end, "?" when both or neither.
QString printedAlignments(const RecordingSurface& surface, int cols) {
    const std::vector<RecordedText> cells = cellsOf(surface);
    QString result;
    for (int c = 0; c < cols; ++c) {
        bool left = true;
        bool right = true;
        const RecordedText& top = cells[static_cast<std::size_t>(c)];
        for (std::size_t i = static_cast<std::size_t>(c); i < cells.size();
             i += static_cast<std::size_t>(cols)) {
            left = left && cells[i].at.x() == top.at.x();
            right = right && cells[i].at.x() + widthOf(cells[i]) == top.at.x() + widthOf(top);
        }
        result += left == right ? u'?' : (left ? u'L' : u'R');
    }
    return result;
}

const RecordedText* textCalled(const RecordingSurface& surface, const QString& text) {
    for (const RecordedText& t : surface.texts) {
        if (t.text == text) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace

class PrintCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void eachButtonPrintsItsGridAlignedAndConfirms_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("view"); // a button clicked before printing, if any
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("alignments");
        QTest::addColumn<QString>("confirmation");
        QTest::newRow("Pair Names")
            << u"Pair Names"_s << QString() << u"NameListPrint"_s << u"PairNameGrid"_s << u"RL"_s
            << u"Sent the list of pairs to the printer Office."_s;
        QTest::newRow("Draw by numbers")
            << u"Draw"_s << QString() << u"PrintButton"_s << u"DrawGrid"_s << u"RRR"_s
            << u"Sent the draw to the printer Office."_s;
        QTest::newRow("Draw by names")
            << u"Draw"_s << u"ViewNameButton"_s << u"PrintButton"_s << u"DrawGrid"_s << u"RLL"_s
            << u"Sent the draw to the printer Office."_s;
        QTest::newRow("Draw by numbers again")
            << u"Draw"_s << u"NumViewButton"_s << u"PrintButton"_s << u"DrawGrid"_s << u"RRR"_s
            << u"Sent the draw to the printer Office."_s;
        // Three heading columns and two boards.
        QTest::newRow("Raw Scores")
            << u"Raw Scores"_s << QString() << u"RawPrintButton"_s << u"PairNScoreGrid"_s
            << u"RRRRR"_s << u"Sent the table of raw scores to the printer Office."_s;
        // Names, two boards, total and VPs.
        QTest::newRow("IMP Results")
            << u"IMP Results"_s << QString() << u"ImpsPrintButton"_s << u"IMPGrid"_s << u"LRRRR"_s
            << u"Sent the IMP table to the printer Office."_s;
        // Names, total, rounds 1 and 2.
        QTest::newRow("Standings")
            << u"Standings"_s << QString() << u"StandingsPrintButton"_s << u"VPGrid"_s << u"LRRR"_s
            << u"Sent the Victory point table to the printer Office."_s;
    }
    void eachButtonPrintsItsGridAlignedAndConfirms() {
        QFETCH(QString, page);
        QFETCH(QString, view);
        QFETCH(QString, button);
        QFETCH(QString, grid);
        QFETCH(QString, alignments);
        QFETCH(QString, confirmation);
        WindowHarness h;
        playTwoRounds(h);
        RecordingSurface record = largeSheet();
        printInto(h, record);
        QVERIFY(h.showPage(page));
        if (!view.isEmpty()) {
            h.click(qPrintable(view));
        }
        h.prompts.clearShown();

        h.click(qPrintable(button));
        QCOMPARE(h.prompts.announcements(), QStringList{confirmation});
        QCOMPARE(h.prompts.errors(), QStringList());
        QCOMPARE(record.log, (QStringList{u"beginDoc"_s, u"endDoc"_s}));
        QCOMPARE(record.documentName, record.texts.front().text + u" - Merriton Swiss Pairs"_s);
        const auto* shown = h.grid(qPrintable(grid));
        QCOMPARE(cellsOf(record).size(),
                 static_cast<std::size_t>(shown->colCount() * shown->rowCount()));
        QCOMPARE(cellsOf(record).back().text,
                 shown->cell(shown->colCount() - 1, shown->rowCount() - 1));
        QCOMPARE(printedAlignments(record, shown->colCount()), alignments);

        // Ctrl+P, from anywhere in the window, is the Print button of the page shown.
        h.prompts.clearShown();
        record.log.clear();
        QTest::keySequence(&h.window, QKeySequence(u"Ctrl+P"_s));
        QCOMPARE(h.prompts.announcements(), QStringList{confirmation});
        QCOMPARE(record.log, (QStringList{u"beginDoc"_s, u"endDoc"_s}));
    }

    // The Draw page's second print command: the draw the search made, each table's reasons under
    // it, confirmed as a Print button's printout is.
    void drawWithReasonsPrintsEachTablesReasons() {
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"6"_s, u"2"_s, u"2"_s, u"4"_s);
        QVERIFY(h.showPage(u"Draw"_s));
        h.prompts.answerDrawBasis(0);
        h.click("SetupDraw");
        QVERIFY(h.model().RoundList[1].Explanation);
        RecordingSurface record = largeSheet();
        printInto(h, record);
        h.click("PrintReasonsButton");
        QCOMPARE(h.prompts.announcements(),
                 QStringList{u"Sent the draw with reasons to the printer Office."_s});
        QVERIFY(textCalled(record, u"Drawn at random."_s));
        const quorvane::RoundRec& round = h.model().RoundList[1];
        for (int t = 1; t <= 3; ++t) {
            QVERIFY(textCalled(
                record, u"Table %1: %2 - %3"_s.arg(t).arg(round.NSPair[t]).arg(round.EWPair[t])));
            const auto reasons = [&](const RecordedText& text) {
                return text.text.startsWith(u"Table %1: "_s.arg(t)) &&
                       text.text.endsWith(u" play "_s + u"Pair %1"_s.arg(round.EWPair[t]) +
                                          u". Random draw."_s);
            };
            QVERIFY(std::any_of(record.texts.begin(), record.texts.end(), reasons));
        }
    }

    // The Standings after round 2 on a sheet 2000 wide: the title in its label's 18 points, the
    // event in 10 points, the name (20 characters, 200 wide) the longer of the two lines; the
    // grid starts 80 below the 36-high title.
    void standingsHeaderAndGridStart() {
        WindowHarness h;
        playTwoRounds(h);
        RecordingSurface record(2000, 3000);
        printInto(h, record);
        h.click("StandingsPrintButton");

        QCOMPARE(record.pageCount(), 1);
        const RecordedText& title = record.texts.at(0);
        QCOMPARE(title.text, u"Victory Points After Round 2"_s);
        QCOMPARE(title.at, QPoint(50, 50));
        QCOMPARE(title.font.pointSize, 18);
        const RecordedText& name = record.texts.at(1);
        QCOMPARE(name.text, u"Merriton Swiss Pairs"_s);
        QCOMPARE(name.at, QPoint(1800, 50));
        QCOMPARE(name.font.pointSize, 10);
        const RecordedText& date = record.texts.at(2);
        QCOMPARE(date.text, u"17 August, 2002"_s);
        QCOMPARE(date.at, QPoint(1800, 70));
        const RecordedText first = cellsOf(record).front();
        QCOMPARE(first.text, u"Pair:"_s);
        QCOMPARE(first.at, QPoint(50, 166));
    }

    // Every page prints the event in the IMP Results page's event-name font, whatever its own.
    void eventLinesTakeTheFontOfImpEventName() {
        WindowHarness h;
        playTwoRounds(h);
        h.find<QLabel>("ImpEventName")->setFont(quorvane::ui::sansFontPoints(14));
        RecordingSurface record(2000, 3000);
        printInto(h, record);
        QVERIFY(h.showPage(u"Draw"_s));
        h.click("PrintButton");

        const RecordedText* name = textCalled(record, u"Merriton Swiss Pairs"_s);
        QVERIFY(name);
        QCOMPARE(name->font.pointSize, 14);
        QCOMPARE(name->at, QPoint(2000 - 20 * 14, 50));
        QCOMPARE(textCalled(record, u"17 August, 2002"_s)->at, QPoint(2000 - 20 * 14, 50 + 28));
    }

    void negativeImpsPrintRed() {
        WindowHarness h;
        playTwoRounds(h);
        RecordingSurface record = largeSheet();
        printInto(h, record);
        QVERIFY(h.showPage(u"IMP Results"_s));
        h.click("ImpsPrintButton");

        int red = 0;
        for (const RecordedText& cell : cellsOf(record)) {
            const bool negative = cell.text.startsWith(u'-');
            QCOMPARE(cell.color, negative ? QColor(Qt::red) : QColor(Qt::black));
            red += negative ? 1 : 0;
        }
        // IMPs -5 (pair 2), -1 (5), -10 (4) and -11 (6); totals -4 (2) and -1 (6).
        QCOMPARE(red, 6);
    }

    // Printing takes the texts the grid shows, typed but not yet read into the round; Ctrl+P
    // leaves the focus in a cell being typed, and what is typed there is printed too.
    void printsTheGridAsItStands() {
        WindowHarness h;
        playTwoRounds(h);
        RecordingSurface record = largeSheet();
        printInto(h, record);
        QVERIFY(h.showPage(u"Raw Scores"_s));
        auto* grid = h.grid("PairNScoreGrid");
        grid->setCell(3, 3, u"777"_s);
        h.click("RawPrintButton");

        QVERIFY(textCalled(record, u"777"_s));
        QCOMPARE(h.model().RoundList[2].RawScore[1][1], 420);

        QLineEdit* editor = quorvane::test::openEditor(grid, 3, 4);
        QVERIFY(editor);
        QTest::keyClicks(editor, u"888"_s);
        QTest::keySequence(editor, QKeySequence(u"Ctrl+P"_s));
        QVERIFY(textCalled(record, u"888"_s));
        QCOMPARE(grid->cell(3, 4), u"888"_s);
    }

    void printerFailureIsAnErrorWithoutConfirmation_data() {
        QTest::addColumn<bool>("noPrinter");
        QTest::addColumn<bool>("beginFails");
        QTest::addColumn<bool>("newPageFails");
        QTest::addColumn<QString>("error");
        QTest::newRow("no printer")
            << true << false << false
            << u"No printer is installed on this computer, so nothing has been printed."_s;
        QTest::newRow("document cannot begin")
            << false << true << false
            << u"The printer could not begin the document, so nothing has been printed."_s;
        QTest::newRow("fails part-way") << false << false << true
                                        << u"Printing failed part-way, so the printout may be "
                                           u"incomplete: the printer went off line"_s;
    }
    void printerFailureIsAnErrorWithoutConfirmation() {
        QFETCH(bool, noPrinter);
        QFETCH(bool, beginFails);
        QFETCH(bool, newPageFails);
        QFETCH(QString, error);
        WindowHarness h;
        playTwoRounds(h);
        // Seven rows of the Pair Names grid do not fit below the header of a sheet 300 high.
        RecordingSurface record(1000, 300);
        record.beginSucceeds = !beginFails;
        record.newPageFails = newPageFails;
        printInto(h, record);
        if (noPrinter) {
            h.window.setPrinterSource([]() -> PrintDestination {
                throw PrintError("No printer is installed on this computer, so nothing has been "
                                 "printed.");
            });
        }
        QVERIFY(h.showPage(u"Pair Names"_s));
        h.click("NameListPrint");

        QCOMPARE(h.prompts.errors(), QStringList{error});
        QCOMPARE(h.prompts.messages(), QStringList());
    }

    // A printer that would hold or refuse the printout is named and nothing is sent to it.
    void stoppedOrRejectingPrinterPrintsNothing_data() {
        QTest::addColumn<DestinationState>("state");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("results");
        QTest::newRow("stopped") << DestinationState::Stopped
                                 << u"The printer Office is stopped, so nothing has been printed."_s
                                 << false;
        QTest::newRow("rejecting jobs")
            << DestinationState::Rejecting
            << u"The printer Office is not accepting jobs, so nothing has been printed."_s << false;
        QTest::newRow("results on a stopped printer")
            << DestinationState::Stopped
            << u"The printer Office is stopped, so nothing has been printed."_s << true;
    }
    void stoppedOrRejectingPrinterPrintsNothing() {
        QFETCH(DestinationState, state);
        QFETCH(QString, error);
        QFETCH(bool, results);
        WindowHarness h;
        playTwoRounds(h);
        RecordingSurface record = largeSheet();
        printInto(h, record, state);
        h.prompts.clearShown();
        if (results) {
            h.prompts.answerYesNo(false);
            h.trigger("PrintResults");
        } else {
            h.click("StandingsPrintButton");
        }

        QCOMPARE(h.prompts.errors(), QStringList{error});
        QCOMPARE(h.prompts.messages(), QStringList());
        QVERIFY(record.log.isEmpty());
        QVERIFY(record.texts.empty());
    }

    // File, Print Results... prints the results sheets of the event as it stands on the
    // printer the Print buttons use: the standings, the rounds, a score card per pair, and the
    // travellers only when the director asks for them.
    void printResultsPrintsTheSheetsAndTravellersWhenAsked_data() {
        QTest::addColumn<bool>("travellers");
        QTest::newRow("without travellers") << false;
        QTest::newRow("with travellers") << true;
    }
    void printResultsPrintsTheSheetsAndTravellersWhenAsked() {
        QFETCH(bool, travellers);
        WindowHarness h;
        playTwoRounds(h);
        RecordingSurface record = largeSheet();
        printInto(h, record);
        h.prompts.clearShown();
        h.prompts.answerYesNo(travellers);
        h.trigger("PrintResults");

        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
        QCOMPARE(h.prompts.questions().size(), 1);
        QVERIFY2(h.prompts.errors().isEmpty(), qPrintable(h.prompts.errors().join(u'\n')));
        QCOMPARE(h.prompts.announcements(),
                 QStringList{u"Sent the results sheets to the printer Office."_s});
        QStringList printed;
        for (const RecordedText& text : record.texts) {
            printed << text.text;
        }
        for (const QString& expected :
             {u"Results after round 2"_s, u"Pair 3: Eve & Flo Long"_s, u"Pair 6: Jo"_s}) {
            QVERIFY2(printed.contains(expected), qPrintable(expected));
        }
        // Board 3 of round 2 was scored 420, 450 and -50: its datum is 420.
        QCOMPARE(printed.contains(u"Round 2, board 3: datum 420"_s), travellers);
    }

    // The window prints on the system's printer unless told otherwise; where there is none,
    // as every test sees the machine, that must be said, not confirmed.
    void withoutAnyPrinterTheSystemPrinterIsAnError() {
        WindowHarness h;
        QVERIFY(h.start());
        QVERIFY(h.showPage(u"Standings"_s));
        h.prompts.clearShown();
        h.click("StandingsPrintButton");

        QCOMPARE(
            h.prompts.errors(),
            QStringList{
                u"No printer is installed on this computer, so nothing has been printed. File, "
                u"Export, \"PDF of this page...\" writes the page to a PDF file instead."_s});
        QCOMPARE(h.prompts.messages(), QStringList());
    }

    // 300 pairs under the two heading rows of the IMP Results page need several A4 sheets at
    // 300 dpi, whichever sans face stands in; the second sheet stands alone with the title,
    // the event and the headings. The PDF is named after the page and the event.
    void impResultsToPdfSheetsStandAlone() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"imps.pdf"_s);
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"300"_s, u"2"_s, u"8"_s, u"16"_s);
        QVERIFY(h.showPage(u"IMP Results"_s));
        const std::optional<quorvane::ui::PrintJob> job = h.window.shownPagePrintJob();
        QVERIFY(job);

        const quorvane::ui::PrintOutcome outcome =
            quorvane::ui::printJobToPdf(*job, h.model(), path);
        QVERIFY2(outcome.succeeded, qPrintable(outcome.message));
        QCOMPARE(outcome.message, u"Wrote the IMP table to the PDF file %1."_s.arg(path));
        const int pages = pdfPageCount(path);
        QVERIFY2(pages >= 4 && pages <= 8, qPrintable(QString::number(pages)));
        if (!havePoppler(u"pdftotext"_s)) {
            QSKIP("pdftotext is not installed: page texts not checked");
        }
        const QString second = pdfPageText(path, 2);
        for (const QString& expected :
             {u"IMP Results For Round 1"_s, u"Merriton Swiss Pairs"_s, u"17 August, 2002"_s,
              u"Board:"_s, u"Datum:"_s, u"Total IMPs"_s, u"VPs"_s, u"Page 2 of %1"_s.arg(pages)}) {
            QVERIFY2(second.contains(expected), qPrintable(expected));
        }
        QVERIFY(!second.contains(u"Pair 1\n"_s));
        const QString info =
            QString::fromUtf8(quorvane::print::testing::runPoppler(u"pdfinfo"_s, {path}));
        QVERIFY(info.contains(u"IMP Results For Round 1 - Merriton Swiss Pairs"_s));
    }

    // A PDF that cannot be written says so; one that fails leaves an earlier file whole.
    void pdfThatCannotBeWrittenIsSaidAndKeepsTheOldFile() {
        WindowHarness h;
        playTwoRounds(h);
        const quorvane::ui::PrintJob job = *h.window.shownPagePrintJob();

        const QString missing = u"/nonexistent-folder/standings.pdf"_s;
        const quorvane::ui::PrintOutcome nowhere =
            quorvane::ui::printJobToPdf(job, h.model(), missing);
        QVERIFY(!nowhere.succeeded);
        QCOMPARE(nowhere.message,
                 u"The PDF file /nonexistent-folder/standings.pdf could not be written."_s);

        QTemporaryDir folder;
        const QString path = folder.filePath(u"standings.pdf"_s);
        QVERIFY(quorvane::ui::printJobToPdf(job, h.model(), path).succeeded);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("%PDF"));
        QVERIFY(written.permissions().testFlag(QFileDevice::ReadOther));
        // Only the one file is left in the folder: no partial file beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"standings.pdf"_s});
    }

    // File, Print Preview... shows the page shown as it prints; closing the preview prints
    // and says nothing. 101 rows of the Pair Names page take two sheets of A4, the paper of a
    // machine without printers, as every test sees it.
    void printPreviewShowsTheSheetsOfThePageShown() {
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"100"_s, u"2"_s, u"2"_s, u"4"_s);
        h.prompts.clearShown();
        int previewPages = -1;
        quorvane::test::ModalAnswer close([&previewPages](QWidget* modal) {
            auto* preview = modal->findChild<QPrintPreviewWidget*>();
            if (preview) {
                previewPages = preview->pageCount();
            }
            qobject_cast<QDialog*>(modal)->reject();
        });
        h.find<QAction>("PrintPreview")->trigger();

        QVERIFY(close.answered());
        QCOMPARE(previewPages, 2);
        QVERIFY(h.prompts.shown().empty());
    }

    // File, Print... cancelled prints nothing and says nothing; neither menu item nor Ctrl+P
    // has anything to print on the Event Setup page.
    void printDialogCancelledPrintsNothing() {
        WindowHarness h;
        playTwoRounds(h);
        RecordingSurface record = largeSheet();
        printInto(h, record);
        h.prompts.clearShown();
        bool wasPrintDialog = false;
        quorvane::test::ModalAnswer cancel([&wasPrintDialog](QWidget* modal) {
            wasPrintDialog = qobject_cast<QPrintDialog*>(modal) != nullptr;
            qobject_cast<QDialog*>(modal)->reject();
        });
        h.find<QAction>("PrintWithDialog")->trigger();

        QVERIFY(cancel.answered());
        QVERIFY(wasPrintDialog);
        QVERIFY(h.prompts.shown().empty());
        QVERIFY(record.log.isEmpty());

        // Event Setup prints nothing: its print commands are disabled, Ctrl+P with them, and
        // enabled again on a page with a table.
        QVERIFY(h.showPage(u"Event Setup"_s));
        h.prompts.clearShown();
        for (const char* name : {"PrintPage", "PrintPreview", "PrintWithDialog"}) {
            QVERIFY2(!h.find<QAction>(name)->isEnabled(), name);
        }
        // The offscreen platform gives the window back no activation when a dialog closes.
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QTest::keySequence(&h.window, QKeySequence(u"Ctrl+P"_s));
        QVERIFY(h.prompts.shown().empty());
        QVERIFY(record.log.isEmpty());
        QVERIFY(h.showPage(u"Standings"_s));
        for (const char* name : {"PrintPage", "PrintPreview", "PrintWithDialog"}) {
            QVERIFY2(h.find<QAction>(name)->isEnabled(), name);
        }
    }
};

QTEST_MAIN(PrintCommandsTest)
#include "print_commands_test.moc"
