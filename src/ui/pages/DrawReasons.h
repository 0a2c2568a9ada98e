#pragma once

// The reasons the draw of a round holds its tables, in the director's language, for the Draw
// page's explanation and its printout with reasons.

#include <QStringList>

namespace quorvane {
struct EventModel;
} // namespace quorvane

namespace quorvane::ui {

// Element 0 says what round r's draw was made by ("Drawn by hand." for a round whose draw the
// search did not make) and element t the words of table t; a round drawn by hand has no more.
QStringList drawReasonsOf(const EventModel& model, int r);

} // namespace quorvane::ui
