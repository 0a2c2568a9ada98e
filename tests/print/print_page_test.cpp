/*
 * Checks how a page header, its grid and the enclosing print document come together, using a
 * recording surface that keeps each drawn text with its place, font and colour and logs the
 * document calls. Some tests call HeaderPrint alone and look at the header's texts and the pen it
 * leaves behind. The others run printPage and compare the log, the document name and the sheets,
 * including what happens when the document cannot begin or a new page fails. Each test builds its
 * own surface, so no state passes between them.
 */
#include "print/PrintPage.h"

#include "RecordingSurface.h"
#include "print/PrintError.h"

#include <QtTest>

using namespace quorvane::print;
using namespace quorvane::print::testing;
using namespace Qt::StringLiterals;

namespace {

// With the recording metrics an 18-point title is 36 high and a 10-point event line 20 high,
// 10 units a character wide.
PageHeader headerOf(const QString& title, const QString& name, const QString& date) {
    return {PrintFont{u"Title Face"_s, 18}, title, PrintFont{u"Event Face"_s, 10}, name, date};
}

// Returns the first match, as a reference into surface.texts, so it holds just while the surface
// lives and nothing more is drawn on it. A missing text aborts the whole run through qFatal.
const RecordedText& textCalled(const RecordingSurface& surface, const QString& text) {
    for (const auto& t : surface.texts) {
        if (t.text == text) {
            return t;
        }
    }
    qFatal("nothing drawn with the text %s", qPrintable(text));
}

} // namespace

