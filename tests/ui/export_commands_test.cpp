#include "publish/EventWebPage.h"
#include "support/ClubEvent.h"
#include "support/CsvReader.h"
#include "support/FileContents.h"
#include "support/ModalAnswer.h"
#include "support/WindowHarness.h"
#include "ui/commands/ExportFiles.h"
#include "ui/prompts/QtPrompts.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

using quorvane::test::contentsOf;
using quorvane::test::csvRecords;
using quorvane::test::gridCells;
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
                                     u"CSV of this page..."_s}));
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

    void webPageBeforeAnyScoreIsRefused() {
        WindowHarness h;
        QVERIFY(h.start());
        h.trigger("ExportWebPage");
        QCOMPARE(h.prompts.messages(), QStringList{quorvane::ui::nothingScoredMessage()});
        QVERIFY(h.prompts.fileRequests().isEmpty());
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

    void csvHoldsTheCellsThePageShows_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("grid");
        QTest::newRow("Pair Names") << u"Pair Names"_s << u"PairNameGrid"_s;
        QTest::newRow("Draw") << u"Draw"_s << u"DrawGrid"_s;
        QTest::newRow("Raw Scores") << u"Raw Scores"_s << u"PairNScoreGrid"_s;
        QTest::newRow("IMP Results") << u"IMP Results"_s << u"IMPGrid"_s;
        QTest::newRow("Standings") << u"Standings"_s << u"VPGrid"_s;
    }
    void csvHoldsTheCellsThePageShows() {
        QFETCH(QString, caption);
        QFETCH(QString, grid);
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
        const auto* shown = h.window.findChild<quorvane::ui::StringGrid*>(grid);
        QVERIFY(shown);
        QVERIFY(shown->rowCount() > 1);
        QCOMPARE(csvRecords(path), gridCells(*shown));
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
