#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

// The draw basis dialog: a random draw, or the standings after one of the rounds scored so far.
// Item i of its radio group stands for draw basis i. OK accepts the selection; Cancel, Escape
// and the close box reject it.
class TRoundSelect : public QDialog {
    Q_OBJECT

public:
    explicit TRoundSelect(QWidget* parent = nullptr);

    // The event whose scored rounds are offered the next time the dialog is shown.
    void setEvent(const EventModel& model);
    // Rebuilds the items for the unbroken run of scored rounds from round 1, selects the last
    // of them, and sizes the group and the dialog to the items.
    void FormShow();
    void RndSelOKClick();

    int itemIndex() const;
    QStringList items() const;
    int columns() const { return m_columns; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int scoredRunLength() const;
    void setItems(int standingsItems);
    void sizeToItems(int standingsItems);
    void placeItems();

    const EventModel* m_model = nullptr;
    QGroupBox* m_group;
    QButtonGroup* m_choice;
    QPushButton* m_ok;
    std::vector<QRadioButton*> m_items;
    int m_columns = 1;
};

} // namespace quorvane::ui
