/*
 * Runs the built program with --export in a process of its own and checks its exit code, its error
 * output and the files it writes. Each test saves an event or takes one saved by initTestCase,
 * exports it through runQuorvane, and reads the result back with a tool independent of the program
 * where it can: a CSV reader, the poppler tools, or a Python script that parses HTML. Tests that
 * alter an event save it under a name of their own, so the two shared event files stay as they
 * were made. The poppler tools and Python must be installed.
 */
#include "engine/EventFile.h"
#include "publish/EventWebPage.h"
#include "publish/ResultsView.h"
#include "support/ClubEvent.h"
#include "support/CsvReader.h"
#include "support/FileContents.h"
#include "support/SmallEvent.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using quorvane::test::contentsOf;
using quorvane::test::csvRecords;
using namespace Qt::Literals::StringLiterals;

namespace {

// The outcome of one run. An exit code of -1 stands for a program that crashed, did not start or
// did not end in time, so it matches none of the codes the tests expect.
struct Run {
    int exitCode = -1;
    QString error;
};

// The program run as from a terminal with no display at all, in the language given or the
// system's.
Run runQuorvane(const QStringList& arguments, const QString& language = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!language.isEmpty()) {
        // LC_ALL overrides the other two locale variables, but all three are set so that whichever
        // one is read gives the same language.
        for (const QString& variable : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s}) {
            environment.insert(variable, language);
        }
        // LANGUAGE is a list of preferred languages that can take precedence over the locale
        // variables, so one set in the tester's own session could undo the choice above.
        environment.remove(u"LANGUAGE"_s);
    }
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    // Removed as well, so that a platform chosen for the test process itself, such as offscreen,
    // does not reach the program and hide that it needs a display.
    environment.remove(u"QT_QPA_PLATFORM"_s);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVANE_EXECUTABLE), arguments);
    if (!program.waitForFinished(60000)) {
        program.kill();
        // The second wait lets the killed process end before its QProcess is destroyed. The empty
        // Run returned then carries -1.
        program.waitForFinished();
        return {};
    }
    // exitCode means something only after a normal exit, so a crash is turned into -1 here.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}

// What a poppler tool prints about a PDF.
QString poppler(const QString& tool, const QStringList& arguments) {
    // A tool that is missing or fails gives empty or partial text and no error of its own; the
    // callers' checks for expected text are what fail then.
    QProcess program;
    program.start(tool, arguments);
    program.waitForFinished(60000);
    return QString::fromUtf8(program.readAllStandardOutput());
}

} // namespace

class ExportCommandTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Three rounds, of which the first two are scored, and five pairs, so one pair has a bye in
    // each round.
    QString m_event;
    // An event with no round scored, for the refusals that depend on that.
    QString m_unscored;

    QString path(const QString& name) const { return m_folder.filePath(name); }

