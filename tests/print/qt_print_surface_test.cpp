#include "print/QtPrintSurface.h"

#include "PdfFile.h"
#include "print/PrintError.h"
#include "print/PrintPage.h"
#include "print/QtFonts.h"
#include "print/SystemPrinter.h"
#include "ui/common/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvane::print;
using namespace quorvane::print::testing;
using namespace Qt::StringLiterals;

namespace {

QImage renderedPage(const QString& path, int page, int dpi, const QString& prefix) {
    const QString number = QString::number(page);
    runPoppler(u"pdftoppm"_s, {u"-f"_s, number, u"-l"_s, number, u"-r"_s, QString::number(dpi),
                               u"-png"_s, u"-singlefile"_s, path, prefix});
    return QImage(prefix + u".png"_s);
}

bool isRed(QRgb pixel) {
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// The columns that the red pixels of the image span, or an empty rectangle.
QRect redInk(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isRed(image.pixel(x, y))) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// An IMP Results grid as the page fills it: names and the "Board:"/"Datum:" labels in column 0,
// which stands on every panel, a column per board, then the totals. Every name is padded to
// nameLength characters with accented letters (as combining marks), an ampersand and a
// less-than sign.
GridSnapshot impResults(int pairs, int boards, int nameLength) {
    GridSnapshot grid(boards + 3, pairs + 2, 2, printFontOf(quorvane::ui::sansFont(13)));
    grid.setFixedCols(1);
    grid.setCell(0, 0, u"Board:"_s);
    grid.setCell(0, 1, u"Datum:"_s);
    for (int b = 1; b <= boards; ++b) {
        grid.setCell(b, 0, QString::number(b + 24));
        grid.setCell(b, 1, QString::number(-1100 + 37 * b));
    }
    grid.setCell(boards + 1, 1, u"Total IMPs"_s);
    grid.setCell(boards + 2, 1, u"VPs"_s);
    for (int p = 1; p <= pairs; ++p) {
        QString name = u"Pair %1 Zoë Ålesund-Brontë & Renée <Łódź> Kovač"_s.arg(p);
        while (name.size() < nameLength) {
            name += u" Ødegård"_s;
        }
        grid.setCell(0, p + 1, name.left(nameLength).normalized(QString::NormalizationForm_D));
        for (int b = 1; b <= boards; ++b) {
            grid.setCell(b, p + 1, QString::number((p * 7 + b) % 49 - 24));
        }
        grid.setCell(boards + 1, p + 1, QString::number(p % 60 - 30));
        grid.setCell(boards + 2, p + 1, QString::number(p % 26));
    }
    return grid;
}

std::vector<TAlignment> impAlignments() {
    return {taLeftJustify};
}

QString pdfTitle(const QString& path) {
    const QString info = QString::fromUtf8(runPoppler(u"pdfinfo"_s, {path}));
    return QRegularExpression(u"Title:\\s+([^\\n]*)"_s).match(info).captured(1).trimmed();
}

PageHeader imperialHeader() {
    return {printFontOf(quorvane::ui::sansFont(24)), u"IMP Results For Round 1"_s,
            printFontOf(quorvane::ui::sansFont(13)), u"County Swiss Pairs"_s, u"4 May 2024"_s};
}

} // namespace

class QtPrintSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    // A PDF is read on screen: panel 1 first, band after band; every sheet with the title, the
    // event, the column headings of its panel, the pair names and its footer.
    void wideGridPrintsToPdfWithNamesOnEverySheet() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"imps.pdf"_s);
        printPage(*pdfPrinter(path, QPageSize(QPageSize::A4)), imperialHeader(),
                  impResults(40, 32, 38), impAlignments());

        const int sheets = pdfPageCount(path);
        QVERIFY2(sheets >= 2, qPrintable(QString::number(sheets)));
        if (!havePoppler(u"pdftotext"_s)) {
            QSKIP("pdftotext is not installed: page texts not checked");
        }
        QCOMPARE(pdfTitle(path), u"IMP Results For Round 1 - County Swiss Pairs"_s);
        QVERIFY(pdfPageText(path, 1).contains(u"panel 1 of"_s));
        for (int page = 1; page <= sheets; ++page) {
            const QString text = pdfPageText(path, page);
            for (const QString& expected : {u"IMP Results For Round 1"_s, u"County Swiss Pairs"_s,
                                            u"Board:"_s, u"Datum:"_s, u"Pair 1 Zo"_s}) {
                QVERIFY2(text.contains(expected), qPrintable(expected + u" not in\n"_s + text));
            }
            QVERIFY(text.contains(QRegularExpression(u"Page \\d of \\d, panel \\d of \\d"_s)));
        }
    }

    // Long names give way with an ellipsis, so a club's page stays one sheet across on either
    // paper; the ellipsis never splits a letter from its accent.
    void clubPageWithLongNamesStaysOnePanel_data() {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::newRow("A4") << QPageSize::A4;
        QTest::newRow("Letter") << QPageSize::Letter;
    }
    void clubPageWithLongNamesStaysOnePanel() {
        QFETCH(QPageSize::PageSizeId, paper);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"club.pdf"_s);
        printPage(*pdfPrinter(path, QPageSize(paper)), imperialHeader(), impResults(24, 8, 66),
                  impAlignments());

        QCOMPARE(pdfPageCount(path), 1);
        if (!havePoppler(u"pdftotext"_s)) {
            QSKIP("pdftotext is not installed: page texts not checked");
        }
        const QString text = pdfPageText(path, 1);
        QVERIFY2(text.contains(u"Page 1 of 1"_s) && !text.contains(u"panel"_s), qPrintable(text));
        QVERIFY(text.contains(u"Total IMPs"_s));
        QVERIFY(text.contains(u"Pair 24 Zo"_s));
        QVERIFY(text.contains(u"\u2026"_s));
    }

    // Whatever the printer's resolution, the surface measures in 1/300 inch: 300 units put a
    // text one inch in from the printable area's corner, on the first page and after the page
    // break, and the font keeps its size. The red ink must be as wide as the surface measured
    // the text and stand below and right of the point given as its top-left corner.
    void layoutUnitsAreThreeHundredthsOfAnInchOnEveryPage() {
        if (!havePoppler(u"pdftoppm"_s)) {
            QSKIP("pdftoppm is not installed");
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(u"pages.pdf"_s);
        auto printer = highResolutionPdf(path);
        // Pixels at 100 dpi, three layout units each.
        const QPoint origin =
            printer->pageLayout().paintRectPixels(100).topLeft() + QPoint(100, 100);
        const int deviceWidth = printer->width();
        QtPrintSurface surface(std::move(printer));
        QVERIFY(qAbs(surface.pageWidth() * 4 - deviceWidth) < 4);
        surface.setFont(PrintFont{printFontOf(quorvane::ui::sansFont(13)).face, 20, true});
        surface.setColor(Qt::red);
        const QString text = u"-123456"_s;
        const double expectedWidth = surface.textWidth(text) / 3.0;
        const double height = surface.textHeight(text) / 3.0;
        // A 20-point face is about 100 units high at 300 dpi.
        QVERIFY2(height > 20 && height < 40, qPrintable(QString::number(height)));
        QVERIFY(surface.beginDoc(u"Units"_s));
        surface.textOut(300, 300, text);
        surface.newPage();
        surface.textOut(300, 300, text);
        surface.endDoc();

        for (int page = 1; page <= 2; ++page) {
            const QRect ink =
                redInk(renderedPage(path, page, 100, dir.filePath(u"page%1"_s.arg(page))));
            QVERIFY2(!ink.isEmpty(), "no red ink");
            QVERIFY2(qAbs(ink.width() - expectedWidth) <= 4,
                     qPrintable(u"page %1: ink %2 px, measured %3 px"_s.arg(page)
                                    .arg(ink.width())
                                    .arg(expectedWidth)));
            QVERIFY(qAbs(ink.left() - origin.x()) <= 3);
            QVERIFY(ink.top() >= origin.y() - 1);
            QVERIFY(ink.bottom() <= origin.y() + height);
        }
    }

    // Without a printer, as every test sees the machine, the PDF is on A4 (2480 by 3508 at
    // 300 dpi, less the margins; Letter would be 2550 by 3300), in the same units as the
    // 1200-dpi printer above.
    void pdfPrinterIsOnDefaultPaperInLayoutUnits() {
        QTemporaryDir dir;
        const std::unique_ptr<PrintSurface> pdf = pdfPrinter(dir.filePath(u"paper.pdf"_s));
        QVERIFY2(pdf->pageWidth() > 2300 && pdf->pageWidth() <= 2480,
                 qPrintable(QString::number(pdf->pageWidth())));
        QVERIFY2(pdf->pageHeight() > 3300 && pdf->pageHeight() <= 3508,
                 qPrintable(QString::number(pdf->pageHeight())));
        QtPrintSurface scaled(highResolutionPdf(dir.filePath(u"scaled.pdf"_s)));
        QVERIFY(qAbs(pdf->pageWidth() - scaled.pageWidth()) <= 1);
        QVERIFY(qAbs(pdf->pageHeight() - scaled.pageHeight()) <= 1);
        QCOMPARE(paperOf(QPrinterInfo()), QPageSize(QPageSize::A4));
    }

    void pdfThatCannotBeWrittenIsAPrintError() {
        GridSnapshot grid(1, 1, 0, PrintFont{});
        QVERIFY_THROWS_EXCEPTION(
            PrintError,
            printPage(*pdfPrinter(u"/nonexistent-folder/out.pdf"_s), imperialHeader(), grid, {}));
    }

    void printerFailingPartWayThrows() {
        // Outside a document the printer refuses both, as a printer gone off line would.
        QtPrintSurface surface(highResolutionPdf(QDir::temp().filePath(u"unused.pdf"_s)));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, surface.newPage());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, surface.endDoc());
    }

    void printFontOfTakesPointsAndStyle_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::newRow("title, 24 pixels")
            << quorvane::ui::sansFont(24) << 18 << false << false << false;
        QTest::newRow("event name, 13 pixels")
            << quorvane::ui::sansFont(13) << 10 << false << false << false;
        QTest::newRow("bold underlined, 16 pixels")
            << quorvane::ui::sansFont(16, quorvane::ui::Bold | quorvane::ui::Underline) << 12
            << true << false << true;
        QTest::newRow("italic, 11 points") << quorvane::ui::sansFontPoints(11, quorvane::ui::Italic)
                                           << 11 << false << true << false;
    }
    void printFontOfTakesPointsAndStyle() {
        QFETCH(QFont, font);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        const PrintFont printed = printFontOf(font);

        QCOMPARE(printed.pointSize, points);
        QCOMPARE(printed.bold, bold);
        QCOMPARE(printed.italic, italic);
        QCOMPARE(printed.underline, underline);
        // The face the screen stands in, not a missing one the printer would have to replace.
        QVERIFY2(QFontDatabase::families().contains(printed.face), qPrintable(printed.face));
    }

    // The machine's own printers, if it has any, are hidden from every test: the print system
    // is asked only at a socket of the tests' own that never exists.
    void noPrinterInstalledIsAPrintError() {
        const QByteArray fence = qgetenv("CUPS_SERVER");
        QVERIFY(!fence.isEmpty());
        QVERIFY(!QFile::exists(QFile::decodeName(fence)));
        QVERIFY(QPrinterInfo::availablePrinters().isEmpty());
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
        QVERIFY_THROWS_EXCEPTION(PrintError, systemPrinter());
    }
};

QTEST_MAIN(QtPrintSurfaceTest)
#include "qt_print_surface_test.moc"
