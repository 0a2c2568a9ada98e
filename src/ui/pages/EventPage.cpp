#include "ui/pages/EventPage.h"

#include "engine/Model.h"
#include "engine/Scoring.h"
#include "ui/common/Controls.h"
#include "ui/common/Fonts.h"
#include "ui/pages/PageWidgets.h"
#include "ui/prompts/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <optional>

namespace quorvane::ui {

namespace {

std::optional<int> numberIn(const QLineEdit* edit) {
    return numberFrom(edit->text());
}

bool inRange(std::optional<int> value, int low, int high) {
    return value && *value >= low && *value <= high;
}

// The most rounds that p pairs may play: p - 1, and no more than the model stores. Any int,
// however typed, gives a bound in -1..MaxRounds without overflowing.
int mostRoundsFor(int pairs) {
    return std::clamp(pairs, 0, MaxRounds + 1) - 1;
}

// An edit shows a stored text cut to its length limit. While the director leaves it as shown,
// the stored text is kept whole; once edited, the edit's text is taken.
std::string keptOrTyped(const QLineEdit* edit, const std::string& stored) {
    const QString typed = edit->text();
    return typed == text(stored).left(edit->maxLength()) ? stored : typed.toStdString();
}

int tablesFor(int pairs) {
    return pairs / 2 + pairs % 2;
}

int lastRoundWhere(const EventModel& model, bool RoundRec::*done) {
    for (int r = model.RoundsSetUp; r >= 1; --r) {
        if (model.RoundList[r].*done) {
            return r;
        }
    }
    return 0;
}

bool anyPairNamed(const EventModel& model) {
    for (int p = 1; p <= model.PairsSetUp; ++p) {
        if (model.PairList[p].Name != "Pair " + std::to_string(p)) {
            return true;
        }
    }
    return false;
}

QString roundsUpTo(int last) {
    return last == 1 ? EventPage::tr("round 1") : EventPage::tr("rounds 1 to %1").arg(last);
}

// What restarting the event would throw away, in words; empty when it holds nothing yet but
// its settings.
QString restartLoss(const EventModel& model) {
    const QString pairs = QString::number(model.NPairs);
    if (const int scored = lastRoundWhere(model, &RoundRec::ScoresDone); scored > 0) {
        return EventPage::tr("the scores of %1 of %2 pairs").arg(roundsUpTo(scored), pairs);
    }
    if (const int drawn = lastRoundWhere(model, &RoundRec::DrawDone); drawn > 0) {
        return EventPage::tr("the draws of %1 of %2 pairs").arg(roundsUpTo(drawn), pairs);
    }
    return anyPairNamed(model) ? EventPage::tr("the names of %1 pairs").arg(pairs) : QString();
}

QLineEdit* makeLabelledEdit(QWidget* page, const QString& labelName, const QString& caption,
                            int top, const QString& editName, const QString& text,
                            const QRect& editPlace) {
    const QLabel* label = makeLabel(page, labelName, caption, QRect(16, top, 0, 20), sansFont(16));
    return makeEdit(page, editName, text, editPlace, sansFont(13), label);
}

// The scales in the order offered, each with its model value; the first is a new event's.
QComboBox* makeScaleChoice(QWidget* page) {
    auto* label = makeLabel(page, QStringLiteral("VPScaleLabel"), EventPage::tr("VP Scale:"),
                            QRect(16, 296, 0, 20), sansFont(16));
    auto* choice = new QComboBox(page);
    choice->setObjectName(QStringLiteral("VPScale"));
    choice->setGeometry(240, 294, 273, 26);
    choice->setFont(sansFont(13));
    choice->addItem(EventPage::tr("25-VP (by boards per round)"),
                    QVariant::fromValue(static_cast<int>(VPScale::TwentyFive)));
    choice->addItem(EventPage::tr("WBF 20-VP continuous"),
                    QVariant::fromValue(static_cast<int>(VPScale::WBF20Continuous)));
    choice->addItem(EventPage::tr("WBF 20-VP discrete"),
                    QVariant::fromValue(static_cast<int>(VPScale::WBF20Discrete)));
    choice->setAccessibleName(label->text());
    return choice;
}

QPlainTextEdit* makeDisclaimer(QWidget* page) {
    auto* disclaimer = new QPlainTextEdit(page);
    disclaimer->setObjectName(QStringLiteral("Disclaimer"));
    disclaimer->setGeometry(232, 328, 297, 121);
    disclaimer->setFont(sansFont(16, Italic));
    disclaimer->setReadOnly(true);
    disclaimer->setPlainText(EventPage::tr("Important Disclaimer:\n"
                                           "Use this program at your own risk.  I \n"
                                           "believe it to be correct, but do not \n"
                                           "warrant it to be so or accept any liability \n"
                                           "for damage arising from its use. "));
    // The green is the layout's own; a dark theme's light text would not read on it, so the
    // text is black whatever the theme.
    QPalette lime = disclaimer->palette();
    lime.setColor(QPalette::Base, QColor(0, 255, 0));
    lime.setColor(QPalette::Text, Qt::black);
    disclaimer->setPalette(lime);
    return disclaimer;
}

} // namespace

EventPage::EventPage(EventModel& model, Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_model(model), m_prompts(prompts) {
    setObjectName(QStringLiteral("Event"));
    makeLabel(this, QStringLiteral("Version"), tr("Beta Version"), QRect(16, 0, 151, 29),
              sansFont(24, Italic));
    makeLabel(this, QStringLiteral("EventPageTitle"), tr("Description of Quorvane Event:"),
              QRect(16, 32, 361, 29), sansFont(24, Bold | Underline));

    // Created in the page's tab order.
    m_eventName = makeLabelledEdit(this, QStringLiteral("EventNameLabel"), tr("Name of Event:"), 88,
                                   QStringLiteral("EventName"), tr("Merriton Swiss Pairs"),
                                   QRect(136, 88, 377, 24));
    m_eventName->setMaxLength(100);
    m_eventDate = makeLabelledEdit(this, QStringLiteral("EventDateLabel"), tr("Date of Event:"),
                                   128, QStringLiteral("EventDate"), tr("17 August, 2002"),
                                   QRect(136, 128, 377, 24));
    m_numberOfPairs = makeLabelledEdit(this, QStringLiteral("NPairsLabel"), tr("Number of Pairs:"),
                                       168, QStringLiteral("NumberOfPairs"), QStringLiteral("24"),
                                       QRect(240, 168, 50, 24));
    makeLabel(this, QStringLiteral("MustBeEven"), tr("(there must be an even number of pairs)"),
              QRect(296, 176, 281, 16), sansFont(13, Bold | Italic));
    m_nRoundsString = makeLabelledEdit(
        this, QStringLiteral("NRoundsToPlayLabel"), tr("Number of Rounds:"), 200,
        QStringLiteral("NRoundsString"), QStringLiteral("8"), QRect(240, 200, 50, 24));
    m_numberOfBoards = makeLabelledEdit(
        this, QStringLiteral("NBdsPerRoundLabel"), tr("Number of Boards per Round:"), 232,
        QStringLiteral("NumberOfBoards"), QStringLiteral("8"), QRect(240, 232, 50, 24));
    m_highNumberEdit = makeLabelledEdit(
        this, QStringLiteral("MaxBoardNoLabel"), tr("Have set of boards 1 through:"), 264,
        QStringLiteral("HighNumberEdit"), QStringLiteral("32"), QRect(240, 264, 49, 24));

    m_vpScale = makeScaleChoice(this);

    m_debugBox = new QCheckBox(tr("Debugging on (Do Not Check!)"), this);
    m_debugBox->setObjectName(QStringLiteral("DebugBox"));
    m_debugBox->setGeometry(16, 312, 177, 17);
    m_debugBox->setFont(sansFont(11));
    m_debugBox->setChecked(true);
    m_debugBox->hide();

    makeDisclaimer(this);
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        m_newEventSetup.emplace_back(field, field->text());
    }
    m_shownTexts = fieldTexts();
}

// The VP scale first, the set size last.
QStringList EventPage::fieldTexts() const {
    return {QString::number(m_vpScale->currentIndex()),
            m_eventName->text(),
            m_eventDate->text(),
            m_numberOfPairs->text(),
            m_nRoundsString->text(),
            m_numberOfBoards->text(),
            m_highNumberEdit->text()};
}

void EventPage::EventEnter() {
    m_eventName->setText(text(m_model.EventNameStr));
    m_eventDate->setText(text(m_model.EventDateStr));
    m_numberOfPairs->setText(QString::number(m_model.NPairs));
    m_numberOfBoards->setText(QString::number(m_model.NBdsPerRound));
    m_nRoundsString->setText(QString::number(m_model.NRoundsToPlay));
    m_debugBox->setChecked(m_model.Debugging);
    m_vpScale->setCurrentIndex(m_vpScale->findData(static_cast<int>(m_model.Scale)));
    m_shownTexts = fieldTexts();
}

void EventPage::EventExit() {
    if (m_model.EventStarted && fieldTexts() == m_shownTexts) {
        return;
    }
    // Before the first setup there is no event to keep: the pages show round 1 of nothing.
    if (!m_model.EventStarted) {
        m_model.CurrentRound = 1;
    }

    // Later tests compare with the numbers typed before them where those converted, even
    // when they failed their own range, and otherwise with the settings in force.
    const std::optional<int> pairs = numberIn(m_numberOfPairs);
    const bool pairsOK = inRange(pairs, 2, MaxPairs);
    if (!pairsOK) {
        m_prompts.showMessage(tr("Please re-enter the number of pairs."));
    }

    // The model stores rounds 1..MaxRounds only, which more than 101 pairs could overrun.
    const std::optional<int> rounds = numberIn(m_nRoundsString);
    const bool roundsOK = inRange(rounds, 1, mostRoundsFor(pairs.value_or(m_model.NPairs)));
    if (!roundsOK) {
        m_prompts.showMessage(tr("Please re-enter the number of rounds."));
    }

    const std::optional<int> boards = numberIn(m_numberOfBoards);
    const bool boardsOK = inRange(boards, 1, MaxBoardsPerRound);
    if (!boardsOK) {
        m_prompts.showMessage(tr("Please re-enter the number of boards per round."));
    }

    const std::optional<int> setSize = numberIn(m_highNumberEdit);
    const int boardsCompared = boards.value_or(m_model.NBdsPerRound);
    bool setSizeOK = setSize.has_value();
    if (setSize.value_or(m_model.MaxBoardNo) < boardsCompared) {
        m_prompts.showMessage(
            tr("You need to have a larger set of boards if you are going to play %1 boards per "
               "round!")
                .arg(boardsCompared));
        setSizeOK = false;
    }

    if (pairsOK && roundsOK && boardsOK && setSizeOK) {
        applySetup(*pairs, *rounds, *boards, *setSize);
    }
}

void EventPage::applySetup(int pairs, int rounds, int boards, int setSize) {
    const QString loss = restartLoss(m_model);
    const bool resized = sizeChanged(pairs, rounds, boards);
    m_model.NPairs = pairs;
    m_model.NRoundsToPlay = rounds;
    m_model.NBdsPerRound = boards;
    m_model.MaxBoardNo = setSize;
    m_model.OddPairs = pairs % 2 == 1;
    m_model.NTables = tablesFor(pairs);
    if (m_model.OddPairs) {
        m_prompts.showMessage(tr("WARNING! This program will not work correctly with an odd "
                                 "number of pairs.  Continue at your own risk!"));
    }
    m_model.EventNameStr = keptOrTyped(m_eventName, m_model.EventNameStr);
    m_model.EventDateStr = keptOrTyped(m_eventDate, m_model.EventDateStr);
    if (!m_model.EventStarted || (resized && restartWanted(loss))) {
        restartEvent();
        m_model.CurrentRound = 1;
    } else if (resized) {
        keepEvent();
        m_model.CurrentRound = std::clamp(m_model.CurrentRound, 1, m_model.NRoundsToPlay);
    }
    applyScale();
    m_model.EventStarted = true;
    m_shownTexts = fieldTexts();
    // The box is never shown, so only a loaded event file turns debug mode on, and a setup
    // leaves it as the file had it.
    if (!m_debugBox->isHidden()) {
        m_model.Debugging = m_debugBox->isChecked();
    }
}

// The file keeps no set size, so an event loaded keeps the one the page last showed: only its
// edit tells whether the director changed it.
bool EventPage::sizeChanged(int pairs, int rounds, int boards) const {
    return pairs != m_model.NPairs || rounds != m_model.NRoundsToPlay ||
           boards != m_model.NBdsPerRound || m_highNumberEdit->text() != m_shownTexts.constLast();
}

// A new size restarts an event that holds nothing a restart would lose, so its rounds take the
// new boards from the start; otherwise only the director's Yes restarts it.
bool EventPage::restartWanted(const QString& loss) {
    return loss.isEmpty() ||
           m_prompts.askYesNo(tr("Do you want to restart the event, discarding all information "
                                 "previously typed in (%1)?")
                                  .arg(loss));
}

void EventPage::restartEvent() {
    for (int r = 0; r <= m_model.NRoundsToPlay; ++r) {
        InitRound(m_model, m_model.RoundList[r], r);
    }
    for (int p = 0; p <= m_model.NPairs; ++p) {
        InitPair(m_model.PairList[p], p);
    }
    m_model.PairsSetUp = m_model.NPairs;
    m_model.RoundsSetUp = m_model.NRoundsToPlay;
    m_model.BoardsSetUp = m_model.NBdsPerRound;
    emit eventRestarted();
}

// A setup that keeps the event may make it larger or smaller. Pairs, rounds, tables and boards
// that the event has had since it was set up keep what they hold, also when it was smaller for
// a while; only what lies beyond them is new to the event, holding zeros or the remains of an
// earlier event, and starts as in a fresh event: pairs and rounds reset, score cells missing,
// no one seated at a new table of a drawn round. The standings of the scored rounds are then
// worked out again over the pairs now in the event, which puts a late entry, with no VPs, below
// every pair with VPs.
void EventPage::keepEvent() {
    EventModel& m = m_model;
    for (int p = m.PairsSetUp + 1; p <= m.NPairs; ++p) {
        InitPair(m.PairList[p], p);
    }
    for (int r = m.RoundsSetUp + 1; r <= m.NRoundsToPlay; ++r) {
        InitRound(m, m.RoundList[r], r);
    }
    const int tablesSetUp = tablesFor(m.PairsSetUp);
    for (int r = 1; r <= std::min(m.RoundsSetUp, m.NRoundsToPlay); ++r) {
        RoundRec& round = m.RoundList[r];
        for (int t = 1; t <= m.NTables; ++t) {
            if (t > tablesSetUp) {
                round.NSPair[t] = 0;
                round.EWPair[t] = 0;
            }
            for (int b = 1; b <= m.NBdsPerRound; ++b) {
                if (t > tablesSetUp || b > m.BoardsSetUp) {
                    round.RawScore[t][b] = MissingScore;
                }
            }
        }
    }
    m.PairsSetUp = std::max(m.PairsSetUp, m.NPairs);
    m.RoundsSetUp = std::max(m.RoundsSetUp, m.NRoundsToPlay);
    m.BoardsSetUp = std::max(m.BoardsSetUp, m.NBdsPerRound);
    PlaceScoredRounds(m, 1);
}

// A new scale rescores every scored round at once, in round order, so that no page, export or
// later draw meets VPs of two scales side by side; the director sees the new standings at once
// rather than round by round as each is entered again.
void EventPage::applyScale() {
    const auto chosen = static_cast<VPScale>(m_vpScale->currentData().toInt());
    if (chosen == m_model.Scale) {
        return;
    }
    m_model.Scale = chosen;
    for (int r = 1; r <= m_model.NRoundsToPlay; ++r) {
        RoundRec& round = m_model.RoundList[r];
        if (IsScored(round) && round.DrawDone) {
            ScoreRound(m_model, round);
            PostRoundResults(m_model, r);
        }
    }
}

void EventPage::EventReadBack() {
    if (m_model.EventStarted) {
        m_model.EventNameStr = keptOrTyped(m_eventName, m_model.EventNameStr);
        m_model.EventDateStr = keptOrTyped(m_eventDate, m_model.EventDateStr);
    }
}

void EventPage::showNewEventSetup() {
    for (const auto& [field, starting] : m_newEventSetup) {
        field->setText(starting);
    }
    m_vpScale->setCurrentIndex(0);
    m_shownTexts = fieldTexts();
    m_eventName->setFocus();
    m_eventName->selectAll();
}

bool EventReady(const EventModel& model, Prompts& prompts) {
    if (model.EventStarted && model.CurrentRound >= 1 &&
        model.CurrentRound <= model.NRoundsToPlay) {
        return true;
    }
    prompts.showMessage(EventPage::tr("Please start the event first."));
    return false;
}

} // namespace quorvane::ui
