#include "engine/EventFile.h"
#include "engine/Model.h"
#include "support/GridTyping.h"
#include "support/PageUnderTest.h"
#include "support/SmallEvent.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/RawScoresPage.h"
#include "ui/pages/ScoreCellValidator.h"

#include <QPushButton>
#include <QtTest>
#include <memory>
#include <sstream>

using namespace quorvane;
using quorvane::test::PageUnderTest;
using quorvane::ui::RawScoresPage;
using quorvane::ui::ScoreCellValidator;
using quorvane::ui::StringGrid;

Q_DECLARE_METATYPE(quorvane::RulingKind)
Q_DECLARE_METATYPE(QValidator::State)

namespace {

std::string eventText(const EventModel& model) {
    std::ostringstream out;
    writeEvent(out, model);
    return out.str();
}

} // namespace

// The director's rulings typed into the Raw Scores page, as a club evening meets them: with the
// keyboard, read back into the round, scored, saved and loaded again.
class ScoreCellRulingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PageUnderTest<RawScoresPage>> m;

    void open(std::unique_ptr<EventModel> model) {
        m = std::make_unique<PageUnderTest<RawScoresPage>>(std::move(model));
        m->page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m->page.get()));
        m->page->RawEnter();
    }
    StringGrid* grid() const {
        return m->page->findChild<StringGrid*>(QStringLiteral("PairNScoreGrid"));
    }
    // Board position b at table t.
    QString cell(int t, int b) const { return grid()->cell(b + 2, t + 2); }
    void write(int t, int b, const QString& text) { grid()->setCell(b + 2, t + 2, text); }
    void typeInto(int t, int b, const QString& text) {
        quorvane::test::typeIntoCell(grid(), b + 2, t + 2, text);
    }
    // Four tables of two boards, the first board's four scores those of the scoring examples.
    void openFourTables() {
        open(smallEvent(8, 1, 2, 2));
        seat(*m->model, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
        m->page->RawEnter();
        const QStringList scores{QStringLiteral("420"), QStringLiteral("450"),
                                 QStringLiteral("-50"), QStringLiteral("630")};
        for (int t = 1; t <= 4; ++t) {
            write(t, 1, scores[t - 1]);
            write(t, 2, QStringLiteral("110"));
        }
    }

private slots:
    void typedRulingsAreStoredAndShownAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<RulingKind>("kind");
        QTest::addColumn<int>("ns");
        QTest::addColumn<int>("ew");
        QTest::addColumn<int>("rawScore");
        const auto rule = [](const char* name, RulingKind kind, int ns, int ew, int raw = 0) {
            QTest::newRow(name) << QString::fromLatin1(name) << kind << ns << ew << raw;
        };
        rule("NP", RulingKind::NotPlayed, 0, 0);
        rule("np", RulingKind::NotPlayed, 0, 0);
        rule("A+", RulingKind::Artificial, 3, -3);
        rule("a", RulingKind::Artificial, 0, 0);
        rule("A-", RulingKind::Artificial, -3, 3);
        rule("A+/A-", RulingKind::Artificial, 3, -3);
        rule("a-/a-", RulingKind::Artificial, -3, -3);
        rule("+3/-1", RulingKind::Artificial, 3, -1);
        rule("A/+2", RulingKind::Artificial, 0, 2);
        rule("420/-100", RulingKind::SplitScore, 420, -100, 420);
    }
    void typedRulingsAreStoredAndShownAsTyped() {
        QFETCH(QString, typed);
        QFETCH(RulingKind, kind);
        QFETCH(int, ns);
        QFETCH(int, ew);
        QFETCH(int, rawScore);
        openFourTables();
        typeInto(2, 1, typed);
        QTRY_COMPARE(cell(2, 1), typed);
        m->page->RawExit();
        QVERIFY2(m->prompts.messages().isEmpty(),
                 qPrintable(m->prompts.messages().join(QStringLiteral("\n"))));
        const RoundRec& round = m->model->RoundList[1];
        const BoardRuling* ruling = RulingAt(round.Rulings, 2, 1);
        QVERIFY(ruling != nullptr);
        QCOMPARE(ruling->Decision, (Ruling{kind, ns, ew}));
        QCOMPARE(QString::fromStdString(ruling->Typed), typed);
        QCOMPARE(round.RawScore[2][1], rawScore);
        QVERIFY(round.ScoresDone);
        // Entered again, the page shows the ruling as it was typed.
        m->page->RawEnter();
        QCOMPARE(cell(2, 1), typed);
    }

    // A keystroke that leads to no score or ruling is refused as it is typed; a text left on
    // its way to one is not written into the cell, which keeps what it held.
    void otherTextsAreRefusedAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter after a code") << QStringLiteral("A+x") << QStringLiteral("A+");
        QTest::newRow("a digit after NP") << QStringLiteral("NP3") << QStringLiteral("NP");
        QTest::newRow("a word") << QStringLiteral("slow") << QStringLiteral("110");
        QTest::newRow("a split not finished") << QStringLiteral("A+/") << QStringLiteral("110");
        QTest::newRow("a code beside a score") << QStringLiteral("A+/420") << QStringLiteral("110");
        QTest::newRow("three sides") << QStringLiteral("A+/A-/A") << QStringLiteral("A+/A-");
    }
    void otherTextsAreRefusedAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        openFourTables();
        typeInto(2, 2, typed);
        grid()->commitEditor();
        QCoreApplication::processEvents();
        QCOMPARE(cell(2, 2), shown);
    }

    // The states the cell's validator gives, for any check of a score cell to build on.
    void theValidatorTellsATextOnItsWayFromOneLeadingNowhere_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QValidator::State>("state");
        const auto state = [](const char* text, QValidator::State s) {
            QTest::newRow(text) << QString::fromLatin1(text) << s;
        };
        state("", QValidator::Acceptable);
        state("-420", QValidator::Acceptable);
        // Typed as a director types it: blanks are refused as they are typed.
        state(" a+ / A- ", QValidator::Invalid);
        state("-", QValidator::Intermediate);
        state("N", QValidator::Intermediate);
        state("420/", QValidator::Intermediate);
        state("A+/420", QValidator::Intermediate);
        state("x", QValidator::Invalid);
        state("NPA", QValidator::Invalid);
        state("420-", QValidator::Invalid);
        state("A++", QValidator::Invalid);
    }
    void theValidatorTellsATextOnItsWayFromOneLeadingNowhere() {
        QFETCH(QString, text);
        QFETCH(QValidator::State, state);
        ScoreCellValidator validator;
        int pos = 0;
        QCOMPARE(validator.validate(text, pos), state);
    }

    // A text put into a cell by other means than typing that is neither a score nor a ruling
    // is no score: the page asks for it, and the cell's earlier ruling is gone.
    void anUnreadableCellIsAMissingScore() {
        openFourTables();
        write(3, 1, QStringLiteral("NP"));
        m->page->RawExit();
        write(3, 1, QStringLiteral("slow play"));
        m->page->RawExit();
        QCOMPARE(m->prompts.messages(),
                 QStringList{QStringLiteral("1 score missing: table 3 board 1")});
        const RoundRec& round = m->model->RoundList[1];
        QCOMPARE(round.RawScore[3][1], MissingScore);
        QVERIFY(RulingAt(round.Rulings, 3, 1) == nullptr);
    }

    // A loaded event's ruled cells show their rulings, and reading the page back changes
    // nothing: saved again, the file is the same to the byte.
    void aLoadedRuledEventShowsItsRulingsAndSavesTheSame() {
        openFourTables();
        write(1, 1, QStringLiteral("np"));
        write(2, 1, QStringLiteral("A+/a-"));
        write(3, 1, QStringLiteral("+3/-1"));
        write(4, 2, QStringLiteral("420/-100"));
        m->page->RawExit();
        QVERIFY(m->prompts.messages().isEmpty());
        const std::string saved = eventText(*m->model);

        auto loaded = std::make_unique<EventModel>();
        readEvent(saved, *loaded);
        loaded->CurrentRound = 1;
        open(std::move(loaded));
        QCOMPARE(cell(1, 1), QStringLiteral("np"));
        QCOMPARE(cell(2, 1), QStringLiteral("A+/a-"));
        QCOMPARE(cell(3, 1), QStringLiteral("+3/-1"));
        QCOMPARE(cell(4, 1), QStringLiteral("630"));
        QCOMPARE(cell(4, 2), QStringLiteral("420/-100"));
        // A score typed again as it stands makes the page read every cell back.
        typeInto(1, 2, QStringLiteral("110"));
        m->page->RawExit();
        QVERIFY(m->prompts.messages().isEmpty());
        QCOMPARE(eventText(*m->model), saved);
    }
};

QTEST_MAIN(ScoreCellRulingsTest)
#include "score_cell_rulings_test.moc"
