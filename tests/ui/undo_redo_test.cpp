#include "engine/EventFile.h"
#include "engine/Model.h"
#include "support/GridTyping.h"
#include "support/WindowHarness.h"
#include "ui/history/EventHistory.h"
#include "ui/session/Session.h"
#include "ui/session/Settings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <random>

using quorvane::MissingScore;
using quorvane::test::WindowHarness;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString Standings = u"Standings"_s;

// A name of the length directors type, with accents and the characters a page must not take
// for markup.
const QString LongName = u"Zoë Brontë-Łukasiewicz & Anaïs Müller <Club Élan>"_s;

QUndoStack& stackOf(WindowHarness& h) {
    return h.window.history().stack();
}

QString menuText(WindowHarness& h, const char* action) {
    return h.find<QAction>(action)->text().remove(QLatin1Char('&'));
}

// Eight pairs at four tables, three rounds of two boards from a set of six; the Standings page
// shown, which has nothing to read back. Score cells are at column board + 2, row table + 2.
void setUpSmallEvent(WindowHarness& h) {
    h.setUpEvent(u"8"_s, u"3"_s, u"2"_s, u"6"_s);
    h.showPage(Standings);
}

// The draw can be set up for the current round once every round before it has one.
bool drawCanBeSetUp(WindowHarness& h) {
    for (int r = 1; r < h.model().CurrentRound; ++r) {
        if (!h.model().RoundList[r].DrawDone) {
            return false;
        }
    }
    return true;
}

void setUpDraw(WindowHarness& h) {
    h.showPage(u"Draw"_s);
    if (h.model().RoundList[h.model().CurrentRound].DrawDone) {
        h.prompts.answerYesNo(true);
    }
    h.prompts.answerDrawBasis(0);
    h.click("SetupDraw");
    h.showPage(Standings);
}

