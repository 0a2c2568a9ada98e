#include "engine/EventFile.h"
#include "engine/Model.h"
#include "support/ScriptedPrompts.h"
#include "support/SmallEvent.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/PageHost.h"
#include "ui/common/SystemPath.h"
#include "ui/session/Session.h"
#include "ui/session/Settings.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using quorvane::EventModel;
using quorvane::test::ScriptedPrompts;
using quorvane::ui::FileCommands;
using quorvane::ui::SaveChoice;
using quorvane::ui::Session;
using quorvane::ui::Settings;
using namespace Qt::Literals::StringLiterals;

namespace {

// The window as the file commands see it: one page shown, counting how often the commands
// read it back and fill it again.
class CountingHost final : public quorvane::ui::PageHost {
public:
    QWidget* shownPage() const override { return nullptr; }
    QString shownCaption() const override { return u"Pair Names"_s; }
    void readBackShownPage() override { ++readBacks; }
    void ShowCurrentPage() override { ++shows; }

    int readBacks = 0;
    int shows = 0;
};

// The file commands on a real model and session, with scripted prompts, outside any window.
// The model, as large as the largest event, lives on the heap.
struct FileCommandsFixture {
    FileCommandsFixture() { files.showRecentFilesIn(&recentMenu); }

    std::unique_ptr<EventModel> event = std::make_unique<EventModel>();
    EventModel& model = *event;
    Session session{model, Settings::transient()};
    ScriptedPrompts prompts;
    CountingHost host;
    QMenu recentMenu;
    FileCommands files{model, session, prompts, host};
};

// An event of eight pairs in round 2, in a file of its own.
QString savedEvent(const QTemporaryDir& folder) {
    const auto model = smallEvent(8, 3, 4, 12);
    model->CurrentRound = 2;
    const QString path = folder.filePath(u"Swiss002.sbk"_s);
    quorvane::SaveEvent(*model, quorvane::ui::systemPath(path));
    return path;
}

} // namespace

class PageHostFileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // The file is chosen before the page is read back: a cancelled dialog reads nothing.
    void saveReadsThePageBackOnlyOnceTheFileIsChosen() {
        QTemporaryDir folder;
        FileCommandsFixture f;
        f.prompts.answerFile(std::nullopt);
        f.files.save();
        QCOMPARE(f.host.readBacks, 0);
        QVERIFY(f.session.currentFile().isEmpty());

        const QString path = folder.filePath(u"Swiss000.sbk"_s);
        f.prompts.answerFile(path);
        f.files.saveAs();
        QCOMPARE(f.host.readBacks, 1);
        QVERIFY(QFile::exists(path));
        QCOMPARE(f.session.currentFile(), path);
        QCOMPARE(f.prompts.announcements(),
                 QStringList{u"OK, all information has been saved to "_s + path});
        QCOMPARE(f.recentMenu.actions().size(), 1);

        f.files.save(); // to the event's own file, without asking
        QCOMPARE(f.prompts.fileRequests().size(), 2);
        QCOMPARE(f.host.readBacks, 2);
    }

    // A file that loads refills the page shown; one that does not leaves page and model alone.
    void openRefillsThePageOnlyWhenTheFileLoads() {
        QTemporaryDir folder;
        FileCommandsFixture f;
        const QString broken = folder.filePath(u"broken.sbk"_s);
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an event\r\n");
        file.close();
        QVERIFY(!f.files.openFile(broken));
        QCOMPARE(f.prompts.errors().size(), 1);
        QCOMPARE(f.host.shows, 0);
        QCOMPARE(f.model.NPairs, 0);

        const QString path = savedEvent(folder);
        QVERIFY(f.files.openFile(path));
        QCOMPARE(f.host.shows, 1);
        QCOMPARE(f.model.NPairs, 8);
        QCOMPARE(f.model.CurrentRound, 2);
        QCOMPARE(f.session.currentFile(), path);
        QVERIFY(!f.session.isModified());
    }

    // Unsaved changes are asked about: Cancel keeps them and stops the command, Discard lets
    // it go on.
    void unsavedChangesAreSettledByTheDirector() {
        QTemporaryDir folder;
        FileCommandsFixture f;
        const QString path = savedEvent(folder);
        QVERIFY(f.files.openFile(path));
        const std::string savedName = f.model.PairList[3].Name;
        f.model.PairList[3].Name = "Müller - Čech";

        f.prompts.answerSaveChanges(SaveChoice::Cancel);
        QVERIFY(!f.files.settleUnsavedChanges());
        QVERIFY(f.session.isModified());
        f.prompts.answerSaveChanges(SaveChoice::Discard);
        QVERIFY(f.files.openFile(path));
        QCOMPARE(f.model.PairList[3].Name, savedName);
        QCOMPARE(f.prompts.saveQuestions().size(), 2);
        QVERIFY2(f.prompts.unscripted().isEmpty(), qPrintable(f.prompts.unscripted()));
    }

    // A recent file that has gone is taken off the list and the menu, which then is disabled.
    void goneRecentFileLeavesTheMenu() {
        QTemporaryDir folder;
        FileCommandsFixture f;
        const QString path = savedEvent(folder);
        QVERIFY(f.files.openFile(path));
        QCOMPARE(f.recentMenu.actions().size(), 1);
        QVERIFY(f.recentMenu.isEnabled());
        QVERIFY(QFile::remove(path));

        f.recentMenu.actions().constFirst()->trigger();
        QVERIFY(f.session.settings().recentFiles().isEmpty());
        QVERIFY(f.recentMenu.actions().isEmpty());
        QVERIFY(!f.recentMenu.isEnabled());
        QCOMPARE(f.prompts.messages().constLast(),
                 u"The file "_s + path +
                     u" no longer exists; it has been taken off the list of recent files."_s);
        QCOMPARE(f.host.shows, 1);
    }
};

QTEST_MAIN(PageHostFileCommandsTest)
#include "page_host_file_commands_test.moc"
