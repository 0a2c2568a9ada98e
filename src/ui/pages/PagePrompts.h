#pragma once

#include "ui/prompts/Prompts.h"

namespace quorvane::ui {

// The prompts the pages speak through: the window's own, except while the window reads a page
// back to save it. Then the page's checks say nothing and its questions are answered No, since
// its exit routine reports the same again when the page is left. Errors of the file system or
// the printer are never held back.
class PagePrompts final : public Prompts {
public:
    explicit PagePrompts(Prompts& prompts) : m_prompts(prompts) {}

    // Keeps the pages quiet while it lives.
    class Quiet {
    public:
        explicit Quiet(PagePrompts& prompts) : m_prompts(prompts) { m_prompts.m_quiet = true; }
        ~Quiet() { m_prompts.m_quiet = false; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        PagePrompts& m_prompts;
    };

    void showMessage(const QString& text) override {
        if (!m_quiet) {
            m_prompts.showMessage(text);
        }
    }
    void announce(const QString& text) override {
        if (!m_quiet) {
            m_prompts.announce(text);
        }
    }
    bool askYesNo(const QString& text) override { return !m_quiet && m_prompts.askYesNo(text); }
    SaveChoice askSaveChanges(const QString& text) override {
        return m_quiet ? SaveChoice::Cancel : m_prompts.askSaveChanges(text);
    }
    RecoveryChoice askRecovery(const QString& text) override {
        return m_quiet ? RecoveryChoice::NotNow : m_prompts.askRecovery(text);
    }
    std::optional<QString> chooseFile(const FileRequest& request) override {
        return m_quiet ? std::nullopt : m_prompts.chooseFile(request);
    }
    void reportError(const QString& text) override { m_prompts.reportError(text); }
    std::optional<int> chooseDrawBasis(const EventModel& model) override {
        return m_prompts.chooseDrawBasis(model);
    }
    std::optional<AdjustmentEntry> askAdjustment(const EventModel& model) override {
        return m_quiet ? std::nullopt : m_prompts.askAdjustment(model);
    }
    std::optional<WithdrawalEntry> askWithdrawal(const EventModel& model) override {
        return m_quiet ? std::nullopt : m_prompts.askWithdrawal(model);
    }

private:
    Prompts& m_prompts;
    bool m_quiet = false;
};

} // namespace quorvane::ui
