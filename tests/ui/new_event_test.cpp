#include "engine/EventFile.h"
#include "support/WindowHarness.h"
#include "ui/common/ProgramInfo.h"
#include "ui/common/SampleEvent.h"
#include "ui/session/Session.h"
#include "ui/session/Settings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using quorvane::EventModel;
using quorvane::test::WindowHarness;
using quorvane::ui::SaveChoice;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(quorvane::ui::SaveChoice)

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<EventModel> loaded(const QString& path) {
    auto model = std::make_unique<EventModel>();
    quorvane::LoadEvent(*model, QFile::encodeName(path).toStdString());
    return model;
}

// A pair's names as a club types them.
QString typedName() {
    return u"Zoë Lindqvist-Håkansson & Étienne <Tiny> Dufresne"_s;
}

// Four pairs set up, the event named, and a name typed on Pair Names, not yet read back:
// changes not saved.
void typeUnsavedEvent(WindowHarness& h) {
    h.setText("EventName", u"Club Night"_s);
    h.setUpEvent(u"4"_s, u"2"_s, u"2"_s, u"4"_s);
    h.grid("PairNameGrid")->setCell(1, 1, typedName());
    h.window.session().markTyped();
}

// The window shows an empty event in no file on Event Setup, its fields those of a new event
// and the focus in the event's name.
void verifyNewEventShown(WindowHarness& h) {
    QVERIFY(!h.model().EventStarted);
    QCOMPARE(h.model().NPairs, 0);
    QCOMPARE(h.model().PairList[1].Name, std::string());
    QVERIFY(h.window.session().currentFile().isEmpty());
    QVERIFY(!h.window.session().isModified());
    QCOMPARE(h.window.windowTitle(), u"Untitled[*] - "_s + quorvane::ui::programCaption());
    QCOMPARE(h.pageShown(), u"Event Setup"_s);
    QCOMPARE(h.window.LastPageCaption(), u"Event Setup"_s);
    QCOMPARE(h.find<QLineEdit>("EventName")->text(), u"Merriton Swiss Pairs"_s);
    QCOMPARE(h.find<QLineEdit>("NumberOfPairs")->text(), u"24"_s);
    QCOMPARE(h.find<QLineEdit>("HighNumberEdit")->text(), u"32"_s);
    QTRY_COMPARE(QApplication::focusWidget(), h.find<QWidget>("EventName"));
}

} // namespace

