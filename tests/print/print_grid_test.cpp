#include "print/PrintGrid.h"

#include "print/ShortenedText.h"

#include "RecordingSurface.h"

#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <iterator>

using namespace quorvane::print;
using namespace Qt::StringLiterals;
using namespace quorvane::print::testing;

namespace {

constexpr int LeftMargin = 50;
constexpr int TopMargin = 50;
constexpr int ColumnGap = 70;

void printGrid(RecordingSurface& surface, const GridSnapshot& grid,
               const std::vector<TAlignment>& alignments = {}) {
    PrintGrid(surface, grid, alignments, LeftMargin, TopMargin, ColumnGap);
}

// Cells named after their place, "r<row>c<column>", so every printed text tells where it came
// from.
GridSnapshot namedCells(int colCount, int rowCount, int fixedRows) {
    QList<QStringList> rows;
    for (int r = 0; r < rowCount; ++r) {
        QStringList row;
        for (int c = 0; c < colCount; ++c) {
            row.append(u"r%1c%2"_s.arg(r).arg(c));
        }
        rows.append(row);
    }
    return gridOf(rows, fixedRows);
}

struct CellPlace {
    int row = -1;
    int col = -1;
};

CellPlace placeOf(const QString& text) {
    static const QRegularExpression named(u"^r(\\d+)c(\\d+)$"_s);
    const auto match = named.match(text);
    if (!match.hasMatch()) {
        return {};
    }
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

QStringList footersOn(const RecordingSurface& surface, int page) {
    QStringList footers;
    for (const auto& t : surface.textsOn(page)) {
        if (isFooter(t)) {
            footers.append(t.text);
        }
    }
    return footers;
}

std::vector<RecordedText> cellsOf(const RecordingSurface& surface) {
    std::vector<RecordedText> cells;
    std::copy_if(surface.texts.begin(), surface.texts.end(), std::back_inserter(cells),
                 [](const RecordedText& t) { return !isFooter(t); });
    return cells;
}

// The distinct rows or columns of the named cells printed on a page, in the order printed.
QList<int> placesOn(const RecordingSurface& surface, int page, int CellPlace::*part) {
    QList<int> places;
    for (const auto& t : surface.textsOn(page)) {
        const int place = placeOf(t.text).*part;
        if (place >= 0 && !places.contains(place)) {
            places.append(place);
        }
    }
    return places;
}

QList<int> columnsOn(const RecordingSurface& surface, int page) {
    return placesOn(surface, page, &CellPlace::col);
}

QList<int> rowsOn(const RecordingSurface& surface, int page) {
    return placesOn(surface, page, &CellPlace::row);
}

struct Drawn {
    QString text;
    QPoint at;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};

QList<Drawn> drawnTexts(const RecordingSurface& surface) {
    QList<Drawn> drawn;
    for (const auto& t : cellsOf(surface)) {
        drawn.append({t.text, t.at});
    }
    return drawn;
}

struct Rule {
    QPoint from;
    QPoint to;
    friend bool operator==(const Rule&, const Rule&) = default;
};

QList<Rule> rules(const std::vector<RecordedLine>& lines) {
    QList<Rule> result;
    for (const auto& l : lines) {
        result.append({l.from, l.to});
    }
    return result;
}

} // namespace

class PrintGridTest : public QObject {
    Q_OBJECT

private slots:
    // Widths: column 0 is 20 ("No", "12"), column 1 is 40 ("Name"); it starts at 50 + 20 + 70
    // and the rules end one gap past it, at 140 + 40 + 70. Row 1, the first below the fixed
    // row, has a second rule 10 lower, its texts stand below both rules, and the rows after it
    // are 10 lower. The footer ends at the bottom right-hand corner.
    void smallGridPrintsOnePageWithRulesAndFooter() {
        RecordingSurface surface(1000, 1000);
        printGrid(surface,
                  gridOf({{u"No"_s, u"Name"_s}, {u"1"_s, u"Ann"_s}, {u"12"_s, u"Bo"_s}}, 1),
                  {taRightJustify, taLeftJustify});

        const QList<Drawn> expectedTexts{{u"No"_s, {50, 50}},  {u"Name"_s, {140, 50}},
                                         {u"1"_s, {60, 80}},   {u"Ann"_s, {140, 80}},
                                         {u"12"_s, {50, 100}}, {u"Bo"_s, {140, 100}}};
        QCOMPARE(drawnTexts(surface), expectedTexts);
        const QList<Rule> expectedRules{{{50, 50}, {250, 50}},
                                        {{50, 70}, {250, 70}},
                                        {{50, 80}, {250, 80}},
                                        {{50, 100}, {250, 100}}};
        QCOMPARE(rules(surface.lines), expectedRules);
        QCOMPARE(surface.pageCount(), 1);
        QVERIFY(surface.log.isEmpty());
        const RecordedText& footer = surface.texts.back();
        QCOMPARE(footer.text, u"Page 1 of 1"_s);
        QCOMPARE(footer.at, QPoint(1000 - 110, 1000 - 20));
        QCOMPARE(footer.color, QColor(Qt::black));
        for (const auto& t : surface.texts) {
            QCOMPARE(t.font, (PrintFont{u"Grid Face"_s, 10}));
        }
    }

