#pragma once

#include "ui/prompts/Prompts.h"

#include <QDialog>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quorvane::ui {

// "VP Adjustment...": a pair, a round of the event, the VPs added or taken away (two decimals,
// within the most one adjustment may hold) and a short reason.
class AdjustmentDialog : public QDialog {
    Q_OBJECT

public:
    AdjustmentDialog(const EventModel& model, QWidget* parent);
    AdjustmentEntry entry() const;

private:
    QSpinBox* m_pair;
    QSpinBox* m_round;
    QDoubleSpinBox* m_vps;
    QLineEdit* m_reason;
};

// "Withdraw Pair...": a pair and the last round it plays; a pair already withdrawn may instead
// be returned to the field.
class WithdrawalDialog : public QDialog {
    Q_OBJECT

public:
    WithdrawalDialog(const EventModel& model, QWidget* parent);
    WithdrawalEntry entry() const;

private:
    void showPairState();

    const EventModel& m_model;
    QSpinBox* m_pair;
    QSpinBox* m_round;
    QPushButton* m_returnToField;
    WithdrawalEntry::Choice m_choice = WithdrawalEntry::Choice::Withdraw;
};

} // namespace quorvane::ui
