#pragma once

#include "ui/pages/GridPage.h"

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

// The "Pair Names" page: the pairs by number, with their names to type.
class PairNamesPage : public GridPage {
    Q_OBJECT

public:
    explicit PairNamesPage(EventModel& model, QWidget* parent = nullptr);

    // Lists pairs 1..NPairs with their names, under the event's name and date.
    void PairNamesEnter();
    // Stores the names as the grid holds them, blanks and empty names included.
    void PairNamesExit();
    // A name typed is the pair's name at once.
    bool storeTypedCell(int c, int r) override;

private:
    EventModel& m_model;
};

} // namespace quorvane::ui
