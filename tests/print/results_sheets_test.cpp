/*
 * Runs results sheets into a surface that records texts instead of printing, then checks which
 * texts landed on which page and where. The first two tests build a document by hand and pass it
 * to printResultsDocument, so they check layout alone. The other two pass a whole event to
 * printResults, which also opens and closes the document and depends on the printer's state. They
 * keep a reference to the recording surface before the destination takes ownership of it, and read
 * the recording through that once printing is over.
 */
#include "print/ResultsSheets.h"

#include "RecordingSurface.h"
#include "print/PrintError.h"
#include "support/ClubEvent.h"

#include <QTranslator>
#include <QtTest>
#include <memory>

using namespace quorvane;
using namespace quorvane::print;
using namespace quorvane::print::testing;
using namespace Qt::StringLiterals;
using publish::ResultsDocument;
using publish::SheetAlign;
using publish::SheetSection;
using publish::SheetTable;

namespace {

// The recording surface's metrics: a 9-point row is 18 + 8 high, an 11-point heading 22 + 8,
// a 14-point title line 28; rows begin at 106 and must end by the footer strip, 56 above the
// foot of the page.
constexpr int PageWidth = 600;
constexpr int PageHeight = 1000;
// With these sizes the body ends at 944. From 106 that leaves 838, room for at most 32 rows of 26,
// which is why a table of 40 rows has to run on.
constexpr int BodyBottom = PageHeight - 56;

// The row number gives every cell, so a test can tell which rows reached a page: row 1 is "1",
// "Pair 1", "99" and row 40 is "40", "Pair 40", "60". A longName replaces the name in row 2 only;
// left empty, that row gets its ordinary name.
SheetTable tableOf(const std::string& heading, int rows, const std::string& longName = {}) {
    SheetTable table{heading, {{"Place"}, {"Names", SheetAlign::Left, true}, {"Total"}}, {}, 1};
    for (int r = 1; r <= rows; ++r) {
        table.rows.push_back({std::to_string(r),
                              r == 2 && !longName.empty() ? longName : "Pair " + std::to_string(r),
                              std::to_string(100 - r)});
    }
    return table;
}

// Sets only the name and date the sheets are headed with. The tables come from the document the
// test passes beside it, so no pairs or rounds are filled in.
std::unique_ptr<EventModel> namedEvent() {
    auto model = std::make_unique<EventModel>();
    model->EventNameStr = "Merriton Club Swiss";
    model->EventDateStr = "17 August, 2002";
    return model;
}

// Drops the positions and fonts, so that a test can ask only whether a page bears a text. A match
// is on the whole text, not on part of it.
QStringList textsOf(const RecordingSurface& surface, int page) {
    QStringList texts;
    for (const RecordedText& t : surface.textsOn(page)) {
        texts.append(t.text);
    }
    return texts;
}

// A translation that marks every heading of the sheets, so that one left out shows unmarked.
class MarkedHeadings : public QTranslator {
public:
    // For any other context the null string makes Qt fall back to the source text, so only the
    // sheets' own words get the marks.
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        return QLatin1String(context) == "quorvane::print::SheetWords"_L1
                   ? u"<%1>"_s.arg(QLatin1String(source))
                   : QString();
    }
    // A QTranslator with no file loaded counts as empty, and installTranslator returns false for
    // an empty one. Without this override the test's check on installing it would fail.
    bool isEmpty() const override { return false; }
};

} // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot it is named after.
class ResultsSheetsTest : public QObject {
    Q_OBJECT

private slots:
    // 40 standings rows run onto a second sheet under their headings again; round 1 follows
    // there, and round 2, too tall for what is left, starts the third sheet whole.
    void tablesRunOnUnderTheirHeadingsAndSectionsKeepTogether() {
        // All three tables come from tableOf and share their column headings, which lets the loop
        // below expect the same headings on every page.
        const ResultsDocument document{
            "Results after round 2",
            {SheetSection{true, false, {tableOf("Standings", 40, std::string(100, 'M'))}},
             SheetSection{false, true, {tableOf("Round 1", 5)}},
             SheetSection{false, true, {tableOf("Round 2", 10)}}}};
        RecordingSurface surface(PageWidth, PageHeight);
        printResultsDocument(surface, *namedEvent(), document);

        QCOMPARE(surface.pageCount(), 3);
        for (int page = 0; page < 3; ++page) {
            const QStringList texts = textsOf(surface, page);
            // The footer gives the total as well as the page's own number, so even the first sheet
            // must already bear the final count of 3.
            for (const QString& expected :
                 {u"Merriton Club Swiss"_s, u"17 August, 2002"_s, u"Results after round 2"_s,
                  u"Page %1 of 3"_s.arg(page + 1), u"Place"_s, u"Names"_s, u"Total"_s}) {
                QVERIFY2(texts.contains(expected), qPrintable(expected));
            }
            for (const RecordedText& t : surface.textsOn(page)) {
                // The footer is left out because it stands in the strip below BodyBottom. For
                // other texts the height is taken as twice the point size, so a 9-point text must
                // start no lower than 944 - 18 = 926.
                if (!isFooter(t)) {
                    QVERIFY2(t.at.y() + 2 * t.font.pointSize <= BodyBottom, qPrintable(t.text));
                }
                // Each character counts as one point size wide. The 100 letters of the long name
                // would take 900 at 9 points, so this fails on a page 600 wide unless the name is
                // shortened.
                QVERIFY2(t.at.x() >= 0 && t.at.x() + t.text.size() * t.font.pointSize <= PageWidth,
                         qPrintable(t.text));
            }
        }
        QVERIFY(textsOf(surface, 1).contains(u"Standings (continued)"_s));
        QVERIFY(textsOf(surface, 1).contains(u"Pair 40"_s));
        QVERIFY(textsOf(surface, 1).contains(u"Round 1"_s));
        QVERIFY(!textsOf(surface, 1).contains(u"Round 2"_s));
        QVERIFY(textsOf(surface, 2).contains(u"Round 2"_s));
        QVERIFY(textsOf(surface, 2).contains(u"Pair 10"_s));
        // The last standings row must be missing here as well as present on the second sheet,
        // which shows that the table was split and not printed over again.
        const QStringList first = textsOf(surface, 0);
        QVERIFY(first.contains(u"Pair 1"_s) && !first.contains(u"Pair 40"_s));
        // The long name gave way: shortened, its ellipsis inside the page.
        QVERIFY(std::any_of(first.begin(), first.end(), [](const QString& text) {
            return text.startsWith(u"MMMM"_s) && text.endsWith(u"\u2026"_s);
        }));
    }

