/*
 * Puts two buttons on a page and carries out the ruling behind each. Both handlers take the same
 * path: the event must be ready, a prompt supplies the entry, its numbers are checked against the
 * event, the ruling goes into the pair's record in the model, and the page's callback runs last so
 * that it shows what was stored. Leaving at an earlier step changes nothing in the model and does
 * not call the callback.
 */
#include "ui/pages/PairRulingButtons.h"

#include "engine/Model.h"
#include "engine/PairRulings.h"
#include "engine/Scoring.h"
#include "ui/common/Controls.h"
#include "ui/common/Hints.h"
#include "ui/pages/EventPage.h"
#include "ui/pages/PageWidgets.h"
#include "ui/prompts/Prompts.h"

#include <QPushButton>
#include <QWidget>

namespace quorvane::ui {

namespace {

constexpr int ButtonGap = 8;

} // namespace

// The page becomes the QObject parent and so deletes this object with itself. The model and the
// prompts are held by reference and must outlive it; `changed` must hold a function, as it is
// called without a test.
PairRulingButtons::PairRulingButtons(QWidget& page, EventModel& model, Prompts& prompts,
                                     QRect first, Captions captions, std::function<void()> changed)
    : QObject(&page), m_model(model), m_prompts(prompts), m_changed(std::move(changed)) {
    const bool full = captions == Captions::Full;
    // The button names begin with the page's own, read once here, so the page must be named before
    // this runs.
    auto* adjust = makeButton(&page, page.objectName() + QStringLiteral("AdjustButton"),
                              full ? tr("VP Ad&justment...") : tr("Ad&just..."), first);
    // With a first button 41 high, the second starts 41 + 8 = 49 below its top.
    auto* withdraw = makeButton(&page, page.objectName() + QStringLiteral("WithdrawButton"),
                                full ? tr("Wit&hdraw Pair...") : tr("Wit&hdraw..."),
                                first.translated(0, first.height() + ButtonGap));
    setHint(*adjust, tr("Adds VPs to a pair's round or takes them away, with the reason: a "
                        "penalty for slow play, a late entry's missed round."));
    setHint(*withdraw, tr("Withdraws a pair after a round, or returns a withdrawn pair to the "
                          "field."));
    connect(adjust, &QPushButton::clicked, this, &PairRulingButtons::adjustVPs);
    connect(withdraw, &QPushButton::clicked, this, &PairRulingButtons::withdrawOrReturn);
}

void PairRulingButtons::adjustVPs() {
    if (!EventReady(m_model, m_prompts)) {
        return;
    }
    const auto entry = m_prompts.askAdjustment(m_model);
    // No entry means nothing to store, as when PagePrompts is quiet and answers without asking.
    if (!entry) {
        return;
    }
    const VP most = MostAdjustmentVPs;
    // PairList is indexed by the pair below, so the range has to be checked first. Exactly `most`
    // passes in either direction, and the round need not be scored yet.
    if (entry->pair < 1 || entry->pair > m_model.NPairs || entry->round < 1 ||
        entry->round > m_model.NRoundsToPlay || entry->vps > most || entry->vps < -most) {
        m_prompts.showMessage(tr("An adjustment is for a pair and a round of the event, and "
                                 "from -%1 to %1 VPs.")
                                  .arg(MostAdjustmentVPs));
        return;
    }
    SetAdjustment(m_model.PairList[entry->pair], entry->round, entry->vps,
                  entry->reason.toStdString());
    // Comes after the adjustment is stored, because the places are worked out from the model.
    PlaceScoredRounds(m_model, entry->round);
    m_changed();
}

void PairRulingButtons::withdrawOrReturn() {
    if (!EventReady(m_model, m_prompts)) {
        return;
    }
    const auto entry = m_prompts.askWithdrawal(m_model);
    if (!entry) {
        return;
    }
    // The round is checked before the choice is looked at, so a return to the field also needs one
    // from 1 to NRoundsToPlay, though ReturnToField is given the pair alone.
    if (entry->pair < 1 || entry->pair > m_model.NPairs || entry->afterRound < 1 ||
        entry->afterRound > m_model.NRoundsToPlay) {
        m_prompts.showMessage(tr("A withdrawal is for a pair and a round of the event."));
        return;
    }
    // A reference, so that the ruling changes the model's own record and not a copy.
    Pair& pair = m_model.PairList[entry->pair];
    if (entry->choice == WithdrawalEntry::Choice::ReturnToField) {
        ReturnToField(pair);
    } else {
        WithdrawPair(pair, entry->afterRound);
    }
    m_changed();
}

} // namespace quorvane::ui
