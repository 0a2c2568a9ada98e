#pragma once

#include "ui/prompts/Prompts.h"

namespace quorvane::bench {

// Shows nothing and declines every question, dialog and offer, so the window's routines run
// unattended in a benchmark; unlike the tests' prompts it records nothing, which would grow
// with every repetition and weigh on the times and the memory measured.
class SilentPrompts final : public ui::Prompts {
public:
    void showMessage(const QString&) override {}
    void announce(const QString&) override {}
    bool askYesNo(const QString&) override { return false; }
    ui::SaveChoice askSaveChanges(const QString&) override { return ui::SaveChoice::Cancel; }
    ui::RecoveryChoice askRecovery(const QString&) override { return ui::RecoveryChoice::NotNow; }
    std::optional<QString> chooseFile(const ui::FileRequest&) override { return std::nullopt; }
    void reportError(const QString&) override {}
    std::optional<int> chooseDrawBasis(const EventModel&) override { return std::nullopt; }
    std::optional<ui::AdjustmentEntry> askAdjustment(const EventModel&) override {
        return std::nullopt;
    }
    std::optional<ui::WithdrawalEntry> askWithdrawal(const EventModel&) override {
        return std::nullopt;
    }
};

} // namespace quorvane::bench