    void withoutFixedRowsTheFirstRowHasTheDoubleRule() {
        RecordingSurface surface(1000, 1000);
        printGrid(surface, gridOf({{u"a"_s}, {u"b"_s}}, 0));

        const QList<Rule> expectedRules{
            {{50, 50}, {130, 50}}, {{50, 60}, {130, 60}}, {{50, 80}, {130, 80}}};
        QCOMPARE(rules(surface.lines), expectedRules);
        QCOMPARE(surface.texts[0].at, QPoint(50, 60));
        QCOMPARE(surface.texts[1].at, QPoint(50, 80));
    }

    // Every column is 40 wide and the page 150, so each column is a panel of its own. Rows may
    // end at 210, above the footer strip of 40. The pen at 60 starts band 1 there: the fixed
    // row, then rows 1 to 6 (the last at 190); band 2 repeats the fixed row at the top margin
    // and holds rows 7 to 9.
    void threePanelsTwoBandsPrintSixSheetsThatStandAlone() {
        RecordingSurface surface(150, 250);
        surface.moveTo(0, 60);
        printGrid(surface, namedCells(3, 10, 1));

        QCOMPARE(surface.pageCount(), 6);
        QCOMPARE(surface.log.count(u"newPage"_s), 5);
        const QList<QStringList> expectedFooters{
            {u"Page 1 of 2, panel 3 of 3"_s}, {u"Page 1 of 2, panel 2 of 3"_s},
            {u"Page 1 of 2, panel 1 of 3"_s}, {u"Page 2 of 2, panel 3 of 3"_s},
            {u"Page 2 of 2, panel 2 of 3"_s}, {u"Page 2 of 2, panel 1 of 3"_s}};
        const QList<QList<int>> expectedColumns{{2}, {1}, {0}, {2}, {1}, {0}};
        const QList<int> band1{0, 1, 2, 3, 4, 5, 6};
        const QList<int> band2{0, 7, 8, 9};
        for (int page = 0; page < 6; ++page) {
            QCOMPARE(footersOn(surface, page), expectedFooters[page]);
            QCOMPARE(columnsOn(surface, page), expectedColumns[page]);
            QCOMPARE(rowsOn(surface, page), page < 3 ? band1 : band2);
            QCOMPARE(surface.textsOn(page).front().at.y(), page < 3 ? 60 : 50);
            // One rule per row, and the double rule under the fixed row of every sheet.
            QCOMPARE(static_cast<int>(surface.linesOn(page).size()), page < 3 ? 8 : 5);
        }
    }

    // The fixed rows head every sheet, and the row under them has the double rule there.
    void fixedRowsHeadEverySheet() {
        RecordingSurface surface(400, 250);
        printGrid(surface, namedCells(1, 30, 2));

        QVERIFY(surface.pageCount() > 2);
        for (int page = 0; page < surface.pageCount(); ++page) {
            const std::vector<RecordedText> texts = surface.textsOn(page);
            QCOMPARE(placeOf(texts[0].text).row, 0);
            QCOMPARE(placeOf(texts[1].text).row, 1);
            QCOMPARE(texts[0].at.y(), 50);
            QCOMPARE(texts[1].at.y(), 70);
            const std::vector<RecordedLine> lines = surface.linesOn(page);
            QCOMPARE(lines[2].from.y(), 90);
            QCOMPARE(lines[3].from.y(), 100);
            QCOMPARE(texts[2].at.y(), 100);
            QCOMPARE(texts[3].at.y(), 120);
        }
    }