    // A table wider than the paper repeats its key column beside each further run of columns.
    void aWideTableSplitsItsColumnsAndRepeatsItsKey() {
        // One key column and thirty rounds. At 9 points a character the round headings alone take
        // 9 x 36 + 21 x 45 = 1269, more than twice the page's width.
        SheetTable table{"Standings", {{"Pair"}}, {}, 1};
        for (int r = 1; r <= 30; ++r) {
            table.columns.push_back({"Rd " + std::to_string(r)});
        }
        std::vector<std::string> row{"7"};
        for (int r = 1; r <= 30; ++r) {
            row.push_back(std::to_string(r));
        }
        table.rows.push_back(row);
        RecordingSurface surface(PageWidth, PageHeight);
        printResultsDocument(surface, *namedEvent(), {"Results", {{true, false, {table}}}});

        const QStringList texts = textsOf(surface, 0);
        // The key must come back at least once, but the number of runs is left open. Each round's
        // heading may appear only once, so no column is lost or repeated at a split.
        QVERIFY(texts.count(u"Pair"_s) >= 2);
        QCOMPARE(texts.count(u"Rd 30"_s), 1);
        QCOMPARE(texts.count(u"Rd 1"_s), 1);
        for (const RecordedText& t : surface.texts) {
            QVERIFY2(t.at.x() + t.text.size() * t.font.pointSize <= PageWidth, qPrintable(t.text));
        }
    }

