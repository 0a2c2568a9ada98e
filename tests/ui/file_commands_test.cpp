/*
 * Drives the Save and Open actions of a real window and checks the bytes on disk, the model, the
 * grids and the recorded prompts. A test starts the window, queues the answers its dialogs will
 * get, and only then triggers the action, because the dialogs are answered while the action runs.
 * Afterwards it reads back which names were proposed and which messages, questions and errors were
 * shown. Temporary folders keep the files of each test apart.
 */
#include "support/WindowHarness.h"
#include "ui/commands/FileCommands.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

using quorvane::test::WindowHarness;
using quorvane::ui::DefaultFileName;
using quorvane::ui::SaveChoice;
using namespace Qt::Literals::StringLiterals;

namespace {

// Gives no bytes when the file cannot be opened, so a missing file looks like an empty one. The
// file is read without text translation, so line endings are compared exactly as written.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes are on disk when this returns, because the QFile closes as it goes out of scope. A
// failed QVERIFY leaves only this helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void trigger(WindowHarness& h, const char* action) {
    h.find<QAction>(action)->trigger();
}

} // namespace

// Each test builds its own window, so no model or prompt state carries over. A slot ending in
// _data supplies the rows for the test of the same name, which runs once per row.
class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Three digits are a minimum width, not a limit: 12 is padded to 012, while 1234 keeps all
    // four digits.
    void proposedNameCarriesTheRound_data() {
        QTest::addColumn<int>("round");
        QTest::addColumn<QString>("name");
        QTest::newRow("before setup") << 0 << u"Swiss000.sbk"_s;
        QTest::newRow("round 1") << 1 << u"Swiss001.sbk"_s;
        QTest::newRow("round 12") << 12 << u"Swiss012.sbk"_s;
        QTest::newRow("round 100") << 100 << u"Swiss100.sbk"_s;
        QTest::newRow("four digits") << 1234 << u"Swiss1234.sbk"_s;
    }
    void proposedNameCarriesTheRound() {
        QFETCH(int, round);
        auto model = std::make_unique<quorvane::EventModel>();
        model->CurrentRound = round;
        // QTEST takes the expected value straight from the "name" column of the current row, so
        // that column is not fetched.
        QTEST(DefaultFileName(*model), "name");
    }

    void savingRightAfterStartWritesTheEmptyEvent() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        const QString path = folder.filePath(u"Swiss000.sbk"_s);
        h.prompts.answerFile(path);
        trigger(h, "Save");
        QCOMPARE(h.prompts.fileRequests(), QStringList{u"Swiss000.sbk"_s});
        QCOMPARE(h.prompts.announcements(),
                 QStringList{u"OK, all information has been saved to "_s + path});
        // The empty event is two empty lines, then five zeros, then three, with a space before
        // each number and CR LF after each line.
        QCOMPARE(contentsOf(path), QByteArray("\r\n\r\n 0 0 0 0 0\r\n 0 0 0\r\n"));
    }

    void cancelledSaveWritesNothing() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        h.prompts.answerFile(std::nullopt);
        trigger(h, "Save");
        // The name is proposed before the user cancels, so the request is recorded although
        // nothing is saved.
        QCOMPARE(h.prompts.fileRequests(), QStringList{u"Swiss000.sbk"_s});
        QVERIFY(h.prompts.messages().isEmpty());
        QVERIFY(h.prompts.errors().isEmpty());
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    // Save reads back the page shown first, so what was typed there is in the file; Open puts
    // it back and refills the page shown, keeping LastPageCaption.
    void savedEventReloadsIntoThePageShown() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        h.setText("EventName", u"Club Swiss"_s);
        h.setUpEvent(u"8"_s, u"3"_s, u"4"_s, u"12"_s);
        auto* grid = h.grid("PairNameGrid");
        // The second index is the row, which here equals the pair number: row 2 is PairList[2].
        // The accented letters check that the text encoding survives the round trip.
        grid->setCell(1, 2, u"Müller - Čech"_s);
        h.click("NextRound"); // stores the name, round 2
        // No page change follows this edit, so only Save's own read-back can bring it into the
        // model.
        grid->setCell(1, 3, u"typed after, saved too"_s);

        const QString path = folder.filePath(u"Swiss002.sbk"_s);
        h.prompts.answerFile(path);
        trigger(h, "Save");
        QCOMPARE(h.prompts.fileRequests(), QStringList{u"Swiss002.sbk"_s});
        QCOMPARE(h.model().PairList[3].Name, std::string("typed after, saved too"));

        // Spoils the name and the round in memory, so that finding the old name and round 2 again
        // proves they came from the file.
        h.model().PairList[2].Name = "changed";
        h.model().CurrentRound = 1;
        h.prompts.clearShown();
        h.prompts.answerSaveChanges(SaveChoice::Discard);
        h.prompts.answerFile(path);
        trigger(h, "Open");
        QCOMPARE(h.prompts.saveQuestions().size(), 1);
        QCOMPARE(h.prompts.fileRequests(), QStringList{QString()});
        QCOMPARE(h.prompts.announcements(),
                 QStringList{u"OK, all information has been reloaded from "_s + path});
        QCOMPARE(h.model().CurrentRound, 2);
        QCOMPARE(h.model().EventNameStr, std::string("Club Swiss"));
        QCOMPARE(grid->cell(1, 2), u"Müller - Čech"_s);
        QCOMPARE(grid->cell(1, 3), u"typed after, saved too"_s);
        QCOMPARE(h.window.LastPageCaption(), u"Pair Names"_s);
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
    }

    void cancelledOpenChangesNothing() {
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"8"_s, u"3"_s, u"4"_s, u"12"_s);
        // Discarding gets past the question about unsaved changes, so that the cancel falls on the
        // file dialog. Unlike a cancelled Save, a cancelled Open announces its outcome.
        h.prompts.answerSaveChanges(SaveChoice::Discard);
        h.prompts.answerFile(std::nullopt);
        trigger(h, "Open");
        QCOMPARE(h.prompts.announcements(), QStringList{u"No information reloaded."_s});
        QCOMPARE(h.model().NPairs, 8);
    }

    // A file that cannot be read or is refused: its error is shown, no success message, the
    // model and the page stay as they were.
    void failedOpenLeavesModelAndPage_data() {
        QTest::addColumn<QByteArray>("contents"); // empty: no such file
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not a number") << QByteArray("Name\r\nDate\r\n 5 x 4 3 1\r\n");
        // Every field here is a well-formed number, so this row is refused for its size, whereas
        // the row above fails in parsing.
        QTest::newRow("too many pairs") << QByteArray("Name\r\nDate\r\n 501 1001 4 3 1\r\n");
    }
    void failedOpenLeavesModelAndPage() {
        QFETCH(QByteArray, contents);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"Swiss001.sbk"_s);
        if (!contents.isEmpty()) {
            writeFile(path, contents);
        }
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"8"_s, u"3"_s, u"4"_s, u"12"_s);
        // Typed but not stored by leaving the page, so a refill of the grid after the failed Open
        // would wipe it out.
        h.grid("PairNameGrid")->setCell(1, 1, u"typed"_s);

        h.prompts.answerSaveChanges(SaveChoice::Discard);
        h.prompts.answerFile(path);
        trigger(h, "Open");
        QVERIFY(h.prompts.messages().isEmpty());
        QCOMPARE(h.prompts.errors().size(), 1);
        QVERIFY2(h.prompts.errors().first().contains(u"Swiss001.sbk"_s),
                 qPrintable(h.prompts.errors().first()));
        QCOMPARE(h.model().NPairs, 8);
        // Both malformed files begin with the line "Name", so a partly loaded file would show up
        // here as a changed event name.
        QCOMPARE(h.model().EventNameStr, std::string("Merriton Swiss Pairs"));
        QCOMPARE(h.grid("PairNameGrid")->cell(1, 1), u"typed"_s);
    }

    void failedSaveIsReportedNotConfirmed() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        // The parent folder does not exist, so the file cannot be created there.
        const QString path = folder.filePath(u"no such folder/Swiss000.sbk"_s);
        h.prompts.answerFile(path);
        trigger(h, "Save");
        QVERIFY(h.prompts.messages().isEmpty());
        QCOMPARE(h.prompts.errors().size(), 1);
        QVERIFY(!QFile::exists(path));
    }

    // Opening with the Event Setup page shown refills it except the board-set size; leaving it
    // untouched then keeps the reloaded event as it is, with no question.
    void openOnTheSetupPageThenLeavingKeepsTheEvent() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"Swiss001.sbk"_s);
        {
            WindowHarness saved;
            QVERIFY(saved.start());
            saved.setText("EventName", u"Saved Swiss"_s);
            saved.setUpEvent(u"10"_s, u"4"_s, u"6"_s, u"24"_s);
            saved.grid("PairNameGrid")->setCell(1, 4, u"Kept Pair"_s);
            // Leaving Pair Names stores the typed pair name. Save reads back only the page shown,
            // which is then Event Setup.
            saved.showPage(u"Event Setup"_s);
            saved.prompts.answerFile(path);
            trigger(saved, "Save");
        }
        WindowHarness h;
        QVERIFY(h.start());
        // 30 differs from all the values the saved event was set up with, so finding it after Open
        // shows that the box was not refilled.
        h.setText("HighNumberEdit", u"30"_s);
        h.prompts.answerFile(path);
        trigger(h, "Open");
        QCOMPARE(h.find<QLineEdit>("EventName")->text(), u"Saved Swiss"_s);
        QCOMPARE(h.find<QLineEdit>("NumberOfPairs")->text(), u"10"_s);
        QCOMPARE(h.find<QLineEdit>("NumberOfBoards")->text(), u"6"_s);
        QCOMPARE(h.find<QLineEdit>("HighNumberEdit")->text(), u"30"_s);

        h.prompts.clearShown();
        h.showPage(u"Pair Names"_s);
        QVERIFY(h.prompts.shown().empty());
        // Ten pairs and the kept name together show that leaving the page did not set the event up
        // afresh.
        QCOMPARE(h.model().NPairs, 10);
        QCOMPARE(h.grid("PairNameGrid")->cell(1, 4), u"Kept Pair"_s);
    }
};

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in a source file, not a header.
QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
