/*
 * Puts the engine's rulings, VP adjustments and withdrawals into short translated texts. Each
 * function builds its text from its arguments alone and keeps no state, so they can be called in
 * any order.
 */
#include "ui/pages/RulingTexts.h"

#include "engine/PairRulings.h"
#include "ui/pages/PageWidgets.h"

#include <QCoreApplication>

namespace quorvane::ui {

namespace {

// The texts' translation context, declared so that the translation tools find them.
struct RulingTexts {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ui::RulingTexts)
};

} // namespace

QString rulingTip(const BoardRuling& ruling) {
    const QString typed = text(ruling.Typed);
    const Ruling& decision = ruling.Decision;
    switch (decision.Kind) {
    case RulingKind::NotPlayed:
        return RulingTexts::tr("Ruling %1: not played at this table, no IMPs to either side")
            .arg(typed);
    case RulingKind::Artificial:
        return RulingTexts::tr("Ruling %1: %2 IMPs to North-South, %3 IMPs to East-West")
            .arg(typed, number(decision.NS), number(decision.EW));
    case RulingKind::SplitScore:
        // NS and EW are scores here, one for each side, where the case above reads the same two
        // fields as IMPs.
        return RulingTexts::tr(
                   "Ruling %1: North-South scored as %2, East-West as if the score were %3")
            .arg(typed, number(decision.NS), number(decision.EW));
    }
    return typed;
}

QString rulingMark() {
    return QStringLiteral("*");
}

QString adjustmentTip(const VPAdjustment& adjustment, VPScale scale) {
    const QString vps = number(adjustment.Amount, scale);
    // One arg call fills both places in a single pass, so a reason that itself contains "%1" is
    // shown as typed.
    return adjustment.Reason.empty()
               ? RulingTexts::tr("Adjusted by %1 VPs").arg(vps)
               : RulingTexts::tr("Adjusted by %1 VPs: %2").arg(vps, text(adjustment.Reason));
}

QString standingName(const Pair& pair, int r) {
    const QString name = text(pair.Name);
    // With r = 3 the test is whether the pair plays in round 4.
    return PlaysIn(pair, r + 1) ? name : RulingTexts::tr("%1 (withdrawn)").arg(name);
}

} // namespace quorvane::ui
