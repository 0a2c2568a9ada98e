/*
 * Shows the event's settings for editing and carries what was typed back into the model. EventExit
 * checks the four numbers and calls applySetup only when all of them pass; applySetup then either
 * resets the whole event or initialises just the part by which it has grown. EventReadBack takes
 * over the name and date alone. EventReady tells whether there is a started event with a current
 * round inside its range, and tells the user when there is not.
 */
#include "ui/EventPage.h"

#include "engine/Model.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/PageWidgets.h"
#include "ui/Prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

namespace quorvane::ui {

namespace {

std::optional<int> numberIn(const QLineEdit* edit) {
    return numberFrom(edit->text());
}

// A missing value counts as out of range, so a true result also means the optional may be
// dereferenced.
bool inRange(std::optional<int> value, int low, int high) {
    return value && *value >= low && *value <= high;
}

QLineEdit* makeLabelledEdit(QWidget* page, const QString& labelName, const QString& caption,
                            int top, const QString& editName, const QString& text,
                            const QRect& editPlace) {
    const QLabel* label = makeLabel(page, labelName, caption, QRect(16, top, 0, 20), sansFont(16));
    return makeEdit(page, editName, text, editPlace, sansFont(13), label);
}

QPlainTextEdit* makeDisclaimer(QWidget* page) {
    auto* disclaimer = new QPlainTextEdit(page);
    disclaimer->setObjectName(QStringLiteral("Disclaimer"));
    disclaimer->setGeometry(232, 328, 297, 121);
    disclaimer->setFont(sansFont(16, Italic));
    disclaimer->setReadOnly(true);
    disclaimer->setPlainText(QStringLiteral("Important Disclaimer:\n"
                                            "Use this program at your own risk.  I \n"
                                            "believe it to be correct, but do not \n"
                                            "warrant it to be so or accept any liability \n"
                                            "for damage arising from its use. "));
    // The palette is copied, changed and set again, because the widget only hands out a constant
    // reference to its own.
    QPalette lime = disclaimer->palette();
    lime.setColor(QPalette::Base, QColor(0, 255, 0));
    disclaimer->setPalette(lime);
    return disclaimer;
}

} // namespace

EventPage::EventPage(EventModel& model, Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_model(model), m_prompts(prompts) {
    setObjectName(QStringLiteral("Event"));
    makeLabel(this, QStringLiteral("Version"), QStringLiteral("Beta Version"),
              QRect(16, 0, 151, 29), sansFont(24, Italic));
    makeLabel(this, QStringLiteral("EventPageTitle"),
              QStringLiteral("Description of Quorvane Event:"), QRect(16, 32, 361, 29),
              sansFont(24, Bold | Underline));

    // Created in the page's tab order.
    m_eventName =
        makeLabelledEdit(this, QStringLiteral("EventNameLabel"), QStringLiteral("Name of Event:"),
                         88, QStringLiteral("EventName"), QStringLiteral("Merriton Swiss Pairs"),
                         QRect(136, 88, 377, 24));
    // storeIfChanged relies on this limit to tell a name cut short for display from one the user
    // has edited.
    m_eventName->setMaxLength(100);
    m_eventDate = makeLabelledEdit(
        this, QStringLiteral("EventDateLabel"), QStringLiteral("Date of Event:"), 128,
        QStringLiteral("EventDate"), QStringLiteral("17 August, 2002"), QRect(136, 128, 377, 24));
    m_numberOfPairs = makeLabelledEdit(
        this, QStringLiteral("NPairsLabel"), QStringLiteral("Number of Pairs:"), 168,
        QStringLiteral("NumberOfPairs"), QStringLiteral("24"), QRect(240, 168, 50, 24));
    makeLabel(this, QStringLiteral("MustBeEven"),
              QStringLiteral("(there must be an even number of pairs)"), QRect(296, 176, 281, 16),
              sansFont(13, Bold | Italic));
    m_nRoundsString = makeLabelledEdit(
        this, QStringLiteral("NRoundsToPlayLabel"), QStringLiteral("Number of Rounds:"), 200,
        QStringLiteral("NRoundsString"), QStringLiteral("8"), QRect(240, 200, 50, 24));
    m_numberOfBoards = makeLabelledEdit(
        this, QStringLiteral("NBdsPerRoundLabel"), QStringLiteral("Number of Boards per Round:"),
        232, QStringLiteral("NumberOfBoards"), QStringLiteral("8"), QRect(240, 232, 50, 24));
    m_highNumberEdit = makeLabelledEdit(
        this, QStringLiteral("MaxBoardNoLabel"), QStringLiteral("Have set of boards 1 through:"),
        264, QStringLiteral("HighNumberEdit"), QStringLiteral("32"), QRect(240, 264, 49, 24));

    m_debugBox = new QCheckBox(QStringLiteral("Debugging on (Do Not Check!)"), this);
    m_debugBox->setObjectName(QStringLiteral("DebugBox"));
    m_debugBox->setGeometry(16, 312, 177, 17);
    m_debugBox->setFont(sansFont(11));
    m_debugBox->setChecked(true);
    m_debugBox->hide();

    makeDisclaimer(this);
}

void EventPage::EventEnter() {
    m_eventName->setText(text(m_model.EventNameStr));
    m_eventDate->setText(text(m_model.EventDateStr));
    m_numberOfPairs->setText(QString::number(m_model.NPairs));
    m_numberOfBoards->setText(QString::number(m_model.NBdsPerRound));
    m_nRoundsString->setText(QString::number(m_model.NRoundsToPlay));
    m_debugBox->setChecked(m_model.Debugging);
}

void EventPage::EventExit() {
    // Done ahead of the checks, so the round goes back to 1 even when a number is refused and the
    // other settings stay as they were.
    m_model.CurrentRound = 1;

    // Later tests compare with the numbers typed before them where those converted, even
    // when they failed their own range, and otherwise with the settings in force.
    const std::optional<int> pairs = numberIn(m_numberOfPairs);
    // A failed check does not end the method: the others still run, so one visit can bring up
    // several messages.
    const bool pairsOK = inRange(pairs, 2, MaxPairs);
    if (!pairsOK) {
        m_prompts.showMessage(QStringLiteral("Please re-enter the number of pairs."));
    }

    // The model stores rounds 1..MaxRounds only, which more than 101 pairs could overrun.
    const std::optional<int> rounds = numberIn(m_nRoundsString);
    // The limit is one less than the number of pairs: 24 pairs allow at most 23 rounds. If 1 was
    // typed for the pairs, the limit is 0 and no number of rounds passes either.
    const bool roundsOK =
        inRange(rounds, 1, std::min(pairs.value_or(m_model.NPairs) - 1, MaxRounds));
    if (!roundsOK) {
        m_prompts.showMessage(QStringLiteral("Please re-enter the number of rounds."));
    }

    const std::optional<int> boards = numberIn(m_numberOfBoards);
    const bool boardsOK = inRange(boards, 1, MaxBoardsPerRound);
    if (!boardsOK) {
        m_prompts.showMessage(QStringLiteral("Please re-enter the number of boards per round."));
    }

    const std::optional<int> setSize = numberIn(m_highNumberEdit);
    const int boardsCompared = boards.value_or(m_model.NBdsPerRound);
    // A size that does not convert is refused whatever the comparison below finds; the model's own
    // size then stands in, only to decide whether the message is shown.
    bool setSizeOK = setSize.has_value();
    // Needs no lower limit of its own: when the boards have passed they are at least 1, and the
    // set must be no smaller. With 8 boards per round, a set of 6 is refused and one of 8 passes.
    if (setSize.value_or(m_model.MaxBoardNo) < boardsCompared) {
        m_prompts.showMessage(
            QStringLiteral("You need to have a larger set of boards if you are going to play ") +
            QString::number(boardsCompared) + QStringLiteral(" boards per round!"));
        setSizeOK = false;
    }

    // Each flag is true only when its optional holds a value, which makes the four dereferences
    // valid.
    if (pairsOK && roundsOK && boardsOK && setSizeOK) {
        applySetup(*pairs, *rounds, *boards, *setSize);
    }
}

void EventPage::applySetup(int pairs, int rounds, int boards, int setSize) {
    // Copied before the model is overwritten, since initialiseGrowth needs the old limits to tell
    // kept entries from new ones.
    const Extent before{m_model.NPairs, m_model.NRoundsToPlay, m_model.NTables,
                        m_model.NBdsPerRound};
    m_model.NPairs = pairs;
    m_model.NRoundsToPlay = rounds;
    m_model.NBdsPerRound = boards;
    m_model.MaxBoardNo = setSize;
    m_model.OddPairs = pairs % 2 == 1;
    // An odd pair out still gets a table: 24 pairs make 12 tables, 25 make 13.
    m_model.NTables = pairs / 2 + (m_model.OddPairs ? 1 : 0);
    if (m_model.OddPairs) {
        m_prompts.showMessage(QStringLiteral("WARNING! This program will not work correctly with "
                                             "an odd number of pairs.  Continue at your own "
                                             "risk!"));
    }
    m_model.EventNameStr = m_eventName->text().toStdString();
    m_model.EventDateStr = m_eventDate->text().toStdString();
    // The question comes up only for an event already started; a first setup always resets. This
    // must read EventStarted before it is set below.
    if (!m_model.EventStarted ||
        m_prompts.askYesNo(QStringLiteral("Do you want to restart the event, discarding all "
                                          "information previously typed in?"))) {
        restartEvent();
    } else {
        initialiseGrowth(before);
    }
    m_model.EventStarted = true;
    // The box is never shown, so a setup always turns debug mode off; only a loaded event file
    // can turn it on.
    m_model.Debugging = !m_debugBox->isHidden() && m_debugBox->isChecked();
}

// Runs after the new counts are stored, as they bound both loops. Entry 0 of each list is reset
// too, while entries beyond the counts keep their old contents until initialiseGrowth or a later
// restart reaches them.
void EventPage::restartEvent() {
    for (int r = 0; r <= m_model.NRoundsToPlay; ++r) {
        InitRound(m_model, m_model.RoundList[r], r);
    }
    for (int p = 0; p <= m_model.NPairs; ++p) {
        InitPair(m_model.PairList[p], p);
    }
}

// A setup that keeps the event may make it larger. What lies beyond the event as it was holds
// nothing the director typed for it, only zeros or the remains of an earlier, larger event, so
// it starts as a fresh event would: new pairs and rounds reset, new score cells missing.
void EventPage::initialiseGrowth(const Extent& before) {
    // Going from 24 pairs to 28 resets pairs 25 to 28; with the same number or fewer the loop does
    // not run.
    for (int p = before.pairs + 1; p <= m_model.NPairs; ++p) {
        InitPair(m_model.PairList[p], p);
    }
    // The smaller of the two counts, so that the score loop below stays within rounds that both
    // the old and the new event have. From 8 rounds to 10, rounds 9 and 10 are reset whole and 1
    // to 8 only gain cells; from 8 to 6, just rounds 1 to 6 are looked at.
    const int keptRounds = std::min(before.rounds, m_model.NRoundsToPlay);
    for (int r = keptRounds + 1; r <= m_model.NRoundsToPlay; ++r) {
        InitRound(m_model, m_model.RoundList[r], r);
    }
    for (int r = 1; r <= keptRounds; ++r) {
        for (int t = 1; t <= m_model.NTables; ++t) {
            for (int b = 1; b <= m_model.NBdsPerRound; ++b) {
                // Either limit passed makes a cell new. Growing from 12 tables of 8 boards to 14
                // of 10 marks every board of tables 13 and 14 and boards 9 and 10 of the rest,
                // while table 5, board 3 keeps its score.
                if (t > before.tables || b > before.boards) {
                    m_model.RoundList[r].RawScore[t][b] = MissingScore;
                }
            }
        }
    }
}

namespace {

// An edit shows at most its length of a longer loaded text; left as shown, the text is kept whole.
void storeIfChanged(const QLineEdit* edit, std::string& stored) {
    // For a stored name of 120 characters the edit shows the first 100. While those are unchanged
    // all 120 stay stored; once one is altered, the text in the edit replaces the whole name.
    if (edit->text() != text(stored).left(edit->maxLength())) {
        stored = edit->text().toStdString();
    }
}

} // namespace

void EventPage::EventReadBack() {
    // Before the first setup the edits may still show the page's sample texts, which must not
    // reach the model; applySetup stores the name and date itself.
    if (m_model.EventStarted) {
        storeIfChanged(m_eventName, m_model.EventNameStr);
        storeIfChanged(m_eventDate, m_model.EventDateStr);
    }
}

// Shows the message itself, so a caller has only to stop when this returns false. The current
// round is checked as well as the started flag, because it may lie outside the rounds to play.
bool EventReady(const EventModel& model, Prompts& prompts) {
    if (model.EventStarted && model.CurrentRound >= 1 &&
        model.CurrentRound <= model.NRoundsToPlay) {
        return true;
    }
    prompts.showMessage(QStringLiteral("Please start the event first."));
    return false;
}

} // namespace quorvane::ui