class NewEventTest : public QObject {
    Q_OBJECT

private slots:
    // New Event and Close ask about unsaved changes: Cancel keeps the event as it was, Discard
    // gives it up, Save keeps it in the file chosen first; then the window starts afresh.
    void newAndCloseSettleUnsavedChanges_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<SaveChoice>("choice");
        for (const char* command : {"NewEvent", "Close"}) {
            QTest::addRow("%s, Save", command) << QString::fromLatin1(command) << SaveChoice::Save;
            QTest::addRow("%s, Discard", command)
                << QString::fromLatin1(command) << SaveChoice::Discard;
            QTest::addRow("%s, Cancel", command)
                << QString::fromLatin1(command) << SaveChoice::Cancel;
        }
    }
    void newAndCloseSettleUnsavedChanges() {
        QFETCH(QString, command);
        QFETCH(SaveChoice, choice);
        QTemporaryDir folder;
        const QString file = folder.filePath(u"club.sbk"_s);
        WindowHarness h;
        QVERIFY(h.start());
        typeUnsavedEvent(h);
        h.prompts.answerSaveChanges(choice);
        if (choice == SaveChoice::Save) {
            h.prompts.answerFile(file);
        }
        h.trigger(qPrintable(command));

        QCOMPARE(h.prompts.saveQuestions().size(), 1);
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
        QVERIFY(h.prompts.allAnswersUsed());
        // The new event has a history of its own: nothing of the one given up can be undone.
        QCOMPARE(h.find<QAction>("Undo")->isEnabled(), choice == SaveChoice::Cancel);
        if (choice == SaveChoice::Cancel) {
            QCOMPARE(h.model().NPairs, 4);
            QCOMPARE(h.pageShown(), u"Pair Names"_s);
            QCOMPARE(h.grid("PairNameGrid")->cell(1, 1), typedName());
            QVERIFY(h.window.session().isModified());
            return;
        }
        verifyNewEventShown(h);
        QCOMPARE(QFile::exists(file), choice == SaveChoice::Save);
        if (choice == SaveChoice::Save) {
            const auto saved = loaded(file);
            QCOMPARE(saved->NPairs, 4);
            QCOMPARE(saved->EventNameStr, std::string("Club Night"));
            QCOMPARE(saved->PairList[1].Name, typedName().toStdString());
        }
    }

    // With nothing unsaved the keys start afresh at once, from a saved event on a later page,
    // and the new event's setup takes effect as at the program's start.
    void theKeysStartAfreshWithoutAsking_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("New Event") << QKeySequence(u"Ctrl+N"_s);
        QTest::newRow("Close") << QKeySequence(u"Ctrl+W"_s);
    }
    void theKeysStartAfreshWithoutAsking() {
        QFETCH(QKeySequence, keys);
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"6"_s, u"3"_s, u"2"_s, u"6"_s);
        h.showPage(u"Draw"_s);
        h.prompts.answerDrawBasis(0);
        h.click("SetupDraw");
        h.showPage(u"Standings"_s);
        h.prompts.answerFile(folder.filePath(u"six.sbk"_s));
        h.trigger("Save");
        QVERIFY(!h.window.session().isModified());
        h.prompts.clearShown();

        QTest::keySequence(&h.window, keys);
        QVERIFY(h.prompts.shown().empty());
        verifyNewEventShown(h);

        h.setText("NumberOfPairs", u"10"_s);
        h.showPage(u"Pair Names"_s);
        QVERIFY2(h.prompts.shown().empty(), qPrintable(h.prompts.messages().join(u'\n')));
        QVERIFY(h.model().EventStarted);
        QCOMPARE(h.model().NPairs, 10);
        QVERIFY(h.model().PairList[1].Name != "");
        QVERIFY(!h.model().RoundList[1].DrawDone);
        QVERIFY(h.window.session().isModified());
    }

    // The sample opens as an untitled copy: nothing to save until it changes, Save asks for a
    // name, and the sample itself is never written.
    void theSampleOpensAsAnUntitledCopy() {
        const QString sample =
            quorvane::ui::sampleEventFile(QCoreApplication::applicationDirPath());
        QVERIFY(!sample.isEmpty());
        const QByteArray installed = contentsOf(sample);
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        h.showPage(u"Standings"_s);
        h.trigger("OpenSampleEvent");
        QVERIFY2(h.prompts.errors().isEmpty(), qPrintable(h.prompts.errors().join(u'\n')));
        QCOMPARE(h.model().NPairs, 12);
        QCOMPARE(h.model().NRoundsToPlay, 3);
        QVERIFY(h.model().RoundList[3].ScoresDone);
        QCOMPARE(h.grid("VPGrid")->rowCount(), 13);
        QVERIFY(h.window.session().currentFile().isEmpty());
        QVERIFY(!h.window.session().isModified());
        QVERIFY(h.window.session().settings().recentFiles().isEmpty());

        const QString copy = folder.filePath(u"my-try.sbk"_s);
        h.prompts.answerFile(copy);
        h.trigger("Save");
        QCOMPARE(h.prompts.fileRequests().size(), 1);
        QCOMPARE(h.window.session().currentFile(), copy);
        QCOMPARE(contentsOf(copy), installed);
        QCOMPARE(contentsOf(sample), installed);
    }

    // Over unsaved changes the sample asks first, and Cancel keeps the event.
    void theSampleAsksBeforeUnsavedChangesGo() {
        WindowHarness h;
        QVERIFY(h.start());
        typeUnsavedEvent(h);
        h.prompts.answerSaveChanges(SaveChoice::Cancel);
        h.trigger("OpenSampleEvent");
        QCOMPARE(h.prompts.saveQuestions().size(), 1);
        QCOMPARE(h.model().NPairs, 4);
        QVERIFY(h.window.session().isModified());
    }

    // An installed program finds the sample in ../share/quorvane/ from its own folder.
    void anInstalledProgramFindsItsSample() {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath(u"bin"_s));
        QVERIFY(QDir(prefix.path()).mkpath(u"share/quorvane"_s));
        const QString installed = prefix.filePath(u"share/quorvane/sample-event.sbk"_s);
        QVERIFY(QFile::copy(u"" QUORVANE_TEST_DATA "/../../../dist/sample/sample-event.sbk"_s,
                            installed));
        QCOMPARE(quorvane::ui::sampleEventFile(prefix.filePath(u"bin"_s)), installed);
    }
};

QTEST_MAIN(NewEventTest)
#include "new_event_test.moc"
