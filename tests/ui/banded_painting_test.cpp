// Painting tall parts in bands must not change a pixel: each widget is painted by Qt's
// styles with and without the bands, and the two pictures must be the same.

#include "support/DarkPalette.h"
#include "ui/frame/PaintThreads.h"

#include <QApplication>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

using Make = std::function<std::unique_ptr<QWidget>()>;

std::unique_ptr<QWidget> tabControl() {
    auto tabs = std::make_unique<QTabWidget>();
    tabs->addTab(new QWidget, u"Event Setup"_s);
    tabs->addTab(new QWidget, u"Raw Scores"_s);
    tabs->setCurrentIndex(1);
    tabs->resize(697, 521);
    return tabs;
}

// A grid scrolled to the given share of its length, its frame in bands beside its scroll bars.
Make scrolledTable(double along) {
    return [along] {
        auto view = std::make_unique<QTableView>();
        auto* model = new QStandardItemModel(200, 40, view.get());
        for (int r = 0; r < 200; r += 7) {
            model->setItem(r, r % 40, new QStandardItem(QString::number(r * 10)));
        }
        view->setModel(model);
        view->resize(611, 441);
        view->grab(); // lays the scroll bars out
        for (QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()}) {
            bar->setValue(static_cast<int>(bar->maximum() * along));
        }
        return std::unique_ptr<QWidget>(std::move(view));
    };
}

// The widget with its style's translucent lines and gradients. Neither is shown: a window
// shown after another takes the focus and the active colours from it.
QImage painted(QWidget& widget) {
    return widget.grab().toImage();
}

} // namespace

class BandedPaintingTest : public QObject {
    Q_OBJECT

private slots:
    void looksTheSame_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Make>("make");
        const QList<std::pair<const char*, Make>> widgets{
            {"tab control", tabControl},
            {"grid at the start", scrolledTable(0)},
            {"grid a third down", scrolledTable(1.0 / 3)},
            {"grid at the end", scrolledTable(1)}};
        for (const QString& style : QStyleFactory::keys()) {
            for (const bool dark : {false, true}) {
                for (const auto& [name, make] : widgets) {
                    QTest::addRow("%s, %s, %s", qPrintable(style), dark ? "dark" : "light", name)
                        << style << dark << make;
                }
            }
        }
    }

    void looksTheSame() {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QFETCH(Make, make);
        QApplication::setStyle(style);
        QApplication::setPalette(dark ? quorvane::test::darkPalette()
                                      : QApplication::style()->standardPalette());
        const auto plain = make();
        const auto banded = make();
        quorvane::ui::paintInBands(banded.get());
        QVERIFY2(banded->style() != QApplication::style(), "the bands were not given");
        const QImage expected = painted(*plain);
        const QImage actual = painted(*banded);
        QVERIFY(!expected.isNull() && !actual.isNull());
        QCOMPARE(actual.size(), expected.size());
        QVERIFY2(actual == expected, "a band changed what the style paints");
    }
};

QTEST_MAIN(BandedPaintingTest)
#include "banded_painting_test.moc"
