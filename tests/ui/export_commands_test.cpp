#include "../print/PdfFile.h"
#include "publish/Csv.h"
#include "publish/EventWebPage.h"
#include "publish/WebSite.h"
#include "support/ClubEvent.h"
#include "support/CsvReader.h"
#include "support/FileContents.h"
#include "support/ModalAnswer.h"
#include "support/SmallEvent.h"
#include "support/WindowHarness.h"
#include "ui/commands/ExportFiles.h"
#include "ui/prompts/QtPrompts.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

using quorvane::print::testing::havePoppler;
using quorvane::print::testing::pdfPageCount;
using quorvane::print::testing::pdfPageText;
using quorvane::print::testing::pdfText;
using quorvane::test::contentsOf;
using quorvane::test::csvRecords;
using quorvane::test::ModalAnswer;
using quorvane::test::WindowHarness;
using quorvane::ui::FileDialogKind;
using quorvane::ui::QtPrompts;
using namespace Qt::Literals::StringLiterals;

namespace {

// The window over the club evening, with a name that CSV must quote, showing the page of that
// caption for the round; what leaving the first page said is forgotten.
void openClubEvent(WindowHarness& h, const QString& caption = u"Standings"_s, int round = 3) {
    QVERIFY(h.showPage(caption));
    h.model() = *clubEvent();
    h.model().PairList[3].Name = "Carver, \"Doc\" Dunn";
    h.model().CurrentRound = round;
    h.window.ShowCurrentPage();
    h.prompts.clearShown();
}

// The table of the page of that caption, as the command line exports it.
std::string tableCsv(const QString& caption, const quorvane::EventModel& model, int round) {
    using namespace quorvane::publish;
    if (caption == u"Pair Names"_s) {
        return namesCsv(model);
    }
    if (caption == u"Draw"_s) {
        return drawCsv(model, round);
    }
    if (caption == u"Raw Scores"_s) {
        return rawScoresCsv(model, round);
    }
    if (caption == u"IMP Results"_s) {
        return impResultsCsv(model, round);
    }
    return standingsCsv(model, round);
}

// The scores of round 3 of the club evening typed on the Raw Scores page, not yet read back.
void typeRoundThreeScores(WindowHarness& h) {
    auto* scores = h.grid("PairNScoreGrid");
    for (int t = 1; t <= 2; ++t) {
        for (int b = 1; b <= 2; ++b) {
            scores->setCell(b + 2, t + 2, QString::number(100 * t - 50 * b));
        }
    }
}

// How a pair's name begins: its number set between accented words, so that a name shortened
// with an ellipsis on paper is still found.
QString nameTag(int pair) {
    return u"Éloïse %1 Bérénger"_s.arg(pair, 2, 10, QLatin1Char('0'));
}

// 40 pairs seated in order for one round of 32 boards, named with accents, & and <, from 35 to
// 66 characters long.
std::unique_ptr<quorvane::EventModel> fortyPairsOverThirtyTwoBoards() {
    auto model = smallEvent(40, 1, 32, 32);
    std::vector<std::pair<int, int>> tables;
    for (int p = 1; p <= 40; p += 2) {
        tables.emplace_back(p, p + 1);
    }
    seat(*model, 1, tables);
    for (int p = 1; p <= 40; ++p) {
        const QString tail = p % 2 == 0 ? u" & Zoë <Ødegård> Lund"_s
                                        : u" & Zoë <Ødegård> de la Tour-d'Auvergne-Lefèvre"_s;
        model->PairList[p].Name = (nameTag(p) + tail).toStdString();
    }
    return model;
}

} // namespace

class ExportCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void fileMenuHoldsTheExportSubmenu() {
        WindowHarness h;
        auto* exportMenu = h.find<QMenu>("Export");
        QVERIFY(exportMenu);
        QCOMPARE(exportMenu->title(), u"&Export"_s);
        QStringList items;
        for (const QAction* action : exportMenu->actions()) {
            items << action->text();
        }
        QCOMPARE(items, (QStringList{u"PDF of this page..."_s, u"Web page of the event..."_s,
                                     u"CSV of this page..."_s, u"Results (PDF)..."_s,
                                     u"Web site of the event..."_s}));
        const QList<QAction*> file = h.find<QMenu>("File1")->actions();
        QVERIFY(file.contains(exportMenu->menuAction()));
    }

    void webPageIsTheEventAfterTheLastScoredRound() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        openClubEvent(h);
        const QString path = folder.filePath(u"club.html"_s);
        h.prompts.answerFile(path);
        h.trigger("ExportWebPage");
        QCOMPARE(h.prompts.fileRequests(), QStringList{u"Swiss003.html"_s});
        QCOMPARE(h.prompts.fileDialogs().back().kind, FileDialogKind::Export);
        QCOMPARE(h.prompts.announcements(),
                 QStringList{u"OK, the web page of the event has been written to "_s + path});
        QCOMPARE(contentsOf(path),
                 QByteArray::fromStdString(quorvane::publish::eventWebPage(h.model(), 2)));
    }

    // Scores typed on the Raw Scores page count, as they would in a Save.
    void webPageHoldsTheScoresJustTyped() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        openClubEvent(h, u"Raw Scores"_s, 3);
        auto* scores = h.grid("PairNScoreGrid");
        for (int t = 1; t <= 3; ++t) {
            for (int b = 1; b <= 2; ++b) {
                scores->setCell(b + 2, t + 2, QString::number(100 * t - 50 * b));
            }
        }
        const QString path = folder.filePath(u"club.html"_s);
        h.prompts.answerFile(path);
        h.trigger("ExportWebPage");
        QVERIFY(h.model().RoundList[3].ScoresDone);
        QVERIFY(contentsOf(path).contains("<h2>Standings after round 3</h2>"));
    }

    // Before any round is scored there are no results to publish, to a file, a folder or a
    // printer: nothing is asked.
    void resultsBeforeAnyScoreAreRefused_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("web page") << u"ExportWebPage"_s;
        QTest::newRow("web site") << u"ExportWebSite"_s;
        QTest::newRow("results PDF") << u"ExportResultsPdf"_s;
        QTest::newRow("print results") << u"PrintResults"_s;
    }
    void resultsBeforeAnyScoreAreRefused() {
        QFETCH(QString, action);
        WindowHarness h;
        QVERIFY(h.start());
        h.trigger(qPrintable(action));
        QCOMPARE(h.prompts.messages(), QStringList{quorvane::ui::nothingScoredMessage()});
        QVERIFY(h.prompts.fileRequests().isEmpty());
        QVERIFY(h.prompts.questions().isEmpty());
        QVERIFY(h.prompts.errors().isEmpty());
    }

    // The folder holds every page of the site, as the site makes them, scores just typed on
    // the Raw Scores page included.
    void webSiteFolderHoldsEveryPageOfTheSite() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        openClubEvent(h, u"Raw Scores"_s, 3);
        typeRoundThreeScores(h);
        h.prompts.answerFile(folder.path());
        h.trigger("ExportWebSite");
        QCOMPARE(h.prompts.fileDialogs().size(), std::size_t(1));
        QCOMPARE(h.prompts.fileDialogs().back().kind, FileDialogKind::ExportFolder);
        QVERIFY2(h.prompts.errors().isEmpty(), qPrintable(h.prompts.errors().join(u'\n')));
        QCOMPARE(h.prompts.messages(),
                 QStringList{u"OK, the web site of the event has been written to the folder "_s +
                             folder.path() + u": its first page is index.html."_s});
        QVERIFY(h.model().RoundList[3].ScoresDone);
        QStringList pages;
        quorvane::publish::writeWebSite(
            h.model(), [&](const std::string& name, const std::string& page) {
                const QString file = QString::fromStdString(name);
                pages << file;
                QCOMPARE(contentsOf(folder.filePath(file)), QByteArray::fromStdString(page));
            });
        QVERIFY(pages.contains(u"index.html"_s));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), [&] {
            pages.sort();
            return pages;
        }());
    }

    // A folder that cannot be made (a file holds its name) is an error naming it.
    void webSiteThatCannotBeWrittenIsReported() {
        QTemporaryDir folder;
        const QString blocked = folder.filePath(u"site"_s);
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        WindowHarness h;
        QVERIFY(h.start());
        openClubEvent(h);
        h.prompts.answerFile(blocked);
        h.trigger("ExportWebSite");
        QVERIFY(h.prompts.messages().isEmpty());
        QCOMPARE(h.prompts.errors().size(), 1);
        QVERIFY2(
            h.prompts.errors()[0].startsWith(u"The web site could not be written to "_s + blocked),
            qPrintable(h.prompts.errors()[0]));
    }

    // The results sheets of the event as it stands, scores just typed included, with the
    // travellers only when the director asks for them.
    void resultsPdfHoldsTheSheetsAndTravellersWhenAsked_data() {
        QTest::addColumn<bool>("travellers");
        QTest::newRow("without travellers") << false;
        QTest::newRow("with travellers") << true;
    }
    void resultsPdfHoldsTheSheetsAndTravellersWhenAsked() {
        QFETCH(bool, travellers);
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        openClubEvent(h, u"Raw Scores"_s, 3);
        typeRoundThreeScores(h);
        const QString path = folder.filePath(u"results.pdf"_s);
        h.prompts.answerYesNo(travellers);
        h.prompts.answerFile(path);
        h.trigger("ExportResultsPdf");
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
        QCOMPARE(h.prompts.questions().size(), 1);
        QCOMPARE(h.prompts.fileRequests(), QStringList{u"Swiss003 Results.pdf"_s});
        QVERIFY2(h.prompts.errors().isEmpty(), qPrintable(h.prompts.errors().join(u'\n')));
        QCOMPARE(h.prompts.messages(),
                 QStringList{u"Wrote the results sheets to the PDF file "_s + path + u'.'});
        QVERIFY(contentsOf(path).startsWith("%PDF-"));
        if (!havePoppler(u"pdftotext"_s)) {
            QSKIP("pdftotext is not installed: the sheets' texts not checked");
        }
        const QString text = pdfText(path);
        QVERIFY2(text.contains(u"Results after round 3"_s), qPrintable(text));
        QVERIFY(text.contains(u"Pair 2: "_s + QString::fromUtf8(MarkupName)));
        QCOMPARE(text.contains(u"Round 3, board 5: datum "_s), travellers);
    }

    void resultsPdfThatCannotBeWrittenIsReported() {
        WindowHarness h;
        QVERIFY(h.start());
        openClubEvent(h);
        const QString path = u"/nonexistent-folder/results.pdf"_s;
        h.prompts.answerYesNo(false);
        h.prompts.answerFile(path);
        h.trigger("ExportResultsPdf");
        QVERIFY(h.prompts.messages().isEmpty());
        QCOMPARE(h.prompts.errors(),
                 QStringList{u"The results could not be written to /nonexistent-folder/"
                             u"results.pdf."_s});
    }

    // Wide grids split into panels print their names, table and pair numbers and row labels on
    // every one: 40 pairs with names of 35 to 66 characters over 32 boards, each sheet read
    // back. The file, read on screen, begins with panel 1.
    void wideGridsPrintTheirKeyColumnsOnEveryPanel_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("onEverySheet");
        QTest::addColumn<bool>("names");
        QTest::newRow("IMP Results")
            << u"IMP Results"_s << QStringList{u"Board:"_s, u"Datum:"_s} << true;
        QTest::newRow("Raw Scores")
            << u"Raw Scores"_s
            << QStringList{u"Board:"_s, u"Datum:"_s, u"Table"_s, u"NS Pair"_s, u"EW Pair"_s}
            << false;
    }
    void wideGridsPrintTheirKeyColumnsOnEveryPanel() {
        QFETCH(QString, caption);
        QFETCH(QStringList, onEverySheet);
        QFETCH(bool, names);
        if (!havePoppler(u"pdftotext"_s)) {
            QSKIP("pdftotext is not installed: the sheets' texts cannot be read");
        }
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        QVERIFY(h.showPage(caption));
        h.model() = *fortyPairsOverThirtyTwoBoards();
        h.window.ShowCurrentPage();
        const QString path = folder.filePath(u"wide.pdf"_s);
        h.prompts.answerFile(path);
        h.trigger("ExportPdf");
        QVERIFY2(h.prompts.errors().isEmpty(), qPrintable(h.prompts.errors().join(u'\n')));
        const int sheets = pdfPageCount(path);
        const QRegularExpressionMatch panels =
            QRegularExpression(u"panel 1 of (\\d+)"_s).match(pdfPageText(path, 1));
        QVERIFY2(panels.hasMatch(), qPrintable(pdfPageText(path, 1)));
        QStringList texts;
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            texts << pdfPageText(path, sheet);
            for (const QString& expected : onEverySheet) {
                QVERIFY2(texts.back().contains(expected),
                         qPrintable(u"sheet %1 lacks %2"_s.arg(sheet).arg(expected)));
            }
        }
        // Every name is on each panel of its band.
        for (int p = 1; names && p <= 40; ++p) {
            const auto naming = std::count_if(texts.begin(), texts.end(), [p](const QString& text) {
                return text.contains(nameTag(p));
            });
            QCOMPARE(naming, panels.captured(1).toLongLong());
        }
    }

    // A file that cannot be written is an error, and an earlier file there stays whole.
    void aFileThatCannotBeWrittenIsReported() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        openClubEvent(h);
        const QString path = folder.filePath(u"missing/club.html"_s);
        h.prompts.answerFile(path);
        h.trigger("ExportWebPage");
        QVERIFY(h.prompts.messages().isEmpty());
        QCOMPARE(h.prompts.errors().size(), 1);
        QVERIFY2(h.prompts.errors()[0].startsWith(u"Cannot write the file "_s + path + u": "_s),
                 qPrintable(h.prompts.errors()[0]));
    }

    void cancelledExportWritesNothing() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        openClubEvent(h);
        h.prompts.answerFile(std::nullopt);
        h.trigger("ExportCsv");
        QVERIFY(h.prompts.messages().isEmpty());
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    // The CSV of a page is its table as the command line writes it for the round shown: one
    // header row, then a row per record, read back by Python's csv module.
    void csvIsThePagesTableWithOneHeaderRow_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("header");
        QTest::newRow("Pair Names") << u"Pair Names"_s << QStringList{u"Pair"_s, u"Names"_s};
        QTest::newRow("Draw") << u"Draw"_s << QStringList{u"Table"_s, u"NS Pair"_s, u"EW Pair"_s};
        QTest::newRow("Raw Scores")
            << u"Raw Scores"_s
            << QStringList{u"Table"_s, u"NS Pair"_s, u"EW Pair"_s, u"Board 3"_s, u"Board 4"_s};
        QTest::newRow("IMP Results")
            << u"IMP Results"_s << QStringList{u"Pair"_s,    u"Names"_s,      u"Board 3"_s,
                                               u"Board 4"_s, u"Total IMPs"_s, u"VPs"_s};
        QTest::newRow("Standings")
            << u"Standings"_s
            << QStringList{u"Place"_s, u"Pair"_s, u"Names"_s, u"Rd 1"_s, u"Rd 2"_s, u"Total"_s};
    }
    void csvIsThePagesTableWithOneHeaderRow() {
        QFETCH(QString, caption);
        QFETCH(QStringList, header);
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        openClubEvent(h, caption, 2);
        const QString path = folder.filePath(u"page.csv"_s);
        h.prompts.answerFile(path);
        h.trigger("ExportCsv");
        QCOMPARE(h.prompts.fileRequests(), QStringList{u"Swiss002 "_s + caption + u".csv"_s});
        QCOMPARE(h.prompts.announcements(),
                 QStringList{u"OK, the "_s + caption + u" page has been written to "_s + path});
        QCOMPARE(contentsOf(path), QByteArray::fromStdString(tableCsv(caption, h.model(), 2)));
        const std::vector<QStringList> records = csvRecords(path);
        QVERIFY(!records.empty());
        QCOMPARE(records.front(), header);
        QCOMPARE(records.size(), std::size_t(caption == u"Draw"_s || caption == u"Raw Scores"_s
                                                 ? 1 + h.model().NTables
                                                 : 1 + h.model().NPairs));
    }

    // A name typed on the Pair Names page is in the CSV at once, and one a spreadsheet would
    // run as a formula is written after an apostrophe.
    void csvHoldsANameJustTypedAndDisarmsAFormula() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        openClubEvent(h, u"Pair Names"_s, 2);
        h.grid("PairNameGrid")->setCell(1, 4, u"=1+1"_s);
        const QString path = folder.filePath(u"names.csv"_s);
        h.prompts.answerFile(path);
        h.trigger("ExportCsv");
        const std::vector<QStringList> records = csvRecords(path);
        QCOMPARE(records.size(), std::size_t(6));
        QCOMPARE(records[4], (QStringList{u"4"_s, u"'=1+1"_s}));
        QCOMPARE(records[3], (QStringList{u"3"_s, u"Carver, \"Doc\" Dunn"_s}));
    }

    // The printout of the page shown, as the Print button would print it.
    void pdfIsThePagesPrintout() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        openClubEvent(h, u"Standings"_s, 2);
        const QString path = folder.filePath(u"standings.pdf"_s);
        h.prompts.answerFile(path);
        h.trigger("ExportPdf");
        QCOMPARE(h.prompts.fileRequests(), QStringList{u"Swiss002 Standings.pdf"_s});
        QVERIFY2(h.prompts.errors().isEmpty(), qPrintable(h.prompts.errors().join(u'\n')));
        QCOMPARE(h.prompts.announcements().size(), 1);
        QVERIFY2(h.prompts.announcements()[0].endsWith(u"to the PDF file "_s + path + u'.'),
                 qPrintable(h.prompts.announcements()[0]));
        QVERIFY(contentsOf(path).startsWith("%PDF-"));
    }

    // The dialog writes any kind of file under the name proposed, and adds no ending of its own.
    void theExportDialogProposesTheNameAndKeepsItsEnding() {
        QTemporaryDir folder;
        QWidget window;
        QtPrompts prompts;
        prompts.setWindow(&window);
        QString proposed;
        ModalAnswer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), u"Export"_s);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->nameFilters(), QStringList{u"All files (*)"_s});
            QVERIFY(dialog->defaultSuffix().isEmpty());
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile(folder.filePath(u"results"_s));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const auto chosen =
            prompts.chooseFile({FileDialogKind::Export, folder.path(), u"Swiss003.html"_s});
        QVERIFY(answer.answered());
        QCOMPARE(proposed, u"Swiss003.html"_s);
        QCOMPARE(chosen, std::optional<QString>(folder.filePath(u"results"_s)));
    }

    void eventSetupHasNoGridToExport_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("PDF") << u"ExportPdf"_s;
        QTest::newRow("CSV") << u"ExportCsv"_s;
    }
    void eventSetupHasNoGridToExport() {
        QFETCH(QString, action);
        WindowHarness h;
        QVERIFY(h.start());
        QCOMPARE(h.pageShown(), u"Event Setup"_s);
        h.trigger(qPrintable(action));
        QCOMPARE(h.prompts.messages(), QStringList{u"This page has no table to export."_s});
        QVERIFY(h.prompts.fileRequests().isEmpty());
    }
};

QTEST_MAIN(ExportCommandsTest)
#include "export_commands_test.moc"
