#include "support/GridTyping.h"
#include "support/WindowHarness.h"
#include "ui/common/ProgramInfo.h"
#include "ui/session/Session.h"
#include "ui/session/Settings.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

using quorvane::test::WindowHarness;
using quorvane::ui::FileDialogKind;
using quorvane::ui::Settings;
using namespace Qt::Literals::StringLiterals;

namespace {

void trigger(WindowHarness& h, const char* action) {
    h.find<QAction>(action)->trigger();
}

void saveTo(WindowHarness& h, const QString& path) {
    h.prompts.answerFile(path);
    trigger(h, "Save");
}

QString documents() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

} // namespace

class MenusAndSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // The settings go to the test's own scratch place, never the user's.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(u"Quorvane"_s);
        QCoreApplication::setApplicationName(u"quorvane-menus-test"_s);
    }
    void cleanupTestCase() { QSettings().clear(); }

    // Each command's platform shortcut, pressed on the window, reaches its action.
    void shortcutsReachTheFileCommands_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Open") << u"Open"_s << QKeySequence(u"Ctrl+O"_s);
        QTest::newRow("Save") << u"Save"_s << QKeySequence(u"Ctrl+S"_s);
        QTest::newRow("Save As") << u"SaveAs"_s << QKeySequence(u"Ctrl+Shift+S"_s);
        QTest::newRow("Quit") << u"Quit"_s << QKeySequence(u"Ctrl+Q"_s);
        QTest::newRow("New Event") << u"NewEvent"_s << QKeySequence(u"Ctrl+N"_s);
        QTest::newRow("Close") << u"Close"_s << QKeySequence(u"Ctrl+W"_s);
        QTest::newRow("Keyboard Shortcuts") << u"KeyboardShortcuts"_s << QKeySequence(u"Ctrl+F1"_s);
    }
    void shortcutsReachTheFileCommands() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        WindowHarness h;
        QVERIFY(h.start());
        auto* command = h.window.findChild<QAction*>(action);
        QVERIFY(command);
        QCOMPARE(command->shortcut(), keys);
        h.prompts.answerFile(std::nullopt);
        QSignalSpy triggered(command, &QAction::triggered);
        QTest::keySequence(&h.window, keys);
        QCOMPARE(triggered.count(), 1);
    }

    // Alt and the underlined letter open the menu, and the item's letter runs it; the menus'
    // accessible names are the plain words.
    void mnemonicsOpenTheMenuAndRunTheItem() {
        WindowHarness h;
        QVERIFY(h.start());
        auto* file = h.window.findChild<QMenu*>(u"File1"_s);
        QTest::keyClick(&h.window, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(file->isVisible());
        h.prompts.answerFile(std::nullopt);
        QTest::keyClick(file, Qt::Key_O);
        QTRY_COMPARE(h.prompts.announcements(), QStringList{u"No information reloaded."_s});
        QCOMPARE(h.prompts.fileDialogs().at(0).kind, FileDialogKind::Open);

        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(h.window.menuBar());
        QVERIFY(bar);
        QStringList names;
        for (int i = 0; i < bar->childCount(); ++i) {
            names << bar->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(names, (QStringList{u"File"_s, u"Edit"_s, u"Live Results"_s, u"Help"_s}));
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(file);
        names.clear();
        for (int i = 0; i < items->childCount(); ++i) {
            if (items->child(i)->role() != QAccessible::Separator) {
                names << items->child(i)->text(QAccessible::Name);
            }
        }
        QCOMPARE(names,
                 (QStringList{u"New Event"_s, u"Open"_s, u"Open Recent"_s, u"Save"_s, u"Save As"_s,
                              u"Export"_s, u"Print This Page"_s, u"Print Preview..."_s,
                              u"Print..."_s, u"Print Results..."_s, u"Close"_s, u"Quit"_s}));
    }

    // Ctrl+Tab and Ctrl+PgDn step the pages from inside a score cell, as from anywhere; Return
    // keeps the typed score and goes down a row.
    void keyboardStepsPagesAndCells() {
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"8"_s, u"2"_s, u"2"_s, u"4"_s);
        h.showPage(u"Raw Scores"_s);
        auto* grid = h.grid("PairNScoreGrid");
        quorvane::test::typeIntoCell(grid, 3, 3, u"420"_s);
        QTRY_COMPARE(grid->cell(3, 3), u"420"_s);
        QCOMPARE(grid->currentIndex().row(), 4);
        QCOMPARE(grid->currentIndex().column(), 3);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(grid->currentIndex().row(), 5);

        QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(h.pageShown(), u"IMP Results"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(h.pageShown(), u"Standings"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(h.pageShown(), u"Event Setup"_s);
        h.prompts.answerYesNo(false); // leaving the setup page: keep the event
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(h.pageShown(), u"Standings"_s);
        // The page protocol ran: the score typed reached the round when its page was left.
        QCOMPARE(h.model().RoundList[1].RawScore[1][1], 420);
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
    }

    // Tab goes along the score cells and, past the last one, on to the page's buttons, which
    // Space presses.
    void tabLeavesTheGridForTheButtons() {
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"4"_s, u"2"_s, u"2"_s, u"4"_s);
        h.showPage(u"Raw Scores"_s);
        auto* grid = h.grid("PairNScoreGrid");
        quorvane::test::clickCell(grid, 3, 3);
        QTest::keyClick(grid, Qt::Key_Tab);
        QCOMPARE(grid->currentIndex(), grid->model()->index(3, 4));
        QTest::keyClick(grid, Qt::Key_Tab);
        QTest::keyClick(grid, Qt::Key_Tab);
        QCOMPARE(grid->currentIndex(), grid->model()->index(4, 4));
        QTest::keyClick(grid, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next != grid);
        auto* button = qobject_cast<QPushButton*>(next);
        QVERIFY2(button, next ? next->metaObject()->className() : "no focus");
        QCOMPARE(button->window(), &h.window);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
    }

    // Once the event has a file, Save writes it without asking; Save As always asks. The
    // dialogs start in the folder of the event's file.
    void saveGoesToTheCurrentFileAndSaveAsAsks() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"4"_s, u"2"_s, u"2"_s, u"4"_s);
        const QString first = folder.filePath(u"First.sbk"_s);
        saveTo(h, first);
        QCOMPARE(h.prompts.fileDialogs().at(0).kind, FileDialogKind::Save);
        h.prompts.clearShown();
        trigger(h, "Save");
        QCOMPARE(h.prompts.fileRequests(), QStringList());
        QCOMPARE(h.prompts.announcements(),
                 QStringList{u"OK, all information has been saved to "_s + first});

        const QString second = folder.filePath(u"Second.sbk"_s);
        h.prompts.answerFile(second);
        trigger(h, "SaveAs");
        QCOMPARE(h.prompts.fileRequests(), QStringList{u"First.sbk"_s});
        QCOMPARE(h.prompts.fileDialogs().at(0).folder, QFileInfo(first).absolutePath());
        QVERIFY(QFile::exists(second));
        QCOMPARE(h.window.session().currentFile(), second);
        QCOMPARE(h.window.windowTitle(), u"Second.sbk[*] - Quorvane Scoring Program"_s);
    }

    // A window's first dialog starts in the last folder used, else in Documents.
    void dialogsStartInTheLastFolderElseDocuments() {
        QTemporaryDir folder;
        const QString settingsFile = folder.filePath(u"settings.ini"_s);
        {
            WindowHarness h;
            h.window.beginSession(std::make_unique<Settings>(settingsFile), QString());
            h.prompts.answerFile(std::nullopt);
            trigger(h, "Open");
            QCOMPARE(h.prompts.fileDialogs().at(0).folder, documents());
            h.setUpEvent(u"4"_s, u"2"_s, u"2"_s, u"4"_s);
            QVERIFY(QDir().mkpath(folder.filePath(u"events"_s)));
            saveTo(h, folder.filePath(u"events/Club.sbk"_s));
        }
        WindowHarness h;
        h.window.beginSession(std::make_unique<Settings>(settingsFile), QString());
        h.prompts.answerFile(std::nullopt);
        trigger(h, "Open");
        QCOMPARE(h.prompts.fileDialogs().at(0).folder,
                 QFileInfo(folder.filePath(u"events"_s)).absoluteFilePath());
    }

    // Files opened or saved are listed latest first; choosing one opens it, and one that has
    // gone is taken off the list with a message.
    void openRecentListsOpensAndForgets() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"4"_s, u"2"_s, u"2"_s, u"4"_s);
        const QString a = QFileInfo(folder.filePath(u"A.sbk"_s)).absoluteFilePath();
        const QString b = QFileInfo(folder.filePath(u"B.sbk"_s)).absoluteFilePath();
        saveTo(h, a);
        h.model().EventDateStr = "only in B";
        h.prompts.answerFile(b);
        trigger(h, "SaveAs");
        auto* recent = h.window.findChild<QMenu*>(u"OpenRecent"_s);
        QStringList listed;
        for (QAction* action : recent->actions()) {
            listed << action->text();
        }
        QCOMPARE(listed, (QStringList{u"&1 "_s + b, u"&2 "_s + a}));

        h.prompts.clearShown();
        h.window.findChild<QAction*>(u"RecentFile2"_s)->trigger();
        QCOMPARE(h.prompts.announcements(),
                 QStringList{u"OK, all information has been reloaded from "_s + a});
        QCOMPARE(h.model().EventDateStr, std::string("17 August, 2002"));
        QCOMPARE(recent->actions().first()->text(), u"&1 "_s + a);

        QVERIFY(QFile::remove(b));
        h.prompts.clearShown();
        h.window.findChild<QAction*>(u"RecentFile2"_s)->trigger();
        QCOMPARE(h.prompts.messages(),
                 QStringList{u"The file "_s + b +
                             u" no longer exists; it has been taken off the list of recent "
                             "files."_s});
        QCOMPARE(h.window.session().settings().recentFiles(), QStringList{a});
        QCOMPARE(recent->actions().size(), 1);
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
    }

    // What one run remembers, the next reads back: through the user's settings (here the
    // test's scratch place) with the program's names.
    void settingsRoundTrip() {
        QTemporaryDir folder;
        QStringList files;
        for (int i = 1; i <= 10; ++i) {
            files << QFileInfo(folder.filePath(u"E%1.sbk"_s.arg(i))).absoluteFilePath();
        }
        {
            Settings settings;
            QCOMPARE(settings.recentFiles(), QStringList());
            QCOMPARE(settings.windowGeometry(), QByteArray());
            QCOMPARE(settings.lastFolderElseDocuments(), documents());
            for (const QString& file : files) {
                settings.addRecentFile(file);
            }
            settings.addRecentFile(files[5]); // again: to the front, once
            settings.setLastFolder(folder.path());
            settings.setWindowGeometry("geometry"_ba);
            settings.sync();
        }
        Settings settings;
        QCOMPARE(settings.recentFiles(), (QStringList{files[5], files[9], files[8], files[7],
                                                      files[6], files[4], files[3], files[2]}));
        QCOMPARE(settings.lastFolderElseDocuments(), folder.path());
        QCOMPARE(settings.windowGeometry(), "geometry"_ba);
        // A folder that has gone is no place to start.
        settings.setLastFolder(folder.filePath(u"gone"_s));
        QCOMPARE(settings.lastFolderElseDocuments(), documents());
    }

    // The window keeps its size, place and maximised state from one run to the next.
    // The first window stands wholly on the screen, its title bar's buttons in reach, though
    // the place it was drawn at runs past the right edge of a screen 800 wide.
    void theFirstWindowIsOnTheScreen() {
        WindowHarness h;
        QVERIFY(h.start());
        const QRect room = h.window.screen()->availableGeometry();
        QVERIFY2(room.contains(h.window.frameGeometry()),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(h.window.frameGeometry().x())
                                .arg(h.window.frameGeometry().y())
                                .arg(h.window.frameGeometry().width())
                                .arg(h.window.frameGeometry().height())));
        QCOMPARE(h.window.size(), QSize(772, 589));
    }

    void windowGeometryIsRemembered() {
        QTemporaryDir folder;
        const QString settingsFile = folder.filePath(u"settings.ini"_s);
        {
            WindowHarness h;
            h.window.beginSession(std::make_unique<Settings>(settingsFile), QString());
            QVERIFY(h.start());
            h.window.resize(780, 560);
            // Left where no screen is, as on a second monitor since unplugged.
            h.window.move(5000, 4000);
            h.window.close();
        }
        {
            WindowHarness h;
            h.window.beginSession(std::make_unique<Settings>(settingsFile), QString());
            QCOMPARE(h.window.size(), QSize(780, 560));
            QVERIFY(h.window.screen()->availableGeometry().contains(h.window.geometry()));
            h.window.showMaximized();
            QTRY_VERIFY(h.window.isMaximized());
            h.window.close();
        }
        WindowHarness h;
        h.window.beginSession(std::make_unique<Settings>(settingsFile), QString());
        h.window.show();
        QTRY_VERIFY(h.window.isMaximized());
    }

    void helpTellsTheVersionAndTheKeys() {
        WindowHarness h;
        trigger(h, "About");
        const QStringList shown = h.prompts.messages();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].contains(u"Version "_s + quorvane::ui::programVersion()));
        QVERIFY(shown[0].contains(u"Licence: "_s));
        QVERIFY(shown[0].contains(QString::fromLatin1(qVersion())));

        // The keys: a table of two columns under its own title, every row with its key and
        // what the key does.
        trigger(h, "KeyboardShortcuts");
        auto* dialog = h.window.findChild<QDialog*>(u"KeyboardShortcutsDialog"_s);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), u"Keyboard Shortcuts"_s);
        auto* table = dialog->findChild<QTableWidget*>(u"ShortcutsTable"_s);
        QCOMPARE(table->columnCount(), 2);
        QMap<QString, QString> rows;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString key = table->item(r, 0)->text();
            const QString does = table->item(r, 1)->text();
            QVERIFY2(!key.isEmpty() && !does.isEmpty(), qPrintable(u"row %1"_s.arg(r)));
            rows.insert(key, does);
        }
        QCOMPARE(rows.value(u"Ctrl+O"_s), u"Open"_s);
        QCOMPARE(rows.value(u"Ctrl+S"_s), u"Save"_s);
        QCOMPARE(rows.value(u"Ctrl+Shift+S"_s), u"Save As"_s);
        QCOMPARE(rows.value(u"Ctrl+Q"_s), u"Quit"_s);
        QCOMPARE(rows.value(u"Return"_s), u"Keep the cell typed and go to the one below"_s);
        QVERIFY(rows.contains(u"Escape"_s));
        QVERIFY(table->columnViewportPosition(1) >=
                table->fontMetrics().horizontalAdvance(u"Ctrl+Shift+Tab, Ctrl+PgUp"_s));
        QCOMPARE(h.prompts.messages().size(), 1);
    }
};

QTEST_MAIN(MenusAndSettingsTest)
#include "menus_and_settings_test.moc"
