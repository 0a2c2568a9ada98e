#include "engine/EventFile.h"
#include "publish/EventWebPage.h"
#include "support/ClubEvent.h"
#include "support/CsvReader.h"
#include "support/FileContents.h"
#include "support/SmallEvent.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/IMPResultsPage.h"
#include "ui/pages/StandingsPage.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using quorvane::test::contentsOf;
using quorvane::test::csvRecords;
using quorvane::test::gridCells;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Run {
    int exitCode = -1;
    QString error;
};

// The program run as from a terminal with no display at all.
Run runQuorvane(const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVANE_EXECUTABLE), arguments);
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}

// What a poppler tool prints about a PDF.
QString poppler(const QString& tool, const QStringList& arguments) {
    QProcess program;
    program.start(tool, arguments);
    program.waitForFinished(60000);
    return QString::fromUtf8(program.readAllStandardOutput());
}

} // namespace

class ExportCommandTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_event;
    QString m_unscored;

    QString path(const QString& name) const { return m_folder.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        m_event = path(u"club.sbk"_s);
        m_unscored = path(u"unscored.sbk"_s);
        quorvane::SaveEvent(*clubEvent(), m_event.toStdString());
        quorvane::SaveEvent(*smallEvent(4, 2, 2, 6), m_unscored.toStdString());
    }

    void webPageIsWrittenWithoutADisplay() {
        const QString out = path(u"club.html"_s);
        const Run run = runQuorvane({u"--export"_s, u"html"_s, u"--output"_s, out, m_event});
        QCOMPARE(run.exitCode, 0);
        auto model = std::make_unique<quorvane::EventModel>();
        quorvane::LoadEvent(*model, m_event.toStdString());
        QCOMPARE(contentsOf(out),
                 QByteArray::fromStdString(quorvane::publish::eventWebPage(*model, 2)));
    }

    // The page ignores --page, and an earlier round gives the event as it stood then.
    void webPageAfterAnEarlierRound() {
        const QString out = path(u"round1.html"_s);
        const Run run = runQuorvane({u"--export"_s, u"html"_s, u"--page"_s, u"draw"_s, u"--round"_s,
                                     u"1"_s, u"--output"_s, out, m_event});
        QCOMPARE(run.exitCode, 0);
        const QByteArray page = contentsOf(out);
        QVERIFY(page.contains("<h2>Standings after round 1</h2>"));
        QVERIFY(!page.contains("id=\"round-2\""));
    }

    // Standings after the last round scored unless a round is named; each CSV read back by
    // another reader equals the page's grid, filled for the same round.
    void csvHoldsThePageCells_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("standings");
        QTest::addColumn<int>("round");
        QTest::newRow("defaults") << QStringList{} << true << 2;
        QTest::newRow("standings round 1")
            << QStringList{u"--page"_s, u"standings"_s, u"--round"_s, u"1"_s} << true << 1;
        QTest::newRow("imps round 2")
            << QStringList{u"--page"_s, u"imps"_s, u"--round"_s, u"2"_s} << false << 2;
    }
    void csvHoldsThePageCells() {
        QFETCH(QStringList, options);
        QFETCH(bool, standings);
        QFETCH(int, round);
        const QString out = path(u"page.csv"_s);
        QFile::remove(out);
        const Run run = runQuorvane(QStringList{u"--export"_s, u"csv"_s} + options +
                                    QStringList{u"--output"_s, out, m_event});
        QCOMPARE(run.exitCode, 0);

        auto model = std::make_unique<quorvane::EventModel>();
        quorvane::LoadEvent(*model, m_event.toStdString());
        model->CurrentRound = round;
        std::unique_ptr<quorvane::ui::GridPage> page;
        if (standings) {
            auto filled = std::make_unique<quorvane::ui::StandingsPage>(*model);
            filled->StandingsEnter();
            page = std::move(filled);
        } else {
            auto filled = std::make_unique<quorvane::ui::IMPResultsPage>(*model);
            filled->IMPEnter();
            page = std::move(filled);
        }
        QVERIFY(page->grid()->rowCount() > 1);
        QCOMPARE(csvRecords(out), gridCells(*page->grid()));
    }

    // A page of many sheets: every sheet stands alone with the page's title and headings.
    void pdfIsThePagesPrintoutOnEverySheet() {
        auto large = smallEvent(160, 1, 8, 8);
        large->RoundList[1].ScoresDone = true;
        const QString event = path(u"large.sbk"_s);
        quorvane::SaveEvent(*large, event.toStdString());
        const QString out = path(u"imps.pdf"_s);
        const Run run = runQuorvane(
            {u"--export"_s, u"pdf"_s, u"--page"_s, u"imps"_s, u"--output"_s, out, event});
        QVERIFY2(run.exitCode == 0, qPrintable(run.error));
        const QString info = poppler(u"pdfinfo"_s, {out});
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+([2-9]|\\d\\d)\\n"_s)),
                 qPrintable(info));
        const QString second =
            poppler(u"pdftotext"_s, {u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, out, u"-"_s});
        for (const QString& text : {u"IMP Results For Round 1"_s, u"Board:"_s, u"Datum:"_s,
                                    u"Total IMPs"_s, u"Merriton Swiss Pairs"_s}) {
            QVERIFY2(second.contains(text), qPrintable(text + u" not on sheet 2:\n"_s + second));
        }
    }

    void theDrawOfARoundNotScoredCanBeExported() {
        const QString out = path(u"draw3.csv"_s);
        const Run run = runQuorvane({u"--export"_s, u"csv"_s, u"--page"_s, u"draw"_s, u"--round"_s,
                                     u"3"_s, u"--output"_s, out, m_event});
        QCOMPARE(run.exitCode, 0);
        const auto records = csvRecords(out);
        QCOMPARE(records.size(), std::size_t{4});
        QCOMPARE(records[0], (QStringList{u"Table"_s, u"NS Pair"_s, u"EW Pair"_s}));
        QCOMPARE(records[1], (QStringList{u"1"_s, u"4"_s, u"1"_s}));
    }

    void failuresAreToldAndWriteNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reason");
        const QString out = path(u"refused.out"_s);
        const QString event = m_event;
        QTest::newRow("no such file")
            << QStringList{u"--export"_s, u"html"_s, u"--output"_s, out, path(u"none.sbk"_s)} << 1
            << u"Cannot load the event file "_s + path(u"none.sbk"_s) + u": no such file"_s;
        QTest::newRow("not an event file")
            << QStringList{u"--export"_s, u"csv"_s, u"--output"_s, out, m_folder.path()} << 1
            << u"Cannot load the event file "_s;
        QTest::newRow("round not scored")
            << QStringList{u"--export"_s, u"csv"_s, u"--round"_s, u"3"_s, u"--output"_s, out, event}
            << 1 << u"Round 3 has not been scored."_s;
        QTest::newRow("web page after a round not scored")
            << QStringList{u"--export"_s, u"html"_s, u"--round"_s, u"3"_s,
                           u"--output"_s, out,       event}
            << 1 << u"Round 3 has not been scored."_s;
        QTest::newRow("nothing scored")
            << QStringList{u"--export"_s, u"html"_s, u"--output"_s, out, m_unscored} << 1
            << u"No round has been scored yet"_s;
        QTest::newRow("no such round")
            << QStringList{u"--export"_s, u"csv"_s,      u"--page"_s, u"draw"_s, u"--round"_s,
                           u"4"_s,        u"--output"_s, out,         event}
            << 1 << u"Round 4 is not a round of this event, which has 3 rounds."_s;
        QTest::newRow("unknown page")
            << QStringList{u"--export"_s, u"csv"_s, u"--page"_s, u"totals"_s,
                           u"--output"_s, out,      event}
            << 2 << u"Unknown page \"totals\": use names, draw, raw, imps or standings."_s;
        QTest::newRow("unknown format")
            << QStringList{u"--export"_s, u"xls"_s, u"--output"_s, out, event} << 2
            << u"Unknown export format \"xls\": use pdf, html or csv."_s;
        QTest::newRow("round not a number")
            << QStringList{u"--export"_s, u"csv"_s, u"--round"_s, u"two"_s,
                           u"--output"_s, out,      event}
            << 2 << u"The round must be a number, not \"two\"."_s;
        QTest::newRow("no output")
            << QStringList{u"--export"_s, u"html"_s, event} << 2 << u"--output PATH"_s;
        QTest::newRow("no event file") << QStringList{u"--export"_s, u"html"_s, u"--output"_s, out}
                                       << 2 << u"An export needs exactly one event file."_s;
        QTest::newRow("output cannot be written")
            << QStringList{u"--export"_s, u"html"_s, u"--output"_s, path(u"no/such/dir.html"_s),
                           event}
            << 1 << u"Cannot write the file "_s + path(u"no/such/dir.html"_s) + u": "_s;
    }
    void failuresAreToldAndWriteNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, reason);
        const Run run = runQuorvane(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.error.contains(reason), qPrintable(run.error));
        QVERIFY(!QFile::exists(path(u"refused.out"_s)));
    }

    // An output that names the event file, directly or through a link, is refused and the
    // event file keeps every byte.
    void theEventFileIsNeverTheOutput() {
        const QString event = path(u"own.sbk"_s);
        quorvane::SaveEvent(*clubEvent(), event.toStdString());
        const QByteArray before = contentsOf(event);
        const QString link = path(u"own-link.html"_s);
        QVERIFY(QFile::link(event, link));
        for (const QString& output : {event, link}) {
            const Run run = runQuorvane({u"--export"_s, u"html"_s, u"--output"_s, output, event});
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.error.contains(u"is the event file itself"_s), qPrintable(run.error));
            QCOMPARE(contentsOf(event), before);
        }
    }
};

QTEST_MAIN(ExportCommandTest)
#include "export_command_test.moc"
