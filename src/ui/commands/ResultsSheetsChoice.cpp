/*
 * Names the results sheets for messages and settles what they hold before they are written. The
 * shown page is read back, an event with no scored round ends in a message, and otherwise one
 * question decides on the travellers.
 */
#include "ui/commands/ResultsSheetsChoice.h"

#include "publish/ResultsView.h"
#include "ui/commands/ExportFiles.h"
#include "ui/commands/PageHost.h"
#include "ui/prompts/Prompts.h"

#include <QCoreApplication>

namespace quorvane::ui {

QString resultsSheetsName() {
    return QCoreApplication::translate("quorvane::ui::ResultsSheetsChoice", "the results sheets");
}

std::optional<publish::ResultsContents> chooseResultsContents(const EventModel& model,
                                                              PageHost& pages, Prompts& prompts) {
    pages.readBackShownPage();
    // Tested after the read-back, so that scores on the shown page can count.
    if (publish::lastScoredRound(model) == 0) {
        prompts.showMessage(nothingScoredMessage());
        return std::nullopt;
    }
    const bool travellers = prompts.askYesNo(QCoreApplication::translate(
        "quorvane::ui::ResultsSheetsChoice",
        "Add the travellers to the results sheets: every table's score on each board of each "
        "round, with the datum and the IMPs?"));
    return publish::ResultsContents{travellers};
}

} // namespace quorvane::ui