    // A sheet head is drawn at the top of every sheet before its rows, and the rows of every
    // band begin below where it leaves the pen.
    void sheetHeadTopsEverySheet() {
        RecordingSurface surface(150, 400);
        int heads = 0;
        const SheetHead head = [&] {
            ++heads;
            surface.setFont(PrintFont{u"Head Face"_s, 18});
            surface.textOut(50, 50, u"Head"_s);
            surface.moveTo(50, 120);
        };
        PrintGrid(surface, namedCells(2, 40, 1), {}, LeftMargin, TopMargin, ColumnGap, head);

        QCOMPARE(heads, surface.pageCount());
        QVERIFY(surface.pageCount() >= 4);
        for (int page = 0; page < surface.pageCount(); ++page) {
            const std::vector<RecordedText> texts = surface.textsOn(page);
            QCOMPARE(texts[0].text, u"Head"_s);
            QCOMPARE(placeOf(texts[1].text).row, 0);
            QCOMPARE(texts[1].at.y(), 120);
            // The head's font is not the grid's.
            QCOMPARE(texts[1].font, (PrintFont{u"Grid Face"_s, 10}));
        }
    }

    // The footer stands in its strip below the sheet's lowest row, whatever the page height;
    // a page too short for the fixed row and one more pushes it further down rather than over
    // them.
    void footerNeverOverlapsARow_data() {
        QTest::addColumn<int>("pageHeight");
        QTest::newRow("tall") << 1000;
        QTest::newRow("a few rows a sheet") << 230;
        QTest::newRow("one row a sheet") << 150;
        QTest::newRow("shorter than the fixed row and one more") << 60;
    }
    void footerNeverOverlapsARow() {
        QFETCH(int, pageHeight);
        RecordingSurface surface(400, pageHeight);
        printGrid(surface, namedCells(2, 25, 1));

        for (int page = 0; page < surface.pageCount(); ++page) {
            int rowsBottom = 0;
            QList<int> footerTops;
            for (const auto& t : surface.textsOn(page)) {
                if (isFooter(t)) {
                    footerTops.append(t.at.y());
                } else {
                    rowsBottom = std::max(rowsBottom, t.at.y() + 20);
                }
            }
            QCOMPARE(footerTops.size(), 1);
            QVERIFY2(footerTops[0] >= rowsBottom + 20,
                     qPrintable(u"page %1: footer at %2, rows down to %3"_s.arg(page)
                                    .arg(footerTops[0])
                                    .arg(rowsBottom)));
            if (pageHeight >= 150) {
                QCOMPARE(footerTops[0], pageHeight - 20);
            }
        }
    }

    // The key stands on every sheet under the rows and above the page number, in a line of its
    // own that no row reaches.
    void theKeyStandsUnderTheRowsOfEverySheet() {
        const int pageHeight = 230;
        RecordingSurface surface(400, pageHeight);
        GridSnapshot grid = namedCells(2, 25, 1);
        grid.setKey(u"* ruling"_s);
        printGrid(surface, grid);
        QVERIFY(surface.pageCount() > 1);
        for (int page = 0; page < surface.pageCount(); ++page) {
            int rowsBottom = 0;
            int keyTop = -1;
            for (const auto& t : surface.textsOn(page)) {
                if (t.text == u"* ruling"_s) {
                    keyTop = t.at.y();
                    QCOMPARE(t.at.x(), LeftMargin);
                } else if (!isFooter(t)) {
                    rowsBottom = std::max(rowsBottom, t.at.y() + 20);
                }
            }
            QVERIFY2(keyTop >= rowsBottom + 20, qPrintable(u"page %1"_s.arg(page)));
            QCOMPARE(footersOn(surface, page).size(), 1);
            QCOMPARE(keyTop, pageHeight - 40);
        }
    }

