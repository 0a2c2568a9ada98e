#include "print/QtPrintSurface.h"

#include "PdfFile.h"
#include "print/PrintError.h"
#include "print/PrintPage.h"
#include "print/QtFonts.h"
#include "print/SystemPrinter.h"
#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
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

// Three columns of 60 capitals are each too wide to share an A4 page with another, whatever
// the stand-in face, and 100 rows of a 10-point face need two bands below the header.
GridSnapshot threeWideColumns() {
    GridSnapshot grid(3, 100, 1, printFontOf(quorvane::ui::sansFont(13)));
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.colCount(); ++c) {
            grid.setCell(c, r, (r % 3 == 0 ? u"-"_s : QString()) + QString(60, QChar(u'M' + c)));
        }
    }
    return grid;
}

PageHeader imperialHeader() {
    return {printFontOf(quorvane::ui::sansFont(24)), u"IMP Results For Round 1"_s,
            printFontOf(quorvane::ui::sansFont(13)), u"County Swiss Pairs"_s, u"4 May 2024"_s};
}

} // namespace

class QtPrintSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void gridPrintsToPdfOverSixPages() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"grid.pdf"_s);
        QtPrintSurface surface(pdfPrinter(path));
        printPage(surface, imperialHeader(), threeWideColumns(),
                  {taLeftJustify, taRightJustify, taRightJustify});

        QCOMPARE(pdfPageCount(path), 6);
        if (!havePoppler(u"pdftotext"_s)) {
            QSKIP("pdftotext is not installed: page texts not checked");
        }
        const QString first = pdfPageText(path, 1);
        QVERIFY(first.contains(u"IMP Results For Round 1"_s));
        QVERIFY(first.contains(u"County Swiss Pairs"_s));
        QVERIFY(first.contains(u"Page 1, panel 3"_s));
        QVERIFY(first.contains(QString(60, u'O')));
        QVERIFY(pdfPageText(path, 4).contains(u"Page 2, panel 3"_s));
        const QString last = pdfPageText(path, 6);
        QVERIFY(!last.contains(u"Page "_s));
        QVERIFY(!last.contains(u"IMP Results"_s));
        QVERIFY(last.contains(QString(60, u'M')));
    }

    // The font is given before the document begins and must hold on the first page and after
    // the page break: the red ink must be as wide as the surface measured the text, and stand
    // below and right of the point given as its top-left corner.
    void fontAndColourHoldOnEveryPage() {
        if (!havePoppler(u"pdftoppm"_s)) {
            QSKIP("pdftoppm is not installed");
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(u"pages.pdf"_s);
        auto printer = pdfPrinter(path);
        // Pixels at 100 dpi; a device unit of 1200 dpi is 1/12 of one.
        const QPoint origin =
            printer->pageLayout().paintRectPixels(100).topLeft() + QPoint(100, 100);
        QtPrintSurface surface(std::move(printer));
        surface.setFont(PrintFont{printFontOf(quorvane::ui::sansFont(13)).face, 20, true});
        surface.setColor(Qt::red);
        const QString text = u"-123456"_s;
        const double expectedWidth = surface.textWidth(text) / 12.0;
        const double height = surface.textHeight(text) / 12.0;
        QVERIFY(surface.beginDoc());
        surface.textOut(1200, 1200, text);
        surface.newPage();
        surface.textOut(1200, 1200, text);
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

    void pdfThatCannotBeWrittenIsAPrintError() {
        QtPrintSurface surface(pdfPrinter(u"/nonexistent-folder/out.pdf"_s));
        GridSnapshot grid(1, 1, 0, PrintFont{});
        QVERIFY_THROWS_EXCEPTION(PrintError, printPage(surface, imperialHeader(), grid, {}));
    }

    void printerFailingPartWayThrows() {
        // Outside a document the printer refuses both, as a printer gone off line would.
        QtPrintSurface surface(pdfPrinter(QDir::temp().filePath(u"unused.pdf"_s)));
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

    void noPrinterInstalledIsAPrintError() {
        if (!QPrinterInfo::availablePrinters().isEmpty()) {
            QSKIP("this machine has a printer");
        }
        QVERIFY_THROWS_EXCEPTION(PrintError, systemPrinter());
    }
};

QTEST_MAIN(QtPrintSurfaceTest)
#include "qt_print_surface_test.moc"
