#pragma once

// What File, "Print Results..." and Export, "Results (PDF)..." share: the name the messages
// give the results sheets, and the director's choice of what they hold.

#include "publish/ResultsDocument.h"

#include <QString>
#include <optional>

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class PageHost;
class Prompts;

// "the results sheets", as "Sent %1 to the printer %2." names them.
QString resultsSheetsName();

// The sheets show the event as Save would write it, so the page shown is read back first.
// Before any round is scored there are no results, which is said, and nothing is chosen;
// otherwise the director is asked whether a traveller of every board of every round goes in
// too. No is the answer a slip of the Enter key gives: a large event's travellers run to
// hundreds of sheets.
std::optional<publish::ResultsContents> chooseResultsContents(const EventModel& model,
                                                              PageHost& pages, Prompts& prompts);

} // namespace quorvane::ui
