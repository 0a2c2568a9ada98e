#pragma once

#include "ui/prompts/Prompts.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace quorvane::test {

// Prompts for window tests: every message, question, error and file request is recorded in the
// order shown, and questions, file dialogs and the draw basis are answered from queues filled
// beforehand. A question with no answer left is recorded as unscripted and answered No (no
// file, a random draw, Discard for unsaved changes, as the program did before it asked; Not Now
// for a recovery copy); a test
// checks unscripted() is empty, e.g.
//     QVERIFY2(prompts.unscripted().isEmpty(), qPrintable(prompts.unscripted()));
class ScriptedPrompts final : public ui::Prompts {
public:
    enum class Kind {
        Message,
        Announcement,
        Question,
        SaveChanges,
        Recovery,
        FileRequest,
        Error,
        DrawBasis,
        Adjustment,
        Withdrawal
    };
    struct Shown {
        Kind kind;
        QString text; // the message or question, the proposed file name, empty for the draw
    };

    void answerYesNo(bool yes) { m_yesNo.push_back(yes); }
    void answerSaveChanges(ui::SaveChoice choice) { m_saveChoices.push_back(choice); }
    void answerRecovery(ui::RecoveryChoice choice) { m_recoveryChoices.push_back(choice); }
    // No value cancels the dialog.
    void answerFile(const std::optional<QString>& path) {
        m_files.push_back(path.value_or(QString()));
    }
    // No value cancels the dialog.
    void answerDrawBasis(std::optional<int> basis) { m_drawBases.push_back(basis); }
    void answerAdjustment(const std::optional<ui::AdjustmentEntry>& entry) {
        m_adjustments.push_back(entry);
    }
    void answerWithdrawal(const std::optional<ui::WithdrawalEntry>& entry) {
        m_withdrawals.push_back(entry);
    }

    const std::vector<Shown>& shown() const { return m_shown; }
    // The texts shown of one kind, in order.
    QStringList texts(Kind kind) const {
        QStringList result;
        for (const Shown& s : m_shown) {
            if (s.kind == kind) {
                result << s.text;
            }
        }
        return result;
    }
    QStringList messages() const { return texts(Kind::Message); }
    QStringList announcements() const { return texts(Kind::Announcement); }
    QStringList questions() const { return texts(Kind::Question); }
    QStringList saveQuestions() const { return texts(Kind::SaveChanges); }
    QStringList recoveryQuestions() const { return texts(Kind::Recovery); }
    QStringList errors() const { return texts(Kind::Error); }
    // The names the file dialogs proposed; fileDialogs() has their kinds and folders.
    QStringList fileRequests() const { return texts(Kind::FileRequest); }
    const std::vector<ui::FileRequest>& fileDialogs() const { return m_fileDialogs; }
    int drawBasisRequests() const { return static_cast<int>(texts(Kind::DrawBasis).size()); }

    // What was asked without a scripted answer, one line each; empty when all went as planned.
    const QString& unscripted() const { return m_unscripted; }
    // Whether every scripted answer has been taken.
    bool allAnswersUsed() const {
        return m_yesNo.empty() && m_saveChoices.empty() && m_recoveryChoices.empty() &&
               m_files.empty() && m_drawBases.empty() && m_adjustments.empty() &&
               m_withdrawals.empty();
    }
    // Forgets what was shown, to look only at what a later step shows.
    void clearShown() {
        m_shown.clear();
        m_fileDialogs.clear();
    }

    void showMessage(const QString& text) override { m_shown.push_back({Kind::Message, text}); }
    void announce(const QString& text) override { m_shown.push_back({Kind::Announcement, text}); }
    void reportError(const QString& text) override { m_shown.push_back({Kind::Error, text}); }

    bool askYesNo(const QString& text) override {
        m_shown.push_back({Kind::Question, text});
        return take(m_yesNo, false, QStringLiteral("question \"%1\"").arg(text));
    }

    ui::SaveChoice askSaveChanges(const QString& text) override {
        m_shown.push_back({Kind::SaveChanges, text});
        return take(m_saveChoices, ui::SaveChoice::Discard,
                    QStringLiteral("unsaved changes question \"%1\"").arg(text));
    }

    ui::RecoveryChoice askRecovery(const QString& text) override {
        m_shown.push_back({Kind::Recovery, text});
        return take(m_recoveryChoices, ui::RecoveryChoice::NotNow,
                    QStringLiteral("recovery question \"%1\"").arg(text));
    }

    std::optional<QString> chooseFile(const ui::FileRequest& request) override {
        m_shown.push_back({Kind::FileRequest, request.proposedName});
        m_fileDialogs.push_back(request);
        const QString path =
            take(m_files, QString(),
                 QStringLiteral("file dialog proposing \"%1\"").arg(request.proposedName));
        return path.isNull() ? std::nullopt : std::optional<QString>(path);
    }

    std::optional<int> chooseDrawBasis(const EventModel&) override {
        m_shown.push_back({Kind::DrawBasis, QString()});
        return take(m_drawBases, std::optional<int>(0), QStringLiteral("draw basis dialog"));
    }

    std::optional<ui::AdjustmentEntry> askAdjustment(const EventModel&) override {
        m_shown.push_back({Kind::Adjustment, QString()});
        return takeEntry(m_adjustments, QStringLiteral("VP adjustment dialog"));
    }

    std::optional<ui::WithdrawalEntry> askWithdrawal(const EventModel&) override {
        m_shown.push_back({Kind::Withdrawal, QString()});
        return takeEntry(m_withdrawals, QStringLiteral("withdrawal dialog"));
    }

private:
    template <typename T> T take(std::deque<T>& queue, T fallback, const QString& what) {
        if (queue.empty()) {
            m_unscripted += QStringLiteral("unscripted %1\n").arg(what);
            return fallback;
        }
        T answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }

    // A dialog's answer; one not scripted cancels it.
    template <typename T>
    std::optional<T> takeEntry(std::deque<std::optional<T>>& queue, const QString& what) {
        if (queue.empty()) {
            m_unscripted += QStringLiteral("unscripted %1\n").arg(what);
            return std::nullopt;
        }
        const bool cancelled = !queue.front().has_value();
        T answer = cancelled ? T{} : *queue.front();
        queue.pop_front();
        return cancelled ? std::nullopt : std::optional<T>(std::move(answer));
    }

    std::vector<Shown> m_shown;
    std::vector<ui::FileRequest> m_fileDialogs;
    std::deque<bool> m_yesNo;
    std::deque<ui::SaveChoice> m_saveChoices;
    std::deque<ui::RecoveryChoice> m_recoveryChoices;
    std::deque<QString> m_files; // a null text for a cancelled dialog
    std::deque<std::optional<int>> m_drawBases;
    std::deque<std::optional<ui::AdjustmentEntry>> m_adjustments;
    std::deque<std::optional<ui::WithdrawalEntry>> m_withdrawals;
    QString m_unscripted;
};

} // namespace quorvane::test
