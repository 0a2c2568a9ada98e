#include "engine/EventFile.h"
#include "support/GridTyping.h"
#include "support/WindowHarness.h"
#include "ui/session/EventFingerprint.h"
#include "ui/session/Session.h"
#include "ui/session/Settings.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using quorvane::EventModel;
using quorvane::MissingScore;
using quorvane::test::WindowHarness;
using quorvane::ui::RecoveryChoice;
using quorvane::ui::SaveChoice;
using quorvane::ui::Settings;
using namespace Qt::Literals::StringLiterals;

namespace {

std::string path8(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::unique_ptr<EventModel> loaded(const QString& path) {
    auto model = std::make_unique<EventModel>();
    quorvane::LoadEvent(*model, path8(path));
    return model;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void trigger(WindowHarness& h, const char* action) {
    h.find<QAction>(action)->trigger();
}

// Four pairs, two rounds of two boards, round 1 drawn; the Raw Scores page shown. Score cells
// are at column board + 2, row table + 2.
void drawFirstRound(WindowHarness& h) {
    h.setUpEvent(u"4"_s, u"2"_s, u"2"_s, u"4"_s);
    h.showPage(u"Draw"_s);
    h.prompts.answerDrawBasis(0);
    h.click("SetupDraw");
    h.showPage(u"Raw Scores"_s);
}

void typeScore(WindowHarness& h, int table, int board, int score) {
    quorvane::test::typeIntoCell(h.grid("PairNScoreGrid"), board + 2, table + 2,
                                 QString::number(score));
}

void saveTo(WindowHarness& h, const QString& path) {
    h.prompts.answerFile(path);
    trigger(h, "Save");
}

// Keeps the recovery copy in the folder from now on; the copy's path.
QString keepRecoveryIn(WindowHarness& h, const QTemporaryDir& folder) {
    h.window.beginSession(Settings::transient(), folder.filePath(u"recovery"_s));
    return h.window.session().recoveryPath();
}

QString savedMessage(const QString& path) {
    return u"OK, all information has been saved to "_s + path;
}

} // namespace

class UnsavedWorkTest : public QObject {
    Q_OBJECT

private slots:
    // Save reads the page back as leaving it would, without its messages: a half-typed round
    // is saved as typed with its missing cells missing and is not scored; a round typed whole
    // is scored as on leaving the page. The page's warning comes once, when the page is left.
    void saveReadsBackTheRawScoresPage_data() {
        QTest::addColumn<bool>("complete");
        QTest::newRow("half typed") << false;
        QTest::newRow("every score typed") << true;
    }
    void saveReadsBackTheRawScoresPage() {
        QFETCH(bool, complete);
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        drawFirstRound(h);
        typeScore(h, 1, 1, 420);
        typeScore(h, 2, 1, -50);
        typeScore(h, 1, 2, 100);
        if (complete) {
            typeScore(h, 2, 2, 140);
        }
        // One more cell typed and left open in its editor: Save takes it too.
        QLineEdit* editor = quorvane::test::openEditor(h.grid("PairNScoreGrid"), 4, 3);
        QVERIFY(editor);
        QTest::keyClicks(editor, u"-100"_s);

        h.prompts.clearShown();
        const QString path = folder.filePath(u"Swiss001.sbk"_s);
        saveTo(h, path);
        QCOMPARE(h.prompts.announcements(), QStringList{savedMessage(path)});

        const auto file = loaded(path);
        const quorvane::RoundRec& round = file->RoundList[1];
        QCOMPARE(round.RawScore[1][1], 420);
        QCOMPARE(round.RawScore[2][1], -50);
        QCOMPARE(round.RawScore[1][2], -100);
        QCOMPARE(round.RawScore[2][2], complete ? 140 : MissingScore);
        QCOMPARE(round.ScoresDone, complete);
        QCOMPARE(round.DatumsDone, complete);
        QCOMPARE(file->PairList[round.NSPair[1]].RoundVPs[1] != 0, complete);
        // The page still shown shows what was saved: the datums of a round scored, none else.
        const quorvane::ui::StringGrid* raw = h.grid("PairNScoreGrid");
        const QStringList datums{complete ? QString::number(round.Datum[1]) : QString(),
                                 complete ? QString::number(round.Datum[2]) : QString()};
        QCOMPARE((QStringList{raw->cell(3, 1), raw->cell(4, 1)}), datums);

        h.prompts.clearShown();
        h.showPage(u"Standings"_s);
        QCOMPARE(h.prompts.messages(),
                 complete ? QStringList() : QStringList{u"1 score missing: table 2 board 2"_s});
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
    }

    // A typed draw is saved when it passes the check; a faulty one is left for the page's own
    // check when the page is left, and Save says nothing of it.
    void saveReadsBackTheDrawPage() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"4"_s, u"2"_s, u"2"_s, u"4"_s);
        h.showPage(u"Draw"_s);
        auto* grid = h.grid("DrawGrid");
        const QStringList typed{u"4"_s, u"1"_s, u"2"_s, u"3"_s};
        for (int i = 0; i < typed.size(); ++i) {
            quorvane::test::typeIntoCell(grid, 1 + i % 2, 1 + i / 2, typed[i]);
        }
        const QString path = folder.filePath(u"Swiss001.sbk"_s);
        saveTo(h, path);
        QCOMPARE(h.prompts.announcements(), QStringList{savedMessage(path)});
        QCOMPARE(loaded(path)->RoundList[1].NSPair[1], 4);
        QVERIFY(loaded(path)->RoundList[1].DrawDone);

        quorvane::test::typeIntoCell(grid, 2, 2, u"4"_s); // pair 4 twice
        h.prompts.clearShown();
        trigger(h, "Save");
        QCOMPARE(h.prompts.announcements(), QStringList{savedMessage(path)});
        QCOMPARE(loaded(path)->RoundList[1].EWPair[2], 3);
        QCOMPARE(grid->cell(2, 2), u"4"_s);
    }