    void everyRowIsPrintedOncePerPanel_data() {
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("expectedPages");
        QTest::newRow("all rows on one band") << 1000 << 25 << 3;
        QTest::newRow("a single row") << 150 << 1 << 3;
        // Rows may end at 190: below the fixed row, five rows a band.
        QTest::newRow("two bands") << 230 << 7 << 6;
        QTest::newRow("six bands") << 230 << 27 << 18;
        // No second row ever fits, yet each band prints its first row.
        QTest::newRow("page shorter than two rows") << 60 << 3 << 6;
    }
    void everyRowIsPrintedOncePerPanel() {
        QFETCH(int, pageHeight);
        QFETCH(int, rowCount);
        QFETCH(int, expectedPages);
        RecordingSurface surface(150, pageHeight);
        printGrid(surface, namedCells(3, rowCount, 1));

        QCOMPARE(surface.pageCount(), expectedPages);
        const int bands = expectedPages / 3;
        QList<QList<int>> rowsOfColumn(3);
        for (const auto& t : surface.texts) {
            const CellPlace place = placeOf(t.text);
            if (place.col >= 0 && place.row > 0) {
                rowsOfColumn[place.col].append(place.row);
            }
        }
        QList<int> everyDataRow;
        for (int r = 1; r < rowCount; ++r) {
            everyDataRow.append(r);
        }
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(rowsOfColumn[c], everyDataRow);
        }
        for (int page = 0; page < surface.pageCount(); ++page) {
            QCOMPARE(columnsOn(surface, page).size(), 1);
            QCOMPARE(rowsOn(surface, page).front(), 0);
            QVERIFY(footersOn(surface, page)
                        .front()
                        .startsWith(u"Page %1 of %2, panel "_s.arg(page / 3 + 1).arg(bands)));
        }
    }

    // Columns of 10 characters are 100 wide: three of them end at 50 + 3 * 100 + 2 * 70 = 490.
    // No column is wider than a third of the page, and the widest give way down to a sixth of
    // it before the grid takes a second panel.
    void columnsThatDoNotFitOpenTheirOwnPanel_data() {
        QTest::addColumn<QList<int>>("textLengths");
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<QList<QStringList>>("textsByPage");
        QTest::addColumn<QList<int>>("ruleEndByPage");
        const QString a10(10, u'a');
        const QString b10(10, u'b');
        const QString c10(10, u'c');
        QTest::newRow("last column ends on the edge")
            << QList<int>{10, 10, 10} << 490 << QList<QStringList>{{a10, b10, c10}}
            << QList<int>{560};
        // 50 + 3 * 99 + 2 * 70 = 487: eight letters and the ellipsis are 90 wide.
        QTest::newRow("one unit too wide: the columns give way")
            << QList<int>{10, 10, 10} << 489
            << QList<QStringList>{{u"aaaaaaaa\u2026"_s, u"bbbbbbbb\u2026"_s, u"cccccccc\u2026"_s}}
            << QList<int>{557};
        // At a sixth of the page, 50, the columns would still end at 340: three panels of a
        // column each, none narrowed below the third, 100.
        QTest::newRow("too many to give way")
            << QList<int>{10, 10, 10} << 300 << QList<QStringList>{{c10}, {b10}, {a10}}
            << QList<int>{220, 220, 220};
        QTest::newRow("a long column is cut to a third of the page")
            << QList<int>{5, 60, 5} << 300
            << QList<QStringList>{{u"ccccc"_s}, {u"aaaaa"_s, u"bbbbbbbbb\u2026"_s}}
            << QList<int>{170, 340};
    }
    void columnsThatDoNotFitOpenTheirOwnPanel() {
        QFETCH(QList<int>, textLengths);
        QFETCH(int, pageWidth);
        QFETCH(QList<QStringList>, textsByPage);
        QFETCH(QList<int>, ruleEndByPage);
        // Column c is filled with its own letter, so a page's texts name its columns.
        QStringList row;
        for (int c = 0; c < textLengths.size(); ++c) {
            row.append(QString(textLengths[c], QChar(u'a' + c)));
        }
        RecordingSurface surface(pageWidth, 1000);
        printGrid(surface, gridOf({row, row}, 1));

        QCOMPARE(surface.pageCount(), textsByPage.size());
        for (int page = 0; page < surface.pageCount(); ++page) {
            QStringList texts;
            for (const auto& t : surface.textsOn(page)) {
                if (!isFooter(t) && !texts.contains(t.text)) {
                    texts.append(t.text);
                }
            }
            QCOMPARE(texts, textsByPage[page]);
            QCOMPARE(surface.linesOn(page).front().to.x(), ruleEndByPage[page]);
        }
    }

    // Column 0 is fixed: it stands at the left of both panels, before the columns of each.
    void fixedColumnsStandOnEveryPanel() {
        RecordingSurface surface(400, 1000);
        GridSnapshot grid = namedCells(5, 3, 1);
        grid.setFixedCols(1);
        printGrid(surface, grid);

        QCOMPARE(surface.pageCount(), 2);
        QCOMPARE(columnsOn(surface, 0), (QList<int>{0, 3, 4}));
        QCOMPARE(columnsOn(surface, 1), (QList<int>{0, 1, 2}));
        for (int page = 0; page < 2; ++page) {
            QCOMPARE(rowsOn(surface, page), (QList<int>{0, 1, 2}));
            for (const auto& t : surface.textsOn(page)) {
                if (placeOf(t.text).col == 0) {
                    QCOMPARE(t.at.x(), LeftMargin);
                }
            }
        }
    }