class PrintPageTest : public QObject {
    Q_OBJECT

private slots:
    void headerPutsTitleLeftAndEventRight_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("eventX");
        // The longer line is 180 or 190 wide and ends at the right edge, 1000.
        QTest::newRow("name longer than date") << u"Spring Swiss Pairs"_s << u"2024-05-04"_s << 820;
        QTest::newRow("date longer than name") << u"Cup"_s << u"Saturday 4 May 2024"_s << 810;
    }
    void headerPutsTitleLeftAndEventRight() {
        QFETCH(QString, name);
        QFETCH(QString, date);
        QFETCH(int, eventX);
        RecordingSurface surface(1000, 2000);
        HeaderPrint(surface, headerOf(u"Victory Points After Round 2"_s, name, date));

        const RecordedText& title = textCalled(surface, u"Victory Points After Round 2"_s);
        QCOMPARE(title.at, QPoint(50, 50));
        QCOMPARE(title.font, (PrintFont{u"Title Face"_s, 18}));
        const RecordedText& nameText = textCalled(surface, name);
        QCOMPARE(nameText.at, QPoint(eventX, 50));
        QCOMPARE(nameText.font, (PrintFont{u"Event Face"_s, 10}));
        // Both event lines start at the same x, set by the longer one; the date stands one 20-high
        // line below the name, at 50 + 20.
        QCOMPARE(textCalled(surface, date).at, QPoint(eventX, 70));
        // 80 below the bottom of the title, 50 + 36.
        QCOMPARE(surface.penPos(), QPoint(50, 166));
    }

    // The pen is red beforehand, so a header that kept the surface's current colour would show
    // here.
    void headerIsBlackWhateverCameBefore() {
        RecordingSurface surface(1000, 2000);
        surface.setColor(Qt::red);
        HeaderPrint(surface, headerOf(u"Draw For Round 1"_s, u"Cup"_s, u"May"_s));

        for (const auto& t : surface.texts) {
            QCOMPARE(t.color, QColor(Qt::black));
        }
    }

    // Every sheet carries the header, and its grid begins 80 below the title: on a sheet 300
    // high the fixed row and three rows stand above the footer strip.
    void printPagePutsTheHeaderOnEverySheet() {
        // The fixed row stands at 166 to 186 and the double rule takes 10 more, so three rows end
        // at 196 + 3 * 20 = 256, within the limit of 300 - 40 = 260. The 11 rows below the fixed
        // one thus need four sheets, 3 + 3 + 3 + 2.
        RecordingSurface surface(300, 300);
        QList<QStringList> rows;
        for (int r = 0; r < 12; ++r) {
            // The leading minus makes column 0 print red, so each later sheet's header follows red
            // cells.
            rows.append({u"-%1"_s.arg(r), u"%1"_s.arg(r)});
        }
        printPage(surface, headerOf(u"IMPs"_s, u"Cup"_s, u"May"_s), gridOf(rows, 1),
                  {taLeftJustify, taRightJustify});

        QCOMPARE(surface.log.front(), u"beginDoc"_s);
        QCOMPARE(surface.log.back(), u"endDoc"_s);
        QCOMPARE(surface.log.count(u"beginDoc"_s), 1);
        QCOMPARE(surface.log.count(u"endDoc"_s), 1);
        QCOMPARE(surface.pageCount(), 4);
        for (int page = 0; page < surface.pageCount(); ++page) {
            const std::vector<RecordedText> texts = surface.textsOn(page);
            QCOMPARE(texts[0].text, u"IMPs"_s);
            QCOMPARE(texts[0].at, QPoint(50, 50));
            QCOMPARE(texts[1].text, u"Cup"_s);
            QCOMPARE(texts[2].text, u"May"_s);
            QCOMPARE(texts[3].text, u"-0"_s);
            QCOMPARE(texts[3].at, QPoint(50, 166));
            QCOMPARE(texts[3].color, QColor(Qt::red));
            QCOMPARE(texts.back().text, u"Page %1 of 4"_s.arg(page + 1));
        }
    }

    void documentIsNamedAfterTitleAndEvent_data() {
        QTest::addColumn<QString>("eventName");
        QTest::addColumn<QString>("documentName");
        QTest::newRow("named event")
            << u"Club Swiss"_s << u"IMP Results For Round 8 - Club Swiss"_s;
        QTest::newRow("event without a name") << u""_s << u"IMP Results For Round 8"_s;
        // A name of blanks counts as no name, so the title stands without the " - " separator.
        QTest::newRow("blank name") << u"  "_s << u"IMP Results For Round 8"_s;
    }
    void documentIsNamedAfterTitleAndEvent() {
        QFETCH(QString, eventName);
        QFETCH(QString, documentName);
        RecordingSurface surface(1000, 1000);
        printPage(surface, headerOf(u"IMP Results For Round 8"_s, eventName, u"May"_s),
                  gridOf({{u"1"_s}}, 0), {});

        QCOMPARE(surface.documentName, documentName);
    }

    void documentThatCannotBeginIsAnErrorAndPrintsNothing() {
        RecordingSurface surface(1000, 1000);
        surface.beginSucceeds = false;

        QVERIFY_THROWS_EXCEPTION(PrintError, printPage(surface, headerOf(u"T"_s, u"N"_s, u"D"_s),
                                                       gridOf({{u"1"_s}}, 0), {taRightJustify}));
        QVERIFY(surface.texts.empty());
        QVERIFY(surface.lines.empty());
        // A document that did not begin must not be ended, so no endDoc follows.
        QCOMPARE(surface.log, QStringList{u"beginDoc"_s});
    }

    void failurePartWayEndsTheDocumentAndPassesOn() {
        // At 100 high, a sheet takes the fixed row and one more, so the second data row asks for a
        // new page, which fails.
        RecordingSurface surface(1000, 100);
        surface.newPageFails = true;
        const GridSnapshot grid = gridOf({{u"1"_s}, {u"2"_s}, {u"3"_s}, {u"4"_s}}, 1);

        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 printPage(surface, headerOf(u"T"_s, u"N"_s, u"D"_s), grid, {}));
        // The endDoc after the failed newPage shows that the document is closed before the
        // exception reaches the caller.
        QCOMPARE(surface.log, (QStringList{u"beginDoc"_s, u"newPage"_s, u"endDoc"_s}));
    }
};

// The test class is declared in this source file, so its moc output has to be included below for
// the program to link.
QTEST_MAIN(PrintPageTest)
#include "print_page_test.moc"