    // Each command that would lose unsaved changes asks first, with each answer: Save writes
    // the event to its file and goes on, Discard goes on without it, Cancel leaves everything
    // as it was.
    void unsavedChangesAreAskedAbout_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("choice");
        for (const QString& command : {u"Quit"_s, u"close"_s, u"Open"_s}) {
            QTest::addRow("%s, Save", qPrintable(command)) << command << int(SaveChoice::Save);
            QTest::addRow("%s, Discard", qPrintable(command))
                << command << int(SaveChoice::Discard);
            QTest::addRow("%s, Cancel", qPrintable(command)) << command << int(SaveChoice::Cancel);
        }
    }
    void unsavedChangesAreAskedAbout() {
        QFETCH(QString, command);
        QFETCH(int, choice);
        const auto answer = static_cast<SaveChoice>(choice);
        QTemporaryDir folder;
        const QString other = folder.filePath(u"Other.sbk"_s);
        {
            WindowHarness saved;
            QVERIFY(saved.start());
            saved.setUpEvent(u"6"_s, u"3"_s, u"2"_s, u"4"_s);
            saveTo(saved, other);
        }
        const QString path = folder.filePath(u"Swiss001.sbk"_s);
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"4"_s, u"2"_s, u"2"_s, u"4"_s);
        saveTo(h, path);
        const QByteArray before = contentsOf(path);
        quorvane::test::typeIntoCell(h.grid("PairNameGrid"), 1, 2, u"Typed Name"_s);
        QVERIFY(h.window.session().isModified());

        h.prompts.clearShown();
        h.prompts.answerSaveChanges(answer);
        if (command == u"Open"_s && answer != SaveChoice::Cancel) {
            h.prompts.answerFile(other);
        }
        if (command == u"Quit"_s) {
            trigger(h, "Quit");
        } else if (command == u"close"_s) {
            h.window.close();
        } else {
            trigger(h, "Open");
        }

        QCOMPARE(h.prompts.saveQuestions().size(), 1);
        QVERIFY2(h.prompts.allAnswersUsed(), "a scripted answer was not asked for");
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
        const bool goesOn = answer != SaveChoice::Cancel;
        QCOMPARE(h.window.isVisible(), command == u"Open"_s || !goesOn);
        QCOMPARE(loaded(path)->PairList[2].Name,
                 std::string(answer == SaveChoice::Save ? "Typed Name" : "Pair 2"));
        if (answer == SaveChoice::Cancel) {
            QCOMPARE(h.prompts.fileRequests(), QStringList());
            QCOMPARE(h.model().PairList[2].Name, std::string("Pair 2"));
            QTRY_COMPARE(h.grid("PairNameGrid")->cell(1, 2), u"Typed Name"_s);
            QCOMPARE(h.pageShown(), u"Pair Names"_s);
            QVERIFY(h.window.session().isModified());
            QCOMPARE(h.window.session().currentFile(), path);
        }
        if (command == u"Open"_s && goesOn) {
            QCOMPARE(h.model().NPairs, 6);
            QCOMPARE(h.window.session().currentFile(), other);
            QVERIFY(!h.window.session().isModified());
        }
        if (answer == SaveChoice::Discard) {
            QCOMPARE(loaded(path)->PairList[2].Name, std::string("Pair 2"));
            QVERIFY(contentsOf(path) == before);
        }
    }

    // A Save answered with a cancelled file dialog (the event has no file yet) saves nothing,
    // reads nothing back and keeps the window open.
    void saveAnswerWithoutAFileCancelsTheQuit() {
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"4"_s, u"2"_s, u"2"_s, u"4"_s);
        quorvane::test::typeIntoCell(h.grid("PairNameGrid"), 1, 1, u"Typed Name"_s);
        h.prompts.answerSaveChanges(SaveChoice::Save);
        h.prompts.answerFile(std::nullopt);
        trigger(h, "Quit");
        QVERIFY(h.window.isVisible());
        QCOMPARE(h.prompts.fileRequests(), QStringList{u"Swiss001.sbk"_s});
        QVERIFY(h.window.session().isModified());
        QCOMPARE(h.model().PairList[1].Name, std::string("Pair 1"));
        QTRY_COMPARE(h.grid("PairNameGrid")->cell(1, 1), u"Typed Name"_s);
    }

    // The title names the event Untitled until it has a file, then the file, each with the
    // mark of unsaved changes; typing marks at once, and a change undone before the page is
    // left is no change.
    void titleShowsTheFileAndItsChanges() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        QCOMPARE(h.window.windowTitle(), u"Untitled[*] - Quorvane Scoring Program"_s);
        QVERIFY(!h.window.isWindowModified());
        h.setUpEvent(u"4"_s, u"3"_s, u"2"_s, u"4"_s);
        h.click("NextRound");
        h.click("NextRound");
        QVERIFY(h.window.session().isModified());
        QCOMPARE(h.window.windowTitle(), u"Untitled[*] - Quorvane Scoring Program"_s);
        QVERIFY(h.window.isWindowModified());

        saveTo(h, folder.filePath(u"Swiss003.sbk"_s));
        QCOMPARE(h.window.windowTitle(), u"Swiss003.sbk[*] - Quorvane Scoring Program"_s);
        QVERIFY(!h.window.isWindowModified());

        // Looking at another round is no change of the event.
        h.click("PreviousRound");
        QVERIFY(!h.window.isWindowModified());

        auto* names = h.grid("PairNameGrid");
        quorvane::test::typeIntoCell(names, 1, 1, u"Smith - Jones"_s);
        QVERIFY(h.window.isWindowModified());
        h.showPage(u"Standings"_s);
        QVERIFY(h.window.isWindowModified());
        h.showPage(u"Pair Names"_s);
        quorvane::test::typeIntoCell(names, 1, 1, u"Pair 1"_s);
        h.showPage(u"Standings"_s);
        QVERIFY(!h.window.isWindowModified());
    }

    // Every kind of change to the event marks it and tells the listeners once; a change of
    // page that changes nothing tells nobody.
    void everyKindOfChangeMarksTheEvent_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("setup") << u"setup"_s;
        QTest::newRow("names") << u"names"_s;
        QTest::newRow("draw") << u"draw"_s;
        QTest::newRow("scores typed") << u"scores"_s;
        QTest::newRow("round scored") << u"scored"_s;
        QTest::newRow("random scores") << u"random"_s;
    }
    void everyKindOfChangeMarksTheEvent() {
        QFETCH(QString, change);
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        drawFirstRound(h);
        h.model().Debugging = true; // shows Random Scores, as a loaded event in debug mode does
        h.showPage(u"Raw Scores"_s);
        typeScore(h, 1, 1, 420);
        h.showPage(u"IMP Results"_s);
        saveTo(h, folder.filePath(u"Swiss001.sbk"_s));
        h.showPage(u"Standings"_s);
        QVERIFY(!h.window.session().isModified());

        QSignalSpy changed(&h.window, &quorvane::ui::TSwissPairs::eventChanged);
        h.showPage(u"IMP Results"_s);
        QCOMPARE(changed.count(), 0);
        if (change == u"setup"_s) {
            h.showPage(u"Event Setup"_s);
            h.setText("NRoundsString", u"3"_s);
            h.prompts.answerYesNo(false);
            h.showPage(u"Standings"_s);
        } else if (change == u"names"_s) {
            h.showPage(u"Pair Names"_s);
            h.grid("PairNameGrid")->setCell(1, 3, u"Set by a tool"_s);
            h.showPage(u"Standings"_s);
        } else if (change == u"draw"_s) {
            h.showPage(u"Draw"_s);
            h.prompts.answerYesNo(true);
            h.prompts.answerDrawBasis(0);
            h.model().RoundList[1].NSPair[1] = 0; // so that any new draw differs
            h.click("SetupDraw");
        } else if (change == u"scores"_s) {
            h.showPage(u"Raw Scores"_s);
            h.grid("PairNScoreGrid")->setCell(4, 3, u"110"_s);
            h.showPage(u"Standings"_s);
            h.prompts.clearShown(); // the warning of the scores still missing
        } else if (change == u"scored"_s) {
            h.showPage(u"Raw Scores"_s);
            for (const auto& [t, b] : {std::pair{1, 2}, {2, 1}, {2, 2}}) {
                h.grid("PairNScoreGrid")->setCell(b + 2, t + 2, u"-90"_s);
            }
            h.click("RawScoresDatumButton");
        } else {
            h.showPage(u"Raw Scores"_s);
            h.click("RandomScores");
        }
        QVERIFY(h.window.session().isModified());
        QCOMPARE(changed.count(), 1);
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
    }

    // The fingerprint follows what the file holds: a field outside the file changes nothing,
    // and the current round is kept apart.
    void fingerprintFollowsTheFile() {
        auto model = std::make_unique<EventModel>();
        model->NPairs = 4;
        model->NTables = 2;
        model->NRoundsToPlay = 2;
        model->NBdsPerRound = 2;
        const auto before = quorvane::ui::fingerprintOf(*model);
        model->MaxBoardNo = 30;
        model->DrawBasisRound = 1;
        model->PairList[0].Name = "Phantom";
        model->PairList[5].Name = "beyond the event";
        model->RoundList[3].RawScore[1][1] = 100;
        model->RoundList[1].RawScore[3][1] = 100; // table 3 of a two-table round
        QCOMPARE(quorvane::ui::fingerprintOf(*model), before);
        model->CurrentRound = 2;
        QCOMPARE(quorvane::ui::fingerprintOf(*model).contents, before.contents);
        QVERIFY(quorvane::ui::fingerprintOf(*model) != before);
        model->RoundList[2].RawScore[2][2] = 100;
        QVERIFY(quorvane::ui::fingerprintOf(*model).contents != before.contents);
        model->RoundList[2].RawScore[2][2] = 0;
        model->PairList[4].Place[2] = 1.5;
        QVERIFY(quorvane::ui::fingerprintOf(*model).contents != before.contents);
        // The same tables drawn again for other reasons: the file's explanation changes.
        model->RoundList[2].Explanation =
            quorvane::DrawExplanation{2, 1, {1, 2, 3, 4}, {{1, 2, {}, false}}};
        const auto drawn = quorvane::ui::fingerprintOf(*model).contents;
        QVERIFY(drawn != before.contents);
        model->RoundList[2].Explanation->tables[0].passedOver.push_back(
            {3, quorvane::PassReason::Met, 1, {}});
        QVERIFY(quorvane::ui::fingerprintOf(*model).contents != drawn);
    }

    // A round scored brings the recovery copy up to date at once, away from the window's
    // thread; Save removes it.
    void recoveryCopyIsKeptUntilSaved() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        const QString copy = keepRecoveryIn(h, folder);
        drawFirstRound(h);
        typeScore(h, 1, 1, 420);
        h.showPage(u"Draw"_s);
        QTRY_VERIFY2(QFile::exists(copy), "a change on the Raw Scores page is copied");
        QCOMPARE(loaded(copy)->RoundList[1].RawScore[1][1], 420);

        h.showPage(u"Raw Scores"_s);
        for (const auto& [t, b] : {std::pair{1, 2}, {2, 1}, {2, 2}}) {
            typeScore(h, t, b, 50);
        }
        h.click("RawScoresDatumButton");
        QTRY_VERIFY(loaded(copy)->RoundList[1].ScoresDone);

        saveTo(h, folder.filePath(u"Swiss001.sbk"_s));
        QVERIFY(!QFile::exists(copy));
    }

    // Saved while the copy of a round just scored is still being made or written, the event
    // leaves no copy behind: nothing written late brings it back.
    void aSaveJustAfterScoringLeavesNoCopy() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        const QString copy = keepRecoveryIn(h, folder);
        drawFirstRound(h);
        for (const auto& [t, b] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}}) {
            typeScore(h, t, b, 50);
        }
        h.showPage(u"Standings"_s);
        QVERIFY(h.model().RoundList[1].ScoresDone);
        saveTo(h, folder.filePath(u"Swiss001.sbk"_s));
        QTest::qWait(200);
        QVERIFY(!QFile::exists(copy));
        QVERIFY(!h.window.session().isModified());
    }

    // A change away from the Raw Scores page waits for the timer, which runs every two minutes
    // and copies only what has changed.
    void recoveryCopyIsBroughtUpToDateByTheTimer() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        const QString copy = keepRecoveryIn(h, folder);
        auto* timer = h.window.session().findChild<QTimer*>(u"RecoveryTimer"_s);
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 2 * 60 * 1000);
        h.setUpEvent(u"4"_s, u"2"_s, u"2"_s, u"4"_s);
        QVERIFY(!QFile::exists(copy));

        timer->setInterval(10);
        QTRY_VERIFY(QFile::exists(copy));
        QCOMPARE(loaded(copy)->NPairs, 4);
        const QDateTime first = QFileInfo(copy).lastModified();
        QTest::qWait(50);
        QCOMPARE(QFileInfo(copy).lastModified(), first);
    }

    // Scores typed on the Raw Scores page are in the timed recovery copy before the page is
    // left, as Save would take them; the cell being typed stays open, its text not yet taken,
    // and the round is neither scored nor counted as saved.
    void timedRecoveryCopyHoldsScoresNotReadBackYet() {
        QTemporaryDir folder;
        WindowHarness h;
        QVERIFY(h.start());
        const QString copy = keepRecoveryIn(h, folder);
        drawFirstRound(h);
        typeScore(h, 1, 1, 420);
        QTRY_COMPARE(h.grid("PairNScoreGrid")->cell(3, 3), u"420"_s);
        QCoreApplication::processEvents(); // Return's step down a row
        QLineEdit* editor = quorvane::test::openEditor(h.grid("PairNScoreGrid"), 4, 3);
        QVERIFY(editor);
        QTest::keyClicks(editor, u"-50"_s);

        h.window.session().findChild<QTimer*>(u"RecoveryTimer"_s)->setInterval(10);
        QTRY_COMPARE(QFile::exists(copy) ? loaded(copy)->RoundList[1].RawScore[1][1] : 0, 420);
        QCOMPARE(loaded(copy)->RoundList[1].RawScore[1][2], MissingScore);
        QCOMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->text(), u"-50"_s);
        QVERIFY(!h.model().RoundList[1].ScoresDone);
        QVERIFY(h.window.session().isModified());
    }

    // A run that ends without saving leaves its copy; the next run offers it, naming the event
    // and the file it came from. Restore brings it back as an event with unsaved changes and no
    // file; Discard, once confirmed, removes it, and a No to the confirmation asks again; Not Now
    // keeps it, unwritten over, for the next start. While the first run lives, a second one
    // neither offers nor takes its copy.
    void recoveryIsOfferedAfterACrash_data() {
        QTest::addColumn<QList<RecoveryChoice>>("choices");
        QTest::addColumn<QList<bool>>("confirmations");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Restore") << QList{RecoveryChoice::Restore} << QList<bool>() << true
                                 << false;
        QTest::newRow("Discard") << QList{RecoveryChoice::Discard} << QList{true} << false << false;
        QTest::newRow("Discard, not confirmed, then Restore")
            << QList{RecoveryChoice::Discard, RecoveryChoice::Restore} << QList{false} << true
            << false;
        QTest::newRow("Not Now") << QList{RecoveryChoice::NotNow} << QList<bool>() << false << true;
    }
    void recoveryIsOfferedAfterACrash() {
        QFETCH(QList<RecoveryChoice>, choices);
        QFETCH(QList<bool>, confirmations);
        QFETCH(bool, restored);
        QFETCH(bool, kept);
        QTemporaryDir folder;
        const QString recovery = folder.filePath(u"recovery"_s);
        const QString eventFile = folder.filePath(u"Thursday.sbk"_s);
        QString copy;
        {
            WindowHarness crashed;
            QVERIFY(crashed.start());
            crashed.window.beginSession(Settings::transient(), recovery);
            copy = crashed.window.session().recoveryPath();
            crashed.setText("EventName", u"Thursday Swiss at Merriton"_s);
            drawFirstRound(crashed);
            saveTo(crashed, eventFile);
            typeScore(crashed, 2, 2, 600);
            crashed.showPage(u"Standings"_s);
            QTRY_VERIFY(QFile::exists(copy));

            WindowHarness second;
            second.window.beginSession(Settings::transient(), recovery);
            QVERIFY(second.prompts.shown().empty());
        } // ends without closing, as a crash does
        QVERIFY(QFile::exists(copy));
        const QDateTime written = QFileInfo(copy).lastModified();

        WindowHarness h;
        QVERIFY(h.start());
        for (const RecoveryChoice choice : choices) {
            h.prompts.answerRecovery(choice);
        }
        for (const bool yes : confirmations) {
            h.prompts.answerYesNo(yes);
        }
        h.window.beginSession(Settings::transient(), recovery);
        const QString offer = u"Restore the unsaved event from "_s +
                              QLocale().toString(written, QLocale::ShortFormat) +
                              u"?\n\nThursday Swiss at Merriton, 17 August, 2002: 0 of 2 rounds "
                              u"scored; last saved to or opened from "_s +
                              eventFile + u'.';
        QCOMPARE(h.prompts.recoveryQuestions(), QStringList(choices.size(), offer));
        QCOMPARE(h.prompts.questions(),
                 QStringList(confirmations.size(),
                             u"Discard the unsaved event for good? It cannot be brought back."_s));
        QCOMPARE(h.model().NPairs, restored ? 4 : 0);
        QCOMPARE(h.model().RoundList[1].RawScore[2][2], restored ? 600 : 0);
        QCOMPARE(h.window.session().isModified(), restored);
        QCOMPARE(h.window.session().currentFile(), QString());
        QCOMPARE(QFile::exists(copy), restored || kept);

        // Work in a run that put the offer off writes no copy over the one kept.
        if (kept) {
            drawFirstRound(h);
            typeScore(h, 1, 1, 420);
            h.showPage(u"Standings"_s);
            QCOMPARE(QFileInfo(copy).lastModified(), written);
            QCOMPARE(loaded(copy)->RoundList[1].RawScore[2][2], 600);
            h.prompts.answerSaveChanges(SaveChoice::Discard);
        }
        // Discarding the restored event at the end takes its copy with it.
        if (restored) {
            h.prompts.answerSaveChanges(SaveChoice::Discard);
        }
        h.window.close();
        QCOMPARE(QFile::exists(copy), kept);
        QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
        QVERIFY(h.prompts.allAnswersUsed());
    }

    // A copy that cannot be read is reported and dropped, and the empty event stays.
    void unreadableRecoveryIsReportedAndDropped() {
        QTemporaryDir folder;
        const QString recovery = folder.filePath(u"recovery"_s);
        QVERIFY(QDir().mkpath(recovery));
        {
            QFile broken(QDir(recovery).filePath(u"unsaved-event.sbk"_s));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("Name\r\nDate\r\n 2 x\r\n");
        }
        WindowHarness h;
        h.window.beginSession(Settings::transient(), recovery);
        QCOMPARE(h.prompts.errors().size(), 1);
        QVERIFY(h.prompts.recoveryQuestions().isEmpty());
        QCOMPARE(h.model().NPairs, 0);
        QVERIFY(!h.window.session().isModified());
        QVERIFY(!QFile::exists(QDir(recovery).filePath(u"unsaved-event.sbk"_s)));
    }
};

QTEST_MAIN(UnsavedWorkTest)
#include "unsaved_work_test.moc"
