#include "support/WindowHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QStyleFactory>

using quorvane::test::WindowHarness;
using namespace Qt::Literals::StringLiterals;

namespace {

// The pixels of the focused picture that differ from the unfocused one and are of the colour.
int ringPixels(const QImage& unfocused, const QImage& focused, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < std::min(unfocused.height(), focused.height()); ++y) {
        for (int x = 0; x < std::min(unfocused.width(), focused.width()); ++x) {
            const QRgb pixel = focused.pixel(x, y);
            if (pixel != unfocused.pixel(x, y) && QColor(pixel) == colour) {
                ++count;
            }
        }
    }
    return count;
}

QImage picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A ring drawn whole round a rectangle this size is about twice as many pixels.
int clearlyVisible(const QSize& marked) {
    return 2 * (marked.width() + marked.height());
}

} // namespace

class FocusRingsTest : public QObject {
    Q_OBJECT

private slots:
    // Each control of the window, in every style Qt offers here, focused as the Tab key
    // focuses it and then left for another, shows a ring in the highlight colour.
    void theFocusedControlShowsAClearRing_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("control");
        for (const QString& style : QStyleFactory::keys()) {
            for (const char* control : {"NextRound", "EventName", "VPScale", "LiveLocalOnly"}) {
                QTest::addRow("%s %s", qPrintable(style), control)
                    << style << QString::fromLatin1(control);
            }
        }
    }
    void theFocusedControlShowsAClearRing() {
        QFETCH(QString, style);
        QFETCH(QString, control);
        QApplication::setStyle(style);
        WindowHarness h;
        QVERIFY(h.start());
        QWidget* other = h.find<QWidget>("NumberOfPairs");
        if (control == u"LiveLocalOnly"_s) {
            h.trigger("ShareLiveResults");
            QWidget* dialog = h.window.findChild<QWidget*>(u"LiveResults"_s);
            QVERIFY(dialog != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            other = dialog->findChild<QWidget*>(u"LivePort"_s);
        }
        auto* widget = h.window.findChild<QWidget*>(control);
        QVERIFY(widget != nullptr && widget->isVisible());
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        const QImage unfocused = picture(widget);
        widget->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(widget->hasFocus());
        const QImage focused = picture(widget);
        const int ring =
            ringPixels(unfocused, focused, widget->palette().color(QPalette::Highlight));
        QVERIFY2(ring >= clearlyVisible(widget->size()), qPrintable(QString::number(ring)));
    }

    // The grid's current cell shows the ring while the grid has the focus; on a selected cell,
    // filled with the highlight colour, the ring takes the colour of its text.
    void theGridsCurrentCellShowsAClearRing_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("selected");
        for (const QString& style : QStyleFactory::keys()) {
            QTest::addRow("%s", qPrintable(style)) << style << false;
            QTest::addRow("%s selected", qPrintable(style)) << style << true;
        }
    }
    void theGridsCurrentCellShowsAClearRing() {
        QFETCH(QString, style);
        QFETCH(bool, selected);
        QApplication::setStyle(style);
        WindowHarness h;
        QVERIFY(h.start());
        h.showPage(u"Pair Names"_s);
        quorvane::ui::StringGrid* grid = h.grid("PairNameGrid");
        const QModelIndex cell = grid->model()->index(2, 1);
        grid->selectionModel()->setCurrentIndex(cell, selected ? QItemSelectionModel::ClearAndSelect
                                                               : QItemSelectionModel::Clear);
        h.find<QWidget>("NameListPrint")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!grid->hasFocus());
        const QImage unfocused = picture(grid->viewport());
        grid->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(grid->hasFocus());
        const QImage focused = picture(grid->viewport());
        const auto role = selected ? QPalette::HighlightedText : QPalette::Highlight;
        const int ring = ringPixels(unfocused, focused, grid->palette().color(role));
        QVERIFY2(ring >= clearlyVisible(grid->visualRect(cell).size()),
                 qPrintable(QString::number(ring)));
    }
};

QTEST_MAIN(FocusRingsTest)
#include "focus_rings_test.moc"
