#pragma once

#include "engine/Model.h"

#include <QString>

namespace quorvane::ui {

// How the pages name the director's rulings to the director.

// A ruled board, as the tooltip of its IMPs says it: the ruling as typed and what it gave.
QString rulingTip(const BoardRuling& ruling);

// The mark after a ruled board's IMPs.
QString rulingMark();
// The key to the mark and the codes of the rulings, in one line for a printout.
QString rulingKey();

// An adjustment's VPs and reason, for the tooltip of its cell.
QString adjustmentTip(const VPAdjustment& adjustment, VPScale scale);

// The pair's name, marked when it plays no round after r.
QString standingName(const Pair& pair, int r);

} // namespace quorvane::ui
