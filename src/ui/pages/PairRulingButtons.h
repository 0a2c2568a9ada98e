#pragma once

#include <QObject>
#include <QRect>
#include <functional>

class QWidget;

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class Prompts;

// The director's rulings on a pair, as the IMP Results and Standings pages offer them: the
// buttons "VP Adjustment..." and "Withdraw Pair...", one above the other from `first`, or, in
// the narrow room beside the IMP grid, "Adjust..." and "Withdraw...". What a
// dialog was left with is checked, stored, and the places worked out again; then `changed`
// shows the page afresh.
class PairRulingButtons : public QObject {
    Q_OBJECT

public:
    enum class Captions { Full, Short };
    PairRulingButtons(QWidget& page, EventModel& model, Prompts& prompts, QRect first,
                      Captions captions, std::function<void()> changed);

    void adjustVPs();
    void withdrawOrReturn();

private:
    EventModel& m_model;
    Prompts& m_prompts;
    std::function<void()> m_changed;
};

} // namespace quorvane::ui
