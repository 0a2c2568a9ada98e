#pragma once

#include "engine/VictoryPoints.h"

#include <QString>
#include <optional>

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

// The kinds of file dialog: Open takes an event file that exists, Save names one to write,
// Export names a file of any kind to write the event's results to, and ExportFolder chooses a
// folder that exists (made in the dialog if need be) to write the event's web site into.
enum class FileDialogKind { Open, Save, Export, ExportFolder };

struct FileRequest {
    FileDialogKind kind;
    QString folder;       // where the dialog starts
    QString proposedName; // the file name it proposes in that folder
};

// The answers to the question asked before unsaved changes would be lost.
enum class SaveChoice { Save, Discard, Cancel };

// The answers to the offer of a copy left by a run that ended without saving: restore it, give
// it up, or keep it and ask again at the next start.
enum class RecoveryChoice { Restore, Discard, NotNow };

// A VP adjustment as the director types it: pair, round, VPs (a sign and two decimals) and the
// reason.
struct AdjustmentEntry {
    int pair = 0;
    int round = 0;
    VP vps;
    QString reason;
};

// What the withdrawal dialog was left with: the pair withdrawn after a round, or a withdrawn
// pair returned to the field.
struct WithdrawalEntry {
    enum class Choice { Withdraw, ReturnToField };
    Choice choice = Choice::Withdraw;
    int pair = 0;
    int afterRound = 0;
};

// Everything the window says to the director or asks of them goes through here, so tests can
// script the answers and record what was shown.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A plain message with an OK button.
    virtual void showMessage(const QString& text) = 0;
    // A routine success (saved, reloaded, printed): shown for a while where it needs no answer,
    // and told to screen readers.
    virtual void announce(const QString& text) = 0;
    // A confirmation with the buttons Yes and No; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // Unsaved changes are about to be lost: Save them first, Discard them, or Cancel the
    // command that would lose them.
    virtual SaveChoice askSaveChanges(const QString& text) = 0;
    // The offer of a left-over copy: Restore is the default, Escape is Not Now.
    virtual RecoveryChoice askRecovery(const QString& text) = 0;
    // The event file dialog; no value when the director cancels.
    virtual std::optional<QString> chooseFile(const FileRequest& request) = 0;
    // A failure of the file system or the printer, shown as an error.
    virtual void reportError(const QString& text) = 0;
    // The draw basis dialog, shown modally: 0 for a random draw, k for the standings after
    // round k; no value when the director cancels, and then no draw is made.
    virtual std::optional<int> chooseDrawBasis(const EventModel& model) = 0;
    // The "VP Adjustment..." dialog; no value when the director cancels.
    virtual std::optional<AdjustmentEntry> askAdjustment(const EventModel& model) = 0;
    // The "Withdraw Pair..." dialog; no value when the director cancels.
    virtual std::optional<WithdrawalEntry> askWithdrawal(const EventModel& model) = 0;
};

} // namespace quorvane::ui
