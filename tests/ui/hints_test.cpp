#include "serve/LiveResults.h"
#include "support/WindowHarness.h"
#include "ui/help/HelpWindow.h"
#include "ui/live/LiveResultsDialog.h"
#include "ui/prompts/TRoundSelect.h"

#include <QStatusBar>

using quorvane::test::WindowHarness;
using namespace Qt::Literals::StringLiterals;

namespace {

// The buttons under the widget that have no tooltip, by name.
QStringList buttonsWithoutHint(const QWidget& root) {
    QStringList bare;
    for (const QPushButton* button : root.findChildren<QPushButton*>()) {
        if (button->toolTip().trimmed().isEmpty()) {
            bare << button->objectName() + u" \""_s + button->text() + u'"';
        }
    }
    return bare;
}

} // namespace

class HintsTest : public QObject {
    Q_OBJECT

private slots:
    // Every button of the window, its hidden ones too, of its dialogs and of the manual says
    // what it does.
    void everyButtonHasAHint() {
        WindowHarness h;
        h.trigger("QuorvaneHelp");
        QVERIFY(h.window.findChild<quorvane::ui::HelpWindow*>());
        quorvane::ui::TRoundSelect roundSelect;
        quorvane::serve::LiveResults live(h.model());
        quorvane::ui::LiveResultsDialog liveDialog(live, h.window.session());
        for (const QWidget* root :
             std::initializer_list<const QWidget*>{&h.window, &roundSelect, &liveDialog}) {
            QVERIFY2(!root->findChildren<QPushButton*>().isEmpty(), qPrintable(root->objectName()));
            const QStringList bare = buttonsWithoutHint(*root);
            QVERIFY2(bare.isEmpty(), qPrintable(bare.join(u", "_s)));
        }
    }

    // Each Event Setup field says what it takes, within the limits its check holds it to.
    void theSetupFieldsTellTheirLimits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("limit");
        QTest::newRow("name") << u"EventName"_s << u"up to 100 characters"_s;
        QTest::newRow("date") << u"EventDate"_s << u"date"_s;
        QTest::newRow("pairs") << u"NumberOfPairs"_s << u"2 to 1000 pairs"_s;
        QTest::newRow("rounds") << u"NRoundsString"_s << u"at most 100"_s;
        QTest::newRow("boards") << u"NumberOfBoards"_s << u"1 to 64"_s;
        QTest::newRow("set") << u"HighNumberEdit"_s << u"at least the number of boards"_s;
    }
    void theSetupFieldsTellTheirLimits() {
        QFETCH(QString, field);
        QFETCH(QString, limit);
        WindowHarness h;
        auto* page = h.window.findChild<QWidget*>(u"Event"_s);
        const QList<QLineEdit*> fields = page->findChildren<QLineEdit*>();
        QCOMPARE(fields.size(), 6);
        auto* edit = page->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        QVERIFY2(edit->toolTip().contains(limit), qPrintable(edit->toolTip()));
        QCOMPARE(edit->statusTip(), edit->toolTip());
    }

    // The status bar shows the hint of the control with the focus, that of the control under
    // the mouse while it is there, and the focus's again once the mouse has left.
    void theStatusBarShowsTheHintOfFocusAndMouse() {
        WindowHarness h;
        QVERIFY(h.start());
        QStatusBar* bar = h.window.statusBar();
        auto* pairs = h.find<QLineEdit>("NumberOfPairs");
        pairs->setFocus();
        QTRY_COMPARE(bar->currentMessage(), pairs->toolTip());

        auto* next = h.find<QPushButton>("NextRound");
        QTest::mouseMove(next);
        QTRY_COMPARE(bar->currentMessage(), next->toolTip());
        QTest::mouseMove(h.find<QWidget>("Disclaimer"));
        QTRY_COMPARE(bar->currentMessage(), pairs->toolTip());

        QTest::keyClick(pairs, Qt::Key_Tab);
        auto* rounds = h.find<QLineEdit>("NRoundsString");
        QTRY_COMPARE(QApplication::focusWidget(), rounds);
        QCOMPARE(bar->currentMessage(), rounds->toolTip());
    }
};

QTEST_MAIN(HintsTest)
#include "hints_test.moc"