    // A file read on screen starts each band with panel 1; a printer's stack ends with it.
    void sheetOrderChoosesThePanelsOrder_data() {
        QTest::addColumn<SheetOrder>("order");
        QTest::addColumn<QStringList>("footers");
        QTest::newRow("printer") << SheetOrder::FaceUpStack
                                 << QStringList{u"Page 1 of 2, panel 2 of 2"_s,
                                                u"Page 1 of 2, panel 1 of 2"_s,
                                                u"Page 2 of 2, panel 2 of 2"_s,
                                                u"Page 2 of 2, panel 1 of 2"_s};
        QTest::newRow("file") << SheetOrder::Reading
                              << QStringList{u"Page 1 of 2, panel 1 of 2"_s,
                                             u"Page 1 of 2, panel 2 of 2"_s,
                                             u"Page 2 of 2, panel 1 of 2"_s,
                                             u"Page 2 of 2, panel 2 of 2"_s};
    }
    void sheetOrderChoosesThePanelsOrder() {
        QFETCH(SheetOrder, order);
        QFETCH(QStringList, footers);
        RecordingSurface surface(400, 250);
        surface.order = order;
        GridSnapshot grid = namedCells(5, 10, 1);
        grid.setFixedCols(1);
        printGrid(surface, grid);

        QCOMPARE(surface.pageCount(), footers.size());
        for (int page = 0; page < surface.pageCount(); ++page) {
            QCOMPARE(footersOn(surface, page), QStringList{footers[page]});
            const bool panelOne = footers[page].endsWith(u"panel 1 of 2"_s);
            QCOMPARE(columnsOn(surface, page).contains(1), panelOne);
        }
    }

