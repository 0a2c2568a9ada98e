#pragma once

#include "ui/prompts/Prompts.h"

#include <QPointer>

class QFileDialog;
class QWidget;

namespace quorvane::ui {

class StatusAnnouncer;
class TRoundSelect;

// The prompts of the running program: message boxes, the event file dialogs and the draw basis
// dialog, all modal over the main window.
class QtPrompts final : public Prompts {
public:
    // The window the boxes and dialogs belong to and centre over; it also creates the file
    // dialogs and the draw basis dialog, hidden, which then live as long as the window.
    void setWindow(QWidget* window);

    void showMessage(const QString& text) override;
    void announce(const QString& text) override;
    bool askYesNo(const QString& text) override;
    SaveChoice askSaveChanges(const QString& text) override;
    RecoveryChoice askRecovery(const QString& text) override;
    std::optional<QString> chooseFile(const FileRequest& request) override;
    void reportError(const QString& text) override;
    std::optional<int> chooseDrawBasis(const EventModel& model) override;
    std::optional<AdjustmentEntry> askAdjustment(const EventModel& model) override;
    std::optional<WithdrawalEntry> askWithdrawal(const EventModel& model) override;

private:
    QFileDialog& fileDialog(FileDialogKind kind);
    TRoundSelect& roundSelect();

    QPointer<QWidget> m_window;
    QPointer<QFileDialog> m_openDialog;
    QPointer<QFileDialog> m_saveDialog;
    QPointer<QFileDialog> m_exportDialog;
    QPointer<QFileDialog> m_folderDialog;
    QPointer<TRoundSelect> m_roundSelect;
    QPointer<StatusAnnouncer> m_announcer;
};

} // namespace quorvane::ui