private slots:
    // Qt Test runs this once before the tests. If the folder could not be made, the failure here
    // stops the rest from running.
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
        // The expected page is built from the event read back from the file, so both sides start
        // from what the file holds. The 2 is the last round scored, which the program has to find
        // by itself as no --round is given.
        quorvane::LoadEvent(*model, m_event.toStdString());
        QCOMPARE(contentsOf(out),
                 QByteArray::fromStdString(quorvane::publish::eventWebPage(*model, 2)));
    }

    // Under a German system the page and the web site are in German, names as typed.
    void webPagesAreInTheSystemsLanguage() {
        const QString out = path(u"club-de.html"_s);
        const Run page =
            runQuorvane({u"--export"_s, u"html"_s, u"--output"_s, out, m_event}, u"de_DE.UTF-8"_s);
        QVERIFY2(page.exitCode == 0, qPrintable(page.error));
        const QByteArray html = contentsOf(out);
        // The texts cover the language tag, a heading with a round number, a table heading, a
        // pair's name and the closing line. The name must be escaped for HTML but not translated.
        for (const QByteArray& german :
             {"<html lang=\"de\">"_ba, "<h2>Stand nach Runde 2</h2>"_ba, "<th>Platz</th>"_ba,
              "Smith &amp; Jones &lt;Jr&gt;"_ba, "Ausgewertet mit Quorvane."_ba}) {
            QVERIFY2(html.contains(german), german.constData());
        }
        // Catches an English heading left standing beside the German ones.
        QVERIFY(!html.contains("Standings"));

        const QString folder = path(u"site-de"_s);
        const Run site = runQuorvane({u"--export"_s, u"site"_s, u"--output"_s, folder, m_event},
                                     u"de_DE.UTF-8"_s);
        QVERIFY2(site.exitCode == 0, qPrintable(site.error));
        // Boards are numbered through the whole event, two to a round here, so round 2 starts at
        // board 3.
        const QByteArray board = contentsOf(folder + u"/round-2-board-3.html"_s);
        QVERIFY(board.contains("<h2>Runde 2, Board 3</h2>"));
        QVERIFY(board.contains("Alle Begegnungen der Runde 2"));
    }

    // The page ignores --page, and an earlier round gives the event as it stood then.
    void webPageAfterAnEarlierRound() {
        const QString out = path(u"round1.html"_s);
        const Run run = runQuorvane({u"--export"_s, u"html"_s, u"--page"_s, u"draw"_s, u"--round"_s,
                                     u"1"_s, u"--output"_s, out, m_event});
        QCOMPARE(run.exitCode, 0);
        const QByteArray page = contentsOf(out);
        QVERIFY(page.contains("<h2>Standings after round 1</h2>"));
        // An export after round 1 must not carry the later round along, although the event file
        // holds its scores.
        QVERIFY(!page.contains("id=\"round-2\""));
    }

    // Standings after the last round scored unless a round is named; each CSV, read back by
    // Python's csv module, has one header row and then one row per pair or table.
    void csvHasAHeaderRowAndARowPerRecord_data() {
        // Each row gives the extra options, the expected header, and the record at index 3, which
        // is the third pair or table because the header is at index 0.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("third");
        // With no options the page is the standings and the round is 2. Pair 2 has 12 and 21 VPs,
        // 33 in all, and the equals sign in its place marks a tie.
        QTest::newRow("defaults") << QStringList{} << QStringList{u"Place"_s, u"Pair"_s, u"Names"_s,
                                                                  u"Rd 1"_s,  u"Rd 2"_s, u"Total"_s}
                                  << QStringList{u"2="_s, u"2"_s,  QString::fromUtf8(MarkupName),
                                                 u"12"_s, u"21"_s, u"33"_s};
        // Naming round 1 drops the Rd 2 column, and the total is that of one round: 15 for pair 5.
        QTest::newRow("standings round 1")
            << QStringList{u"--page"_s, u"standings"_s, u"--round"_s, u"1"_s}
            << QStringList{u"Place"_s, u"Pair"_s, u"Names"_s, u"Rd 1"_s, u"Total"_s}
            << QStringList{u"3"_s, u"5"_s, u"Grant - Hughes"_s, u"15"_s, u"15"_s};
        // No IMPs won or lost on either board makes a total of 0, which is worth 15 VPs here.
        QTest::newRow("imps round 2")
            << QStringList{u"--page"_s, u"imps"_s, u"--round"_s, u"2"_s}
            << QStringList{u"Pair"_s,    u"Names"_s,      u"Board 3"_s,
                           u"Board 4"_s, u"Total IMPs"_s, u"VPs"_s}
            << QStringList{u"3"_s, u"Carver - Dunn"_s, u"0"_s, u"0"_s, u"0"_s, u"15"_s};
        // Pair 4 has the bye at table 3 and plays no boards. Its two score cells are empty but
        // must still be there, so that the record has five fields like the header.
        QTest::newRow("raw round 2")
            << QStringList{u"--page"_s, u"raw"_s, u"--round"_s, u"2"_s}
            << QStringList{u"Table"_s, u"NS Pair"_s, u"EW Pair"_s, u"Board 3"_s, u"Board 4"_s}
            << QStringList{u"3"_s, u"4"_s, u"bye"_s, QString(), QString()};
        QTest::newRow("names") << QStringList{u"--page"_s, u"names"_s}
                               << QStringList{u"Pair"_s, u"Names"_s}
                               << QStringList{u"3"_s, u"Carver - Dunn"_s};
    }
    void csvHasAHeaderRowAndARowPerRecord() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, header);
        QFETCH(QStringList, third);
        const QString out = path(u"page.csv"_s);
        // All rows write to the same name, so a file left by the row before could pass for this
        // run's output if the program wrote nothing.
        QFile::remove(out);
        const Run run = runQuorvane(QStringList{u"--export"_s, u"csv"_s} + options +
                                    QStringList{u"--output"_s, out, m_event});
        QVERIFY2(run.exitCode == 0, qPrintable(run.error));
        const auto records = csvRecords(out);
        // Checked before records[3] is read below, since the macro leaves the test when there are
        // fewer.
        QVERIFY(records.size() >= 4);
        QCOMPARE(records[0], header);
        QCOMPARE(records[3], third);
        for (const QStringList& record : records) {
            QCOMPARE(record.size(), header.size());
        }
    }

    // A name a spreadsheet would run as a formula comes back as text.
    void csvNamesNeverRunAsFormulas() {
        auto model = clubEvent();
        // The lists count from 1: PairList[1] is pair 1, which comes back as records[1] after the
        // header.
        model->PairList[1].Name = "=1+1";
        model->PairList[3].Name = "@SUM(A1)";
        const QString event = path(u"formula.sbk"_s);
        quorvane::SaveEvent(*model, event.toStdString());
        const QString out = path(u"names.csv"_s);
        const Run run = runQuorvane(
            {u"--export"_s, u"csv"_s, u"--page"_s, u"names"_s, u"--output"_s, out, event});
        QVERIFY2(run.exitCode == 0, qPrintable(run.error));
        const auto records = csvRecords(out);
        // The header and five pairs.
        QCOMPARE(records.size(), std::size_t{6});
        // The apostrophe put in front is what makes a spreadsheet take the cell as text. The rest
        // of the name must follow unchanged.
        QCOMPARE(records[1], (QStringList{u"1"_s, u"'=1+1"_s}));
        QCOMPARE(records[3], (QStringList{u"3"_s, u"'@SUM(A1)"_s}));
    }

    // The results sheets on either paper: the standings first, every sheet headed and
    // numbered, the fonts in the file, and each score card's figures those of the event.
    void resultsPdfForTheNoticeboard_data() {
        // The size is written as pdfinfo prints it, in points and with the paper's name.
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("size");
        QTest::newRow("a4") << u"a4"_s << u"595 x 842 pts (A4)"_s;
        QTest::newRow("letter") << u"letter"_s << u"612 x 792 pts (letter)"_s;
    }
    void resultsPdfForTheNoticeboard() {
        QFETCH(QString, paper);
        QFETCH(QString, size);
        auto model = clubEvent();
        // The indexes are the table and the board within the round: table 2 gets 110 on board 3
        // and 620 on board 4. The score cards checked below show the 110, and the traveller for
        // board 4 shows a datum of 620.
        model->RoundList[2].RawScore[2][1] = 110;
        model->RoundList[2].RawScore[2][2] = 620;
        const QString event = path(u"scored.sbk"_s);
        quorvane::SaveEvent(*model, event.toStdString());
        const QString out = path(u"results.pdf"_s);
        const Run run = runQuorvane({u"--export"_s, u"results-pdf"_s, u"--paper"_s, paper,
                                     u"--travellers"_s, u"--output"_s, out, event});
        QVERIFY2(run.exitCode == 0, qPrintable(run.error));

        const QString info = poppler(u"pdfinfo"_s, {out});
        QVERIFY2(info.contains(size), qPrintable(info));
        const QRegularExpressionMatch pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info);
        QVERIFY(pages.hasMatch());
        const int sheets = pages.captured(1).toInt();
        // Five score cards at two to a sheet need three sheets, so fewer would mean that cards are
        // missing.
        QVERIFY(sheets >= 3);
        // Every font's "emb" column says yes.
        const QString fonts = poppler(u"pdffonts"_s, {out});
        // A pdffonts line ends in three yes or no columns and the two numbers of the object. The
        // first of the three, captured as group 2, says whether the font is embedded. The tool's
        // heading lines do not fit the pattern and are skipped.
        const QRegularExpression font(u"^(\\S+) .* (yes|no) +(yes|no) +(yes|no) +\\d+ +\\d+$"_s,
                                      QRegularExpression::MultilineOption);
        int embedded = 0;
        for (auto line = font.globalMatch(fonts); line.hasNext();) {
            QCOMPARE(line.next().captured(2), u"yes"_s);
            ++embedded;
        }
        // Without this count the loop would pass on a file with no fonts listed, or on output the
        // pattern no longer fits.
        QVERIFY2(embedded > 0, qPrintable(fonts));
        // Maps each pair to the sheet where its score card's heading, such as "Pair 3: ", was
        // found.
        QMap<int, int> sheetOfCard;
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            // One sheet at a time, so that a heading or page number missing from a single sheet is
            // noticed. The dash sends the text to standard output, and -layout keeps a table row
            // on one line.
            const QString text =
                poppler(u"pdftotext"_s, {u"-f"_s, QString::number(sheet), u"-l"_s,
                                         QString::number(sheet), u"-layout"_s, out, u"-"_s});
            for (const QString& expected : {u"Merriton Club Swiss"_s, u"Results after round 2"_s,
                                            u"Page %1 of %2"_s.arg(sheet).arg(sheets)}) {
                QVERIFY2(text.contains(expected), qPrintable(expected + u" not in\n"_s + text));
            }
            for (int pair = 1; pair <= 5; ++pair) {
                if (text.contains(u"Pair %1: "_s.arg(pair))) {
                    sheetOfCard[pair] = sheet;
                }
            }
        }
        // Two score cards to a sheet.
        QCOMPARE(sheetOfCard.size(), 5);
        // With the first card on sheet s, pairs 1 and 2 are on s, 3 and 4 on s + 1, and 5 on s +
        // 2. The size check above comes first because reading a missing key with [] would add it
        // with sheet 0.
        QCOMPARE(sheetOfCard[2], sheetOfCard[1]);
        QCOMPARE(sheetOfCard[3], sheetOfCard[1] + 1);
        QCOMPARE(sheetOfCard[4], sheetOfCard[3]);
        QCOMPARE(sheetOfCard[5], sheetOfCard[3] + 1);
        const QString all = poppler(u"pdftotext"_s, {u"-layout"_s, out, u"-"_s});
        // With no -f the range starts at the first sheet, so -l 1 gives that sheet alone.
        const QString first = poppler(u"pdftotext"_s, {u"-l"_s, u"1"_s, u"-layout"_s, out, u"-"_s});
        QVERIFY(first.contains(u"Standings after round 2"_s));
        QVERIFY(first.contains(
            QRegularExpression(u"2=\\s+2\\s+Smith & Jones <Jr>\\s+12\\s+21\\s+33"_s)));
        // Pair 2 sat North-South against pair 5 in round 2, pair 5 East-West against it.
        for (
            const QString& line :
            {u"Pair 2: Smith & Jones <Jr>"_s,
             u"2\\s+2\\s+NS\\s+5 Grant - Hughes\\s+3\\s+110\\s+50\\s+12\\s+12\\s+21\\s+33\\s+2="_s,
             u"Pair 5: Grant - Hughes"_s, u"1\\s+3\\s+NS\\s+bye\\s+15 bye\\s+15\\s+3"_s,
             u"2\\s+2\\s+EW\\s+2 Smith & Jones <Jr>\\s+3\\s+-110\\s+-50\\s+-12\\s+-12\\s+9\\s+24\\s+5"_s,
             u"Round 2, board 4: datum 620"_s}) {
            // Each text is used as a pattern, where \s+ takes up whatever spacing the layout
            // leaves between columns. In pair 2's row the 12 IMPs give 21 VPs and a running total
            // of 33; pair 5's row has the same board with the signs turned, 9 VPs and a total of
            // 24.
            QVERIFY2(all.contains(QRegularExpression(line)), qPrintable(line));
        }
        // The missing opponent has to appear as "bye" throughout, on cards and travellers alike.
        QVERIFY(!all.contains(u"Phantom"_s));
    }

    // The web site as a webmaster uploads it: pages that parse, links that stay in the folder,
    // and the standings of the event file, long names, accents and markup characters included.
    void siteIsAFolderOfLinkedPages() {
        auto model = clubEvent();
        model->PairList[1].Name = "Amélie Duchâteau-Lefèbvre & Søren Kierkegaard"; // 45
        model->PairList[4].Name =
            "Bartholomew Fitzgerald-Ashworth <Snr> & Maximiliana Ödegaard-Brontë"; // 66
        const QString event = path(u"site.sbk"_s);
        quorvane::SaveEvent(*model, event.toStdString());
        const QString folder = path(u"site"_s);
        const Run run = runQuorvane({u"--export"_s, u"site"_s, u"--output"_s, folder, event});
        QVERIFY2(run.exitCode == 0, qPrintable(run.error));

        QProcess python;
        // html5lib is Debian's package, so Debian's own Python, not one a user put first.
        python.start(u"/usr/bin/python3"_s,
                     {QStringLiteral(QUORVANE_TEST_DATA "/site_check.py"), folder});
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        // The script prints one JSON object: "problems" lists what it found wrong, and "rows" maps
        // each page's file name to its table rows, each an array of cell texts.
        const QJsonObject site = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        QCOMPARE(site[u"problems"_s].toArray(), QJsonArray());
        const QJsonObject rows = site[u"rows"_s].toObject();
        // Every page has an entry in rows, so the keys double as the list of pages in the folder.
        // A page too many fails the comparison just as a missing one does.
        QStringList pages = rows.keys();
        pages.sort();
        // Round 3 has a page although it is not scored, but its boards have none. With the pair
        // pages added below that makes 13: the index, 3 rounds, 4 boards and 5 pairs.
        QStringList expected{u"index.html"_s,           u"round-1.html"_s,
                             u"round-2.html"_s,         u"round-3.html"_s,
                             u"round-1-board-1.html"_s, u"round-1-board-2.html"_s,
                             u"round-2-board-3.html"_s, u"round-2-board-4.html"_s};
        for (int p = 1; p <= 5; ++p) {
            expected << u"pair-%1.html"_s.arg(p);
        }
        expected.sort();
        QCOMPARE(pages, expected);

        const auto standings = quorvane::publish::standingsAfter(*model, 2);
        QJsonArray shown;
        for (const QJsonValue& row : rows[u"index.html"_s].toArray()) {
            // The index page holds other rows too. Those of the standings are picked out by their
            // six cells, and the heading row is left out by its first cell.
            if (row.toArray().size() == 6 && row.toArray()[0].toString() != u"Place"_s) {
                shown.append(row);
            }
        }
        // Checked before the loop, which pairs the shown rows with the computed standings by
        // position, so the order of places is tested as well.
        QCOMPARE(shown.size(), 5);
        for (std::size_t i = 0; i < standings.size(); ++i) {
            const auto& s = standings[i];
            const QJsonArray row = shown[static_cast<int>(i)].toArray();
            QCOMPARE(row[0].toString(), QString::fromStdString(s.place));
            QCOMPARE(row[1].toString(), QString::number(s.pair));
            QCOMPARE(row[2].toString(), QString::fromStdString(s.name));
            QCOMPARE(row[3].toString(), QString::fromStdString(formatVPs(s.total, false)));
        }
        const QJsonArray traveller = rows[u"round-2-board-3.html"_s].toArray();
        QCOMPARE(traveller.size(), 3); // the heading and the two tables that played
        // The last row is table 2. The -12 in it agrees with the IMPs on pair 5's card in the PDF
        // test.
        QCOMPARE(traveller[2].toArray()[0].toString(), u"2"_s);
        QCOMPARE(traveller[2].toArray()[5].toString(), u"-12"_s);
        // Pair 5 had the bye in round 1, so its page must show one.
        const QByteArray card = contentsOf(folder + u"/pair-5.html"_s);
        QVERIFY(card.contains("against <span class=\"bye\">bye</span>"));
        QVERIFY(!card.contains("Phantom"));
    }

    // A page of many sheets: every sheet stands alone with the page's title and headings.
    void pdfIsThePagesPrintoutOnEverySheet() {
        auto large = smallEvent(160, 1, 8, 8);
        // smallEvent leaves its rounds unscored, as m_unscored shows, so the round is marked as
        // scored here to have IMP results to print.
        large->RoundList[1].ScoresDone = true;
        const QString event = path(u"large.sbk"_s);
        quorvane::SaveEvent(*large, event.toStdString());
        const QString out = path(u"imps.pdf"_s);
        const Run run = runQuorvane(
            {u"--export"_s, u"pdf"_s, u"--page"_s, u"imps"_s, u"--output"_s, out, event});
        QVERIFY2(run.exitCode == 0, qPrintable(run.error));
        const QString info = poppler(u"pdfinfo"_s, {out});
        // Accepts 2 to 9 or any two digits up to the end of the line, so a single page fails.
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+([2-9]|\\d\\d)\\n"_s)),
                 qPrintable(info));
        // The second sheet is read alone, because headings printed just once, on the first, would
        // still be found in the text of the whole file.
        const QString second =
            poppler(u"pdftotext"_s, {u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, out, u"-"_s});
        for (const QString& text : {u"IMP Results For Round 1"_s, u"Board:"_s, u"Datum:"_s,
                                    u"Total IMPs"_s, u"Merriton Swiss Pairs"_s}) {
            QVERIFY2(second.contains(text), qPrintable(text + u" not on sheet 2:\n"_s + second));
        }
    }

    // The draw exists before any score does, so round 3 can be exported here, while the failures
    // test below has the standings of the same round refused. Five pairs make two tables and a
    // bye, so three rows follow the header.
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

    // Exit code 1 is for a command that is well formed but cannot be carried out with this event
    // or these paths, and 2 for a command line that is itself wrong. The reason is a part of the
    // message, so the variable end of a system error can be left out.
    void failuresAreToldAndWriteNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reason");
        const QString out = path(u"refused.out"_s);
        const QString event = m_event;
        QTest::newRow("no such file")
            << QStringList{u"--export"_s, u"html"_s, u"--output"_s, out, path(u"none.sbk"_s)} << 1
            << u"Cannot load the event file "_s + path(u"none.sbk"_s) + u": no such file"_s;
        // The test folder itself stands in for the event file: it exists but cannot be read as
        // one.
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
        // The draw page needs no scores, so it is the round's number alone that has this refused,
        // with a different message from that for an unscored round.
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
            << u"Unknown export format \"xls\": use pdf, html, csv, results-pdf or site."_s;
        QTest::newRow("unknown paper") << QStringList{u"--export"_s, u"results-pdf"_s, u"--paper"_s,
                                                      u"a3"_s,       u"--output"_s,    out,
                                                      event}
                                       << 2 << u"Unknown paper \"a3\": use a4 or letter."_s;
        QTest::newRow("results with nothing scored")
            << QStringList{u"--export"_s, u"results-pdf"_s, u"--output"_s, out, m_unscored} << 1
            << u"No round has been scored yet"_s;
        // The output lies beneath the event file, which is not a folder, so no folder can be made
        // there.
        QTest::newRow("site over a file")
            << QStringList{u"--export"_s, u"site"_s, u"--output"_s, m_event + u"/site"_s, event}
            << 1 << u"The web site could not be written to "_s;
        QTest::newRow("round not a number")
            << QStringList{u"--export"_s, u"csv"_s, u"--round"_s, u"two"_s,
                           u"--output"_s, out,      event}
            << 2 << u"The round must be a number, not \"two\"."_s;
        QTest::newRow("no output")
            << QStringList{u"--export"_s, u"html"_s, event} << 2 << u"--output PATH"_s;
        // The one path given belongs to --output, which leaves no event file among the arguments.
        QTest::newRow("no event file") << QStringList{u"--export"_s, u"html"_s, u"--output"_s, out}
                                       << 2 << u"An export needs exactly one event file."_s;
        // The parent folders do not exist, and the export must report that instead of making them.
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
        // Rows share this name and nothing removes the file, so one written by an early row makes
        // the later rows fail too.
        QVERIFY(!QFile::exists(path(u"refused.out"_s)));
    }

    // An output that names the event file, directly or through a link, is refused and the
    // event file keeps every byte.
    void theEventFileIsNeverTheOutput() {
        // A copy of its own, since a program that failed to refuse would overwrite it and spoil
        // the tests that read m_event.
        const QString event = path(u"own.sbk"_s);
        quorvane::SaveEvent(*clubEvent(), event.toStdString());
        const QByteArray before = contentsOf(event);
        const QString link = path(u"own-link.html"_s);
        // The link has another name and extension, so comparing the two paths as text would not
        // show that they lead to the same file.
        QVERIFY(QFile::link(event, link));
        for (const QString& output : {event, link}) {
            const Run run = runQuorvane({u"--export"_s, u"html"_s, u"--output"_s, output, event});
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.error.contains(u"is the event file itself"_s), qPrintable(run.error));
            // Compared after each run, so that damage is laid to the output that caused it. The
            // refusal has to come before the output is opened for writing, or the event would
            // already be cut short.
            QCOMPARE(contentsOf(event), before);
        }
    }
};

QTEST_MAIN(ExportCommandTest)
#include "export_command_test.moc"
