#include "ui/common/Fonts.h"
#include "ui/grid/CellTextWidth.h"
#include "ui/pages/PageWidgets.h"

#include <QTextLayout>
#include <QtTest>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

qreal naturalWidth(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.naturalTextWidth();
}

} // namespace

// How the pages write numbers into cells, read them back, and measure the texts of cells.
class CellTextsTest : public QObject {
    Q_OBJECT

private slots:
    void numbersAreWrittenPlainInAndBeyondTheSharedRange_data() {
        QTest::addColumn<int>("value");
        QTest::newRow("zero") << 0;
        QTest::newRow("a score") << -1430;
        QTest::newRow("lowest shared") << -8000;
        QTest::newRow("below shared") << -8001;
        QTest::newRow("highest shared") << 8000;
        QTest::newRow("above shared") << 8001;
        QTest::newRow("int minimum") << std::numeric_limits<int>::min();
        QTest::newRow("int maximum") << std::numeric_limits<int>::max();
    }
    void numbersAreWrittenPlainInAndBeyondTheSharedRange() {
        QFETCH(int, value);
        QCOMPARE(quorvane::ui::number(value), QString::number(value));
        // A text handed out before is not changed by a later caller's use of its copy.
        QString first = quorvane::ui::number(value);
        first.append(u'x');
        QCOMPARE(quorvane::ui::number(value), QString::number(value));
    }

    // Short texts are converted in place, long ones through a copy; both read the same way.
    void typedNumbersAreReadAsTheConversionReadsThem_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("value");
        QTest::newRow("score") << u"-420"_s << true << -420;
        QTest::newRow("hexadecimal") << u"  $1F"_s << true << 31;
        QTest::newRow("empty") << QString() << false << 0;
        QTest::newRow("trailing blank") << u"12 "_s << false << 0;
        QTest::newRow("letters") << u"abc"_s << false << 0;
        QTest::newRow("beyond ASCII") << u"1\u00b2"_s << false << 0;
        QTest::newRow("full-width digits") << u"\uff11\uff12"_s << false << 0;
        QTest::newRow("just short") << QString(31, u' ') + u"7"_s << true << 7;
        QTest::newRow("long, blanks first") << QString(40, u' ') + u"-35"_s << true << -35;
        QTest::newRow("long, beyond ASCII") << QString(40, u' ') + u"\u00e9"_s << false << 0;
        QTest::newRow("out of range") << u"2147483648"_s << false << 0;
    }
    void typedNumbersAreReadAsTheConversionReadsThem() {
        QFETCH(QString, typed);
        QFETCH(bool, isNumber);
        QFETCH(int, value);
        const auto read = quorvane::ui::numberFrom(typed);
        QCOMPARE(read.has_value(), isNumber);
        if (isNumber) {
            QCOMPARE(*read, value);
        }
    }

    // Plain numbers are remembered by their value, other texts by the text: a text that reads
    // as a number but is written otherwise must not take the width of the plain one.
    void eachTextHasItsOwnWidthWhateverWasMeasuredBefore_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::newRow("leading zeros") << u"7"_s << u"007"_s;
        QTest::newRow("minus zero") << u"0"_s << u"-0"_s;
        QTest::newRow("plus sign") << u"5"_s << u"+5"_s;
        QTest::newRow("leading blank") << u"5"_s << u" 5"_s;
        QTest::newRow("negative") << u"12"_s << u"-12"_s;
        QTest::newRow("highest remembered") << u"9999"_s << u"99999"_s;
        QTest::newRow("past the highest") << u"10000"_s << u"100000"_s;
        QTest::newRow("lowest remembered") << u"999"_s << u"-9999"_s;
        QTest::newRow("past the lowest") << u"1000"_s << u"-10000"_s;
        QTest::newRow("a name") << u"1"_s << u"Smith - Jones"_s;
    }
    void eachTextHasItsOwnWidthWhateverWasMeasuredBefore() {
        QFETCH(QString, before);
        QFETCH(QString, text);
        const QFont font = quorvane::ui::sansFont(13);
        quorvane::ui::CellTextWidth widths(font);
        QCOMPARE(widths.width(before), naturalWidth(before, font));
        QCOMPARE(widths.width(text), naturalWidth(text, font));
        QCOMPARE(widths.width(text), naturalWidth(text, font)); // and again, remembered
        QCOMPARE(widths.width(QString()), 0.0);
    }
};

QTEST_MAIN(CellTextsTest)
#include "cell_texts_test.moc"