    // Every character of the recording surface's 10-point font is 10 wide, the ellipsis too.
    // "Rene\u0301e" is six characters but five letters: a cut after four would take the accent
    // off its letter.
    void shortenedTextsEndInAnEllipsisBetweenLetters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << u"Renée"_s << 50 << u"Renée"_s;
        QTest::newRow("one too wide") << u"Bellamy"_s << 60 << u"Bella\u2026"_s;
        QTest::newRow("accent kept on its letter")
            << u"Rene\u0301e Dupont"_s << 50 << u"Ren\u2026"_s;
        QTest::newRow("accent and letter together")
            << u"Rene\u0301e Dupont"_s << 60 << u"Rene\u0301\u2026"_s;
        QTest::newRow("blank before the cut dropped") << u"Ann Lee"_s << 50 << u"Ann\u2026"_s;
        QTest::newRow("room for the ellipsis only") << u"Smith"_s << 10 << u"\u2026"_s;
        QTest::newRow("no room at all") << u"Smith"_s << 0 << u"\u2026"_s;
        QTest::newRow("surrogate pair kept whole")
            << u"\U0001F0A1\U0001F0A1\U0001F0A1"_s << 40 << u"\U0001F0A1\u2026"_s;
    }
    void shortenedTextsEndInAnEllipsisBetweenLetters() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, shown);
        RecordingSurface surface(1000, 1000);
        surface.setFont({u"Grid Face"_s, 10});
        QCOMPARE(shortenedToWidth(surface, text, width), shown);
    }

    void minusSignFirstPrintsRed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("negative") << u"-12"_s << QColor(Qt::red);
        QTest::newRow("minus alone") << u"-"_s << QColor(Qt::red);
        QTest::newRow("positive") << u"12"_s << QColor(Qt::black);
        QTest::newRow("empty") << u""_s << QColor(Qt::black);
        QTest::newRow("blank before the minus") << u" -5"_s << QColor(Qt::black);
        QTest::newRow("minus further on") << u"3-4"_s << QColor(Qt::black);
    }
    void minusSignFirstPrintsRed() {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        RecordingSurface surface(1000, 1000);
        // The red cell first, so a colour left over from it would show on the cell tested.
        printGrid(surface, gridOf({{u"-1"_s}, {text}}, 0));

        QCOMPARE(cellsOf(surface).size(), std::size_t{2});
        QCOMPARE(cellsOf(surface)[1].color, expected);
    }

    // Column 0 is 40 wide ("1234") from x 50, column 1 60 wide ("abcdef") from x 160.
    void alignmentsPlaceTextsInTheirColumns_data() {
        QTest::addColumn<std::vector<TAlignment>>("alignments");
        QTest::addColumn<QList<int>>("expectedX");
        QTest::newRow("right ends line up")
            << std::vector<TAlignment>{taRightJustify, taRightJustify}
            << QList<int>{80, 200, 50, 160, 60, 220};
        QTest::newRow("left ends line up") << std::vector<TAlignment>{taLeftJustify, taLeftJustify}
                                           << QList<int>{50, 160, 50, 160, 50, 160};
        QTest::newRow("centred") << std::vector<TAlignment>{taCenter, taCenter}
                                 << QList<int>{65, 180, 50, 160, 55, 190};
        QTest::newRow("missing entry is left")
            << std::vector<TAlignment>{taRightJustify} << QList<int>{80, 160, 50, 160, 60, 160};
        QTest::newRow("no entries at all")
            << std::vector<TAlignment>{} << QList<int>{50, 160, 50, 160, 50, 160};
    }
    void alignmentsPlaceTextsInTheirColumns() {
        QFETCH(std::vector<TAlignment>, alignments);
        QFETCH(QList<int>, expectedX);
        RecordingSurface surface(1000, 1000);
        printGrid(surface,
                  gridOf({{u"7"_s, u"ab"_s}, {u"1234"_s, u"abcdef"_s}, {u"-56"_s, u""_s}}, 0),
                  alignments);

        QList<int> x;
        for (const auto& t : cellsOf(surface)) {
            x.append(t.at.x());
        }
        QCOMPARE(x, expectedX);
    }

    void firstBandStartsAtThePenOrTheTopMargin_data() {
        QTest::addColumn<int>("penY");
        QTest::addColumn<int>("expectedY");
        QTest::newRow("below a header") << 300 << 300;
        QTest::newRow("at the margin") << 50 << 50;
        QTest::newRow("above the margin") << 20 << 50;
    }
    void firstBandStartsAtThePenOrTheTopMargin() {
        QFETCH(int, penY);
        QFETCH(int, expectedY);
        RecordingSurface surface(1000, 1000);
        surface.moveTo(50, penY);
        printGrid(surface, gridOf({{u"x"_s}}, 1));

        QCOMPARE(surface.texts.front().at.y(), expectedY);
        QCOMPARE(surface.lines.front().from.y(), expectedY);
    }

    void callerFontAndColourArePutBack() {
        RecordingSurface surface(150, 150);
        const PrintFont callerFont{u"Caller Face"_s, 14, true, false, true};
        surface.setFont(callerFont);
        surface.setColor(Qt::green);
        printGrid(surface, gridOf({{u"-1"_s}, {u"2"_s}}, 1));

        QCOMPARE(surface.font(), callerFont);
        QCOMPARE(surface.color(), QColor(Qt::green));
        QCOMPARE(surface.texts.front().font, (PrintFont{u"Grid Face"_s, 10}));
    }

    void gridWithoutRowsOrColumnsPrintsNothing_data() {
        QTest::addColumn<int>("colCount");
        QTest::addColumn<int>("rowCount");
        QTest::newRow("no rows") << 3 << 0;
        QTest::newRow("no columns") << 0 << 3;
    }
    void gridWithoutRowsOrColumnsPrintsNothing() {
        QFETCH(int, colCount);
        QFETCH(int, rowCount);
        RecordingSurface surface(150, 150);
        const PrintFont callerFont{u"Caller Face"_s, 12};
        surface.setFont(callerFont);
        printGrid(surface, GridSnapshot(colCount, rowCount, 1, PrintFont{}));

        QVERIFY(surface.texts.empty());
        QVERIFY(surface.lines.empty());
        QVERIFY(surface.log.isEmpty());
        QCOMPARE(surface.font(), callerFont);
    }

    void headingsAloneFillOnePage() {
        RecordingSurface surface(1000, 1000);
        printGrid(surface, gridOf({{u"Table"_s, u"NS"_s, u"EW"_s}}, 1));

        QCOMPARE(cellsOf(surface).size(), std::size_t{3});
        QCOMPARE(footersOn(surface, 0), QStringList{u"Page 1 of 1"_s});
        QCOMPARE(surface.lines.size(), std::size_t{1});
        QVERIFY(surface.log.isEmpty());
    }
};

QTEST_MAIN(PrintGridTest)
#include "print_grid_test.moc"