    // File, "Print Results...": the whole document under the event's name, begun and ended; a
    // printer that takes nothing now is told and given nothing.
    void printResultsBeginsAndEndsTheDocumentOnAReadyPrinter_data() {
        // The column names must match the names in QFETCH, and each row gives its values in the
        // order the columns were added.
        QTest::addColumn<DestinationState>("state");
        QTest::addColumn<bool>("printed");
        QTest::newRow("ready") << DestinationState::Ready << true;
        QTest::newRow("stopped") << DestinationState::Stopped << false;
        QTest::newRow("rejecting") << DestinationState::Rejecting << false;
    }
    void printResultsBeginsAndEndsTheDocumentOnAReadyPrinter() {
        QFETCH(DestinationState, state);
        QFETCH(bool, printed);
        auto surface = std::make_unique<RecordingSurface>(2400, 3300);
        // Taken before the move below, which leaves the unique_ptr empty. The surface itself stays
        // where it is on the heap, so the reference holds for as long as destination lives.
        RecordingSurface& recorded = *surface;
        PrintDestination destination{PrintDestination::Printer, u"Office"_s, state,
                                     std::move(surface)};
        const auto model = clubEvent();
        if (!printed) {
            // An empty log shows that the state is looked at before beginDoc, so a printer that is
            // not ready is not left with a document begun.
            QVERIFY_THROWS_EXCEPTION(PrintError, printResults(destination, *model, {}));
            QVERIFY(recorded.log.isEmpty() && recorded.texts.empty());
            return;
        }
        printResults(destination, *model, {});
        QCOMPARE(recorded.documentName, u"Results after round 2 - Merriton Club Swiss"_s);
        QCOMPARE(recorded.log.front(), u"beginDoc"_s);
        QCOMPARE(recorded.log.back(), u"endDoc"_s);
        const QStringList first = textsOf(recorded, 0);
        QVERIFY(first.contains(u"Standings after round 2"_s));
        QVERIFY(first.contains(QString::fromUtf8(MarkupName)));
        QVERIFY(!first.contains(u"Round 1"_s)); // the rounds begin a sheet of their own
    }

    // The headings are the translation's, their numbers filled in; the data stays as typed.
    void headingsComeInTheLanguageOfTheTranslation() {
        MarkedHeadings marked;
        // The marks must be in place while printResults runs, since the words are looked up then.
        // The texts compared below are already recorded, so the translator can go first.
        QVERIFY(QCoreApplication::installTranslator(&marked));
        auto surface = std::make_unique<RecordingSurface>(2400, 3300);
        RecordingSurface& recorded = *surface;
        PrintDestination destination{PrintDestination::Printer, u"Office"_s,
                                     DestinationState::Ready, std::move(surface)};
        printResults(destination, *clubEvent(), {.travellers = true});
        QCoreApplication::removeTranslator(&marked);
        // The marks close before the event's name: the title is translated by itself and the name
        // is joined on afterwards.
        QCOMPARE(recorded.documentName, u"<Results after round 2> - Merriton Club Swiss"_s);
        QStringList texts;
        for (const RecordedText& t : recorded.texts) {
            texts << t.text;
        }
        // The numbers stand inside the marks, as in "<Rd 2>", so a heading is translated whole
        // with its number and not pieced together from a translated word and a figure.
        for (const QString& heading :
             {u"<Standings after round 2>"_s, u"<Place>"_s, u"<Rd 2>"_s, u"<Round 1 datums>"_s,
              u"<North-South>"_s, u"<Opponent>"_s, u"<Round 2, board 3: datum 50>"_s,
              u"<EW IMPs>"_s, QString::fromUtf8(MarkupName)}) {
            QVERIFY2(texts.contains(heading), qPrintable(heading));
        }
        // The comparison is with whole texts, so "<Place>" does not count as "Place". A hit here
        // means a heading that went round the translation.
        for (const QString& english : {u"Place"_s, u"Total"_s, u"Table"_s, u"Board"_s, u"Score"_s,
                                       u"Standings after round 2"_s}) {
            QVERIFY2(!texts.contains(english), qPrintable(english));
        }
    }
};

// Also creates the application object, without which no translator can be installed.
QTEST_MAIN(ResultsSheetsTest)
#include "results_sheets_test.moc"