// Types the text into the cell, or clears it, and waits until the cell has taken it.
void typeCell(quorvane::ui::StringGrid* grid, int c, int r, const QString& text) {
    QLineEdit* editor = quorvane::test::openEditor(grid, c, r);
    QVERIFY(editor);
    if (text.isEmpty()) {
        QTest::keyClick(editor, Qt::Key_Delete);
    } else {
        QTest::keyClicks(editor, text);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(grid->cell(c, r), text);
}

void typeScore(WindowHarness& h, int table, int board, const QString& score) {
    typeCell(h.grid("PairNScoreGrid"), board + 2, table + 2, score);
}

// Every score of the current round but the last; leaving the page then scores nothing. Part
// scores, which a deal gives whoever is vulnerable, so no score needs confirming.
void typeAllScoresButOne(WindowHarness& h) {
    h.showPage(u"Raw Scores"_s);
    const int scores[] = {110, 140, -110, 90, -140, 120, -90};
    int next = 0;
    for (int t = 1; t <= 4; ++t) {
        for (int b = 1; b <= 2; ++b) {
            if (t < 4 || b < 2) {
                typeScore(h, t, b, QString::number(scores[next++]));
            }
        }
    }
    h.showPage(Standings);
}

// A name typed as the director does, accents included (QTest types Latin-1 keys only).
void typeName(WindowHarness& h, int pair, const QString& name) {
    h.showPage(u"Pair Names"_s);
    quorvane::ui::StringGrid* grid = h.grid("PairNameGrid");
    QLineEdit* editor = quorvane::test::openEditor(grid, 1, pair);
    QVERIFY(editor);
    editor->setText(name);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(grid->cell(1, pair), name);
}

// The Event Setup page's fields changed and the page left; the restart question answered.
void applySetup(WindowHarness& h, const QString& pairs, const QString& name, bool restart) {
    h.showPage(u"Event Setup"_s);
    h.setText("NumberOfPairs", pairs);
    h.setText("EventName", name);
    h.prompts.answerYesNo(restart);
    h.showPage(Standings);
}

// The current round filled with Random Scores and scored by leaving the page.
void scoreRoundAtRandom(WindowHarness& h) {
    h.showPage(u"Raw Scores"_s);
    h.find<QPushButton>("RandomScores")->click();
    h.showPage(Standings);
}

class Files {
public:
    // Saves the event under a new name, as Save As does, and gives the file's bytes.
    QByteArray save(WindowHarness& h) {
        const QString path = m_dir.filePath(QString::number(++m_saved) + u".sbk"_s);
        h.prompts.answerFile(path);
        h.trigger("SaveAs");
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    int m_saved = 0;
};

// The file with the current round, the last number of its line of counts, left out: the third
// line, or the fourth after the line that marks a file with rulings.
QByteArray withoutCurrentRound(QByteArray file) {
    const int countsLine = file.contains("\nneeds-a-newer-Quorvane ") ? 4 : 3;
    qsizetype lineEnd = -1;
    for (int line = 0; line < countsLine; ++line) {
        lineEnd = file.indexOf('\n', lineEnd + 1);
    }
    const qsizetype lastBlank = file.lastIndexOf(' ', lineEnd);
    return file.remove(lastBlank, lineEnd - lastBlank);
}

struct Kind {
    const char* name;
    std::function<void(WindowHarness&)> prepare;
    std::function<void(WindowHarness&)> act;
    QStringList steps; // the names of the steps the act takes, in order
};

} // namespace

class UndoRedoTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind of change taken back gives the very file saved before it, and made again the
    // one saved after it; the Edit menu names the steps.
    void everyKindOfStepUndoesAndRedoesToTheSavedFiles() {
        const std::vector<Kind> kinds = {
            {"typing a score",
             [](WindowHarness& h) { setUpSmallEvent(h), setUpDraw(h); },
             [](WindowHarness& h) {
                 h.showPage(u"Raw Scores"_s);
                 typeScore(h, 2, 1, u"-420"_s);
                 h.showPage(Standings);
             },
             {u"Typing Score"_s}},
            {"typing a name",
             setUpSmallEvent,
             [](WindowHarness& h) {
                 typeName(h, 3, LongName);
                 h.showPage(Standings);
             },
             {u"Typing Name"_s}},
            {"setting up the first setup",
             [](WindowHarness&) {},
             setUpSmallEvent,
             {u"Set up Event"_s}},
            {"setting up a draw", setUpSmallEvent, setUpDraw, {u"Set up the Draw for Round 1"_s}},
            {"setting up a draw again",
             [](WindowHarness& h) { setUpSmallEvent(h), setUpDraw(h); },
             setUpDraw,
             {u"Set up the Draw for Round 1"_s}},
            {"editing a draw",
             [](WindowHarness& h) { setUpSmallEvent(h), setUpDraw(h); },
             [](WindowHarness& h) {
                 h.showPage(u"Draw"_s);
                 quorvane::ui::StringGrid* grid = h.grid("DrawGrid");
                 const QString first = grid->cell(1, 1);
                 const QString second = grid->cell(1, 2);
                 typeCell(grid, 1, 2, first);
                 typeCell(grid, 1, 1, second);
                 h.showPage(Standings);
             },
             {u"Typing Draw Number"_s, u"Typing Draw Number"_s, u"Edit the Draw for Round 1"_s}},
            {"scoring a round",
             [](WindowHarness& h) { setUpSmallEvent(h), setUpDraw(h), typeAllScoresButOne(h); },
             [](WindowHarness& h) {
                 h.showPage(u"Raw Scores"_s);
                 typeScore(h, 4, 2, u"140"_s);
                 h.showPage(Standings);
             },
             {u"Typing Score"_s, u"Score Round 1"_s}},
            {"random scores",
             [](WindowHarness& h) { setUpSmallEvent(h), setUpDraw(h); },
             [](WindowHarness& h) { scoreRoundAtRandom(h); },
             {u"Random Scores for Round 1"_s, u"Score Round 1"_s}},
            {"restarting the event",
             [](WindowHarness& h) {
                 setUpSmallEvent(h), setUpDraw(h);
                 typeName(h, 2, LongName);
                 scoreRoundAtRandom(h);
                 h.window.NextRoundClick();
             },
             [](WindowHarness& h) { applySetup(h, u"10"_s, u"Spring Swiss"_s, true); },
             {u"Restart Event"_s}},
            {"growing the event",
             [](WindowHarness& h) {
                 setUpSmallEvent(h), setUpDraw(h);
                 scoreRoundAtRandom(h);
             },
             [](WindowHarness& h) { applySetup(h, u"10"_s, u"Spring Swiss & Co"_s, false); },
             {u"Change Event Setup"_s}},
            {"shrinking the event",
             [](WindowHarness& h) {
                 setUpSmallEvent(h), setUpDraw(h);
                 scoreRoundAtRandom(h);
             },
             [](WindowHarness& h) { applySetup(h, u"6"_s, u"Spring <Swiss>"_s, false); },
             {u"Change Event Setup"_s}},
        };
        for (const Kind& kind : kinds) {
            WindowHarness h;
            QVERIFY(h.start());
            Files files;
            kind.prepare(h);
            const QByteArray before = files.save(h);
            const int start = stackOf(h).index();
            kind.act(h);
            const QByteArray after = files.save(h);
            QVERIFY2(after != before, kind.name);

            QStringList taken;
            for (int i = start; i < stackOf(h).count(); ++i) {
                taken << stackOf(h).text(i);
            }
            QVERIFY2(taken == kind.steps,
                     qPrintable(QLatin1String(kind.name) + u": "_s + taken.join(u", "_s)));
            QCOMPARE(menuText(h, "Undo"), u"Undo "_s + kind.steps.back());

            for (qsizetype i = 0; i < kind.steps.size(); ++i) {
                h.trigger("Undo");
            }
            QVERIFY2(files.save(h) == before, kind.name);
            QCOMPARE(menuText(h, "Redo"), u"Redo "_s + kind.steps.front());
            for (qsizetype i = 0; i < kind.steps.size(); ++i) {
                h.trigger("Redo");
            }
            QVERIFY2(files.save(h) == after, kind.name);
            QVERIFY2(h.prompts.unscripted().isEmpty(), qPrintable(h.prompts.unscripted()));
        }
    }

    // Ctrl+Z right after a score is typed takes it back, from the grid and the event, before
    // the page is left; Ctrl+Shift+Z and Ctrl+Y make it again.
    void theKeysTakeATypedScoreBackBeforeThePageIsLeft() {
        WindowHarness h;
        QVERIFY(h.start());
        setUpSmallEvent(h);
        setUpDraw(h);
        h.showPage(u"Raw Scores"_s);
        quorvane::ui::StringGrid* grid = h.grid("PairNScoreGrid");
        typeScore(h, 1, 1, u"620"_s);
        typeScore(h, 1, 2, u"-100"_s);
        QCOMPARE(menuText(h, "Undo"), u"Undo Typing Score"_s);
        const auto& round = h.model().RoundList[1];

        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(grid->cell(4, 3), QString());
        QCOMPARE(round.RawScore[1][2], MissingScore);
        QCOMPARE(grid->cell(3, 3), u"620"_s);
        QCOMPARE(round.RawScore[1][1], 620);
        QCOMPARE(h.pageShown(), u"Raw Scores"_s);

        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(grid->cell(3, 3), QString());
        QCOMPARE(round.RawScore[1][1], MissingScore);
        QCOMPARE(menuText(h, "Redo"), u"Redo Typing Score"_s);

        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(grid->cell(3, 3), u"620"_s);
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(grid->cell(4, 3), u"-100"_s);
        QCOMPARE(round.RawScore[1][2], -100);
        QVERIFY(!h.find<QAction>("Redo")->isEnabled());

        // The Edit menu from the keyboard: Alt+E, then U for Undo.
        auto* edit = h.window.findChild<QMenu*>(u"Edit1"_s);
        QTest::keyClick(&h.window, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(edit->isVisible());
        QTest::keyClick(edit, Qt::Key_U);
        QTRY_COMPARE(grid->cell(4, 3), QString());
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(grid->cell(4, 3), u"-100"_s);

        // Undo from the menu while a cell is still being typed takes back that cell.
        QLineEdit* editor = quorvane::test::openEditor(grid, 3, 4);
        QVERIFY(editor);
        QTest::keyClicks(editor, u"77"_s);
        h.trigger("Undo");
        QCOMPARE(grid->cell(3, 4), QString());
        QCOMPARE(h.model().RoundList[1].RawScore[2][1], MissingScore);
        QCOMPARE(grid->cell(4, 3), u"-100"_s);
        QCOMPARE(menuText(h, "Redo"), u"Redo Typing Score"_s);
    }

    // A draw number waits in the grid for the draw's check; its step is the grid's alone, and
    // the rest typed on the page stays.
    void aTypedDrawNumberIsTakenBackInTheGrid() {
        WindowHarness h;
        QVERIFY(h.start());
        setUpSmallEvent(h);
        setUpDraw(h);
        h.showPage(u"Draw"_s);
        quorvane::ui::StringGrid* grid = h.grid("DrawGrid");
        const QString drawn = grid->cell(2, 3);
        typeCell(grid, 1, 1, u"77"_s);
        typeCell(grid, 2, 3, u"5"_s);
        h.trigger("Undo");
        QCOMPARE(grid->cell(2, 3), drawn);
        QCOMPARE(grid->cell(1, 1), u"77"_s);
        QCOMPARE(menuText(h, "Undo"), u"Undo Typing Draw Number"_s);
    }

    // Taking back the scoring leaves the round unscored with every score typed, on the page
    // shown and in the current round where it was scored.
    void undoingTheScoringKeepsTheTypedScores() {
        WindowHarness h;
        QVERIFY(h.start());
        setUpSmallEvent(h);
        setUpDraw(h);
        typeAllScoresButOne(h);
        h.showPage(u"Raw Scores"_s);
        typeScore(h, 4, 2, u"140"_s);
        h.window.NextRoundClick();
        QCOMPARE(h.model().CurrentRound, 2);
        QVERIFY(h.model().RoundList[1].ScoresDone);
        QCOMPARE(menuText(h, "Undo"), u"Undo Score Round 1"_s);

        QSignalSpy changes(&h.window, &quorvane::ui::TSwissPairs::eventChanged);
        h.trigger("Undo");
        QCOMPARE(changes.count(), 1); // the live pages follow
        QCOMPARE(h.model().CurrentRound, 1);
        QVERIFY(!h.model().RoundList[1].ScoresDone);
        QCOMPARE(h.model().RoundList[1].RawScore[4][2], 140);
        QCOMPARE(h.model().PairList[1].RoundVPs[1], 0);
        QCOMPARE(h.grid("PairNScoreGrid")->cell(4, 6), u"140"_s);
        QVERIFY(h.find<QLabel>("RawScorePageTitle")->text().endsWith(u"Round 1"_s));
        QCOMPARE(menuText(h, "Redo"), u"Redo Score Round 1"_s);

        h.trigger("Redo");
        QCOMPARE(h.model().CurrentRound, 2);
        QVERIFY(h.model().RoundList[1].ScoresDone);
    }

    // The modified mark follows the history: undoing back to the state saved clears it, redoing
    // past it sets it again.
    void theModifiedMarkFollowsTheHistoryThroughSave() {
        WindowHarness h;
        QVERIFY(h.start());
        Files files;
        setUpSmallEvent(h);
        setUpDraw(h);
        files.save(h);
        const QString clean = h.window.windowTitle();
        QVERIFY(!h.window.isWindowModified());

        typeName(h, 1, LongName);
        h.showPage(Standings);
        QVERIFY(h.window.isWindowModified());
        QCOMPARE(h.window.windowTitle(), clean);

        h.trigger("Undo");
        QVERIFY(!h.window.isWindowModified());
        QVERIFY(!h.window.session().isModified());
        h.trigger("Undo");
        QVERIFY(h.window.isWindowModified());
        h.trigger("Redo");
        QVERIFY(!h.window.isWindowModified());
        h.trigger("Redo");
        QVERIFY(h.window.isWindowModified());

        files.save(h);
        QVERIFY(!h.window.isWindowModified());
        h.trigger("Undo");
        QVERIFY(h.window.isWindowModified());
        QVERIFY(h.window.windowTitle().startsWith(u"2.sbk[*]"_s));
    }

    // Opening an event starts its own history: nothing of the event before it can be taken
    // back into it.
    void openingAnEventStartsANewHistory() {
        WindowHarness h;
        QVERIFY(h.start());
        Files files;
        setUpSmallEvent(h);
        setUpDraw(h);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"event.sbk"_s);
        h.prompts.answerFile(path);
        h.trigger("SaveAs");
        QVERIFY(stackOf(h).canUndo());

        QVERIFY(h.window.openEventFile(path));
        QVERIFY(!stackOf(h).canUndo());
        QVERIFY(!h.find<QAction>("Undo")->isEnabled());
        QCOMPARE(menuText(h, "Undo"), u"Undo"_s);
        typeName(h, 4, LongName);
        h.showPage(Standings);
        h.trigger("Undo");
        h.trigger("Undo");
        QCOMPARE(h.model().PairList[4].Name, "Pair 4");
        QVERIFY(h.model().RoundList[1].DrawDone);
    }

    // The largest step of the largest event: a restart of 1000 pairs with a round played,
    // taken back to the very file saved before it and made again.
    void theLargestEventsRestartIsTakenBackWhole() {
        WindowHarness h;
        QVERIFY(h.start());
        Files files;
        h.setUpEvent(u"1000"_s, u"3"_s, u"4"_s, u"12"_s);
        setUpDraw(h);
        typeName(h, 999, LongName);
        h.showPage(u"Raw Scores"_s);
        h.find<QPushButton>("RandomScores")->click();
        h.showPage(Standings);
        QVERIFY(h.model().RoundList[1].ScoresDone);
        const QByteArray before = files.save(h);

        applySetup(h, u"998"_s, u"Largest Swiss"_s, true);
        QCOMPARE(menuText(h, "Undo"), u"Undo Restart Event"_s);
        const QByteArray after = files.save(h);
        QVERIFY(after != before);
        h.trigger("Undo");
        QVERIFY(files.save(h) == before);
        // The page shown lists the standings of the event as it is again, the name included.
        const auto listed = [&h] {
            quorvane::ui::StringGrid* standings = h.grid("VPGrid");
            for (int r = 1; r < standings->rowCount(); ++r) {
                if (standings->cell(0, r) == LongName) {
                    return true;
                }
            }
            return false;
        };
        QVERIFY(listed());
        h.trigger("Redo");
        QVERIFY(files.save(h) == after);
        QVERIFY(!listed());
    }

    // Restoring the copy a run left starts the restored event's own history as well.
    void restoringARecoveryCopyStartsANewHistory() {
        QTemporaryDir folder;
        const QString recovery = folder.filePath(u"recovery"_s);
        QVERIFY(QDir().mkpath(recovery));
        WindowHarness h;
        QVERIFY(h.start());
        setUpSmallEvent(h);
        setUpDraw(h);
        {
            auto left = std::make_unique<quorvane::EventModel>(h.model());
            left->PairList[2].Name = LongName.toStdString();
            quorvane::SaveEvent(
                *left,
                QFile::encodeName(QDir(recovery).filePath(u"unsaved-event.sbk"_s)).toStdString());
        }
        QVERIFY(stackOf(h).canUndo());
        h.prompts.answerRecovery(quorvane::ui::RecoveryChoice::Restore);
        h.window.beginSession(quorvane::ui::Settings::transient(), recovery);
        QCOMPARE(h.model().PairList[2].Name, LongName.toStdString());
        QVERIFY(!stackOf(h).canUndo());
        h.trigger("Undo");
        QCOMPARE(h.model().PairList[2].Name, LongName.toStdString());
        QVERIFY(h.model().RoundList[1].DrawDone);
        h.prompts.answerSaveChanges(quorvane::ui::SaveChoice::Discard);
        h.window.close();
    }

    // A seeded series of changes, rounds stepped, undos and redos over a small event: after each
    // move the saved file is the one saved when the history last stood at the same step, but for
    // the current round, which moving between rounds changes without a step.
    void aRandomSeriesOfChangesUndosAndRedosKeepsTheSavedFiles() {
        WindowHarness h(11);
        QVERIFY(h.start());
        Files files;
        setUpSmallEvent(h);
        std::vector<std::optional<QByteArray>> states(stackOf(h).index() + 1);
        states.back() = withoutCurrentRound(files.save(h));

        std::mt19937 random(2026);
        const auto pick = [&random](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        const QStringList scores = {u"50"_s, u"-420"_s, u"110"_s, QString(), u"-90"_s};
        enum Move { Score, Name, Random, Datums, Draw, Round, Setup, Undo, Redo, Moves };
        for (int move = 0; move < 120; ++move) {
            const int before = stackOf(h).index();
            const auto chosen = static_cast<Move>(pick(Moves));
            switch (chosen) {
            case Score:
                h.showPage(u"Raw Scores"_s);
                typeScore(h, pick(4) + 1, pick(2) + 1, scores[pick(5)]);
                break;
            case Name:
                typeName(h, pick(8) + 1, pick(2) ? LongName : u"Pair & Partner"_s);
                break;
            case Random:
                h.showPage(u"Raw Scores"_s);
                h.find<QPushButton>("RandomScores")->click();
                break;
            case Datums:
                h.showPage(u"Raw Scores"_s);
                h.click("RawScoresDatumButton");
                break;
            case Draw:
                if (drawCanBeSetUp(h)) {
                    setUpDraw(h);
                }
                break;
            case Round:
                h.showPage(Standings);
                pick(2) ? h.window.NextRoundClick() : h.window.PreviousRoundClick();
                break;
            case Setup:
                applySetup(h, u"8"_s, u"Swiss "_s + QString::number(move), pick(4) == 0);
                break;
            case Undo:
                h.showPage(Standings);
                h.trigger("Undo");
                break;
            case Redo:
                h.showPage(Standings);
                h.trigger("Redo");
                break;
            case Moves:
                break;
            }
            h.showPage(Standings);
            const QByteArray saved = withoutCurrentRound(files.save(h));
            const int now = stackOf(h).index();
            if (chosen != Undo && chosen != Redo && now != before) {
                states.resize(before + 1);
                states.resize(now + 1);
                states.back() = saved;
            }
            const std::optional<QByteArray>& expected = states.at(now);
            QVERIFY2(!expected || *expected == saved,
                     qPrintable(u"move %1 (%2) at step %3"_s.arg(move).arg(chosen).arg(now)));
            if (!expected) {
                states[now] = saved;
            }
        }
        // Random Scores gives scores no deal can; the questions whether to keep them are answered
        // No, which leaves the round unscored: a path the series takes too.
        for (const QString& line : h.prompts.unscripted().split(u'\n', Qt::SkipEmptyParts)) {
            QVERIFY2(line.endsWith(u"as an adjusted score?\""_s), qPrintable(line));
        }
    }
};

QTEST_MAIN(UndoRedoTest)
#include "undo_redo_test.moc"
