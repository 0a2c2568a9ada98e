#include "ui/pages/DrawReasons.h"

#include "engine/DrawExplanationWords.h"
#include "engine/Model.h"
#include "ui/pages/PageWidgets.h"

#include <QCoreApplication>

namespace quorvane::ui {

namespace {

std::string translated(const char* source, const char* comment = nullptr) {
    return QCoreApplication::translate("quorvane::ui::DrawReasons", source, comment).toStdString();
}

} // namespace

// The places keep the English ordinals ("3rd"): the words around them are the translator's.
DrawWords translatedDrawWords() {
    DrawWords words;
    words.byStandings = translated("Drawn by the standings after round %1.", "the basis round");
    words.atRandom = translated("Drawn at random.");
    words.byHand = translated("Drawn by hand.");
    words.table = translated("Table %1: %2 play %3.", "table, first pair, opponent");
    words.sitsOut =
        translated("Table %1: %2 sit out, the last pair of an odd field in the draw order.");
    words.changedByHand = translated("Table %1: changed by hand.");
    words.pairStanding = translated("%1 (%2, %3)", "name, place, VPs");
    words.vps = translated("%1 VPs");
    words.oneVP = translated("1 VP");
    words.sharedPlace = translated("%1=", "the place a run of level pairs shares");
    words.placedPair = translated("%1 %2", "place, name of a pair passed over");
    words.met = translated("Not %1: met in round %2.");
    words.noCompleteDraw = translated("Not %1: that would leave no complete draw for the pairs "
                                      "below.");
    words.noCompleteDrawLeaving =
        translated("Not %1: that would leave no complete draw for the pairs below (%2 would "
                   "have no opponent).",
                   "the pairs left without an opponent");
    words.randomDraw = translated("Random draw.");
    words.stoodLevel = translated("%1 stood level; the draw put them in random order.");
    words.listComma = translated(", ");
    words.listAnd = translated(" and ");
    return words;
}

QStringList drawReasonsOf(const EventModel& model, int r) {
    const auto& explanation = model.RoundList[r].Explanation;
    if (!explanation) {
        return {QString::fromStdString(translatedDrawWords().byHand)};
    }
    QStringList reasons;
    for (const std::string& words :
         drawReasonsInWords(*explanation, model, translatedDrawWords())) {
        reasons.append(text(words));
    }
    return reasons;
}

} // namespace quorvane::ui
