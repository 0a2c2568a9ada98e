/*
 * Turns the explanation stored with a round's draw into display strings, one per sentence the
 * engine words, in the order it gives them.
 */
#include "ui/pages/DrawReasons.h"

#include "engine/DrawExplanationWords.h"
#include "engine/Model.h"
#include "print/DrawWordsInLanguage.h"
#include "ui/pages/PageWidgets.h"

namespace quorvane::ui {

// r indexes RoundList with no check here, so the caller must pass a round the model stores.
QStringList drawReasonsOf(const EventModel& model, int r) {
    const auto& explanation = model.RoundList[r].Explanation;
    // The loop below dereferences the explanation, so a round without one has to leave here.
    if (!explanation) {
        return {QString::fromStdString(print::drawWordsInLanguage().byHand)};
    }
    QStringList reasons;
    for (const std::string& words :
         drawReasonsInWords(*explanation, model, print::drawWordsInLanguage())) {
        reasons.append(text(words));
    }
    return reasons;
}

} // namespace quorvane::ui
