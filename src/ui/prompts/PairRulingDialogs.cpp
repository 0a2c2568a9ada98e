/*
 * Builds the two forms in which the director enters a ruling on a pair: VPs added to or taken from
 * a round, and a withdrawal or its undoing. Each constructor takes the limits of its boxes from
 * the model; the caller runs the dialog and reads entry() once it is accepted. Neither form
 * changes the event itself. The withdrawal form keeps a reference to the model to follow the
 * chosen pair, so the model must outlive it.
 */
#include "ui/prompts/PairRulingDialogs.h"

#include "engine/Model.h"
#include "engine/PairRulings.h"
#include "ui/common/Hints.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

namespace quorvane::ui {

namespace {

// The longest reason kept: a few words such as "slow play" or "late arrival".
constexpr int LongestReason = 60;

// An event with no pairs gives a highest of 0, which is raised to the lowest so that the box holds
// 1 to 1. The range is set before the value because a new spin box runs from 0 to 99 and would cut
// a larger value down.
QSpinBox* makeNumberBox(QWidget* parent, const QString& name, int lowest, int highest, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(lowest, std::max(lowest, highest));
    box->setValue(value);
    return box;
}

QDialogButtonBox* makeButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// The round a form starts on: a CurrentRound of 0 gives 1, and 9 in an event of 7 rounds gives 7.
// The inner max keeps the upper limit from falling below 1, as std::clamp requires.
int currentRoundOf(const EventModel& model) {
    return std::clamp(model.CurrentRound, 1, std::max(model.NRoundsToPlay, 1));
}

} // namespace

AdjustmentDialog::AdjustmentDialog(const EventModel& model, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AdjustmentDialog"));
    setWindowTitle(tr("VP Adjustment"));
    auto* form = new QFormLayout(this);
    m_pair = makeNumberBox(this, QStringLiteral("AdjustedPair"), 1, model.NPairs, 1);
    m_round = makeNumberBox(this, QStringLiteral("AdjustedRound"), 1, model.NRoundsToPlay,
                            currentRoundOf(model));
    m_vps = new QDoubleSpinBox(this);
    m_vps->setObjectName(QStringLiteral("AdjustedVPs"));
    m_vps->setDecimals(2);
    m_vps->setRange(-MostAdjustmentVPs, MostAdjustmentVPs);
    m_reason = new QLineEdit(this);
    m_reason->setObjectName(QStringLiteral("AdjustmentReason"));
    m_reason->setMaxLength(LongestReason);
    form->addRow(tr("Pair:"), m_pair);
    form->addRow(tr("Round:"), m_round);
    form->addRow(tr("VPs:"), m_vps);
    form->addRow(tr("Reason:"), m_reason);
    auto* buttons = makeButtons(this);
    form->addRow(buttons);
    setHint(*buttons->button(QDialogButtonBox::Ok),
            tr("Adds the VPs to the pair's round, or takes them away; 0 removes the adjustment."));
    setHint(*buttons->button(QDialogButtonBox::Cancel), tr("Closes the dialog, changing nothing."));
}

AdjustmentEntry AdjustmentDialog::entry() const {
    // The box gives a double, and 0.29 * 100 comes out just under 29; a plain cast would cut it to
    // 28, while rounding gives 29.
    const auto hundredths = static_cast<std::int64_t>(std::lround(m_vps->value() * 100));
    return {m_pair->value(), m_round->value(), VP::fromHundredths(hundredths),
            m_reason->text().trimmed()};
}

WithdrawalDialog::WithdrawalDialog(const EventModel& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setObjectName(QStringLiteral("WithdrawalDialog"));
    setWindowTitle(tr("Withdraw Pair"));
    auto* form = new QFormLayout(this);
    m_pair = makeNumberBox(this, QStringLiteral("WithdrawnPair"), 1, model.NPairs, 1);
    m_round = makeNumberBox(this, QStringLiteral("WithdrawnAfter"), 1, model.NRoundsToPlay,
                            currentRoundOf(model));
    form->addRow(tr("Pair:"), m_pair);
    form->addRow(tr("After round:"), m_round);
    auto* buttons = makeButtons(this);
    // A button with ActionRole makes the button box emit neither accepted nor rejected, so it
    // needs its own handler to close the dialog.
    m_returnToField = buttons->addButton(tr("&Return to the Field"), QDialogButtonBox::ActionRole);
    m_returnToField->setObjectName(QStringLiteral("ReturnToField"));
    form->addRow(buttons);
    setHint(*buttons->button(QDialogButtonBox::Ok),
            tr("Withdraws the pair after the round: it keeps its results and is seated in no "
               "later draw."));
    setHint(*buttons->button(QDialogButtonBox::Cancel), tr("Closes the dialog, changing nothing."));
    setHint(*m_returnToField, tr("Seats the withdrawn pair in the draws again."));
    connect(m_returnToField, &QPushButton::clicked, this, [this] {
        // Set before accept(), as the caller reads the choice through entry() afterwards. OK
        // leaves it at Withdraw.
        m_choice = WithdrawalEntry::Choice::ReturnToField;
        accept();
    });
    connect(m_pair, &QSpinBox::valueChanged, this, &WithdrawalDialog::showPairState);
    // The signal comes when the value changes, so the pair shown at the start needs a direct call.
    showPairState();
}

// Only a withdrawn pair can return; its round is shown as it was withdrawn after.
void WithdrawalDialog::showPairState() {
    // The clamp keeps the index within 0 to MaxPairs; in an event without pairs the box still
    // holds 1.
    const Pair& pair = m_model.PairList[std::clamp(m_pair->value(), 0, MaxPairs)];
    m_returnToField->setEnabled(IsWithdrawn(pair));
    if (IsWithdrawn(pair)) {
        m_round->setValue(pair.WithdrawnAfter);
    }
}

// The round box's value is passed on for a return to the field too, so a caller has to look at the
// choice first.
WithdrawalEntry WithdrawalDialog::entry() const {
    return {m_choice, m_pair->value(), m_round->value()};
}

} // namespace quorvane::ui
