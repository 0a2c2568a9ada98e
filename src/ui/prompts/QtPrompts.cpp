#include "ui/prompts/QtPrompts.h"

#include "ui/common/ProgramInfo.h"
#include "ui/prompts/PairRulingDialogs.h"
#include "ui/prompts/StatusAnnouncer.h"
#include "ui/prompts/TRoundSelect.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace quorvane::ui {

namespace {

// Every answer has its key with Alt, as the window's buttons have.
void giveAccessKeys(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, const char*> keyed[] = {
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("quorvane::ui::QtPrompts", "&OK")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("quorvane::ui::QtPrompts", "&Yes")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("quorvane::ui::QtPrompts", "&No")},
        {QMessageBox::Save, QT_TRANSLATE_NOOP("quorvane::ui::QtPrompts", "&Save")},
        {QMessageBox::Discard, QT_TRANSLATE_NOOP("quorvane::ui::QtPrompts", "&Discard")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("quorvane::ui::QtPrompts", "&Cancel")}};
    for (const auto& [which, caption] : keyed) {
        if (QAbstractButton* button = box.button(which)) {
            button->setText(QCoreApplication::translate("quorvane::ui::QtPrompts", caption));
        }
    }
}

// Boxes carry the program's name, not the window's title, which names the event file.
// Texts from the director or a file are shown as typed, never as markup. Escape presses the
// button that changes nothing: No, Cancel, or OK.
QMessageBox::StandardButton ask(QWidget* window, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton,
                                QMessageBox::StandardButton escapeButton) {
    QMessageBox box(icon, programCaption(), text, buttons, window);
    box.setTextFormat(Qt::PlainText);
    giveAccessKeys(box);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QFileDialog* makeFolderDialog(QWidget* window) {
    auto* dialog = new QFileDialog(window);
    dialog->setObjectName(QStringLiteral("ExportFolderDialog1"));
    dialog->setWindowTitle(
        QCoreApplication::translate("quorvane::ui::QtPrompts", "Folder of the Web Site"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setSizeGripEnabled(true);
    return dialog;
}

QFileDialog* makeFileDialog(QWidget* window, FileDialogKind kind) {
    if (kind == FileDialogKind::ExportFolder) {
        return makeFolderDialog(window);
    }
    const bool open = kind == FileDialogKind::Open;
    auto* dialog = new QFileDialog(window);
    dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setSizeGripEnabled(true);
    // An export is a web page, a PDF or a CSV file, named with its ending as proposed.
    if (kind == FileDialogKind::Export) {
        dialog->setObjectName(QStringLiteral("ExportDialog1"));
        dialog->setWindowTitle(QCoreApplication::translate("quorvane::ui::QtPrompts", "Export"));
        dialog->setNameFilters(
            {QCoreApplication::translate("quorvane::ui::QtPrompts", "All files (*)")});
        return dialog;
    }
    dialog->setObjectName(open ? QStringLiteral("OpenDialog1") : QStringLiteral("SaveDialog1"));
    dialog->setWindowTitle(
        open ? QCoreApplication::translate("quorvane::ui::QtPrompts", "Open Event")
             : QCoreApplication::translate("quorvane::ui::QtPrompts", "Save Event"));
    dialog->setNameFilters(
        {QCoreApplication::translate("quorvane::ui::QtPrompts", "Event files (*.sbk)"),
         QCoreApplication::translate("quorvane::ui::QtPrompts", "All files (*)")});
    // A name typed without an extension is still an event file; replacing a file that exists
    // is confirmed, as it may be another event.
    if (!open) {
        dialog->setDefaultSuffix(QStringLiteral("sbk"));
    }
    return dialog;
}

} // namespace

void QtPrompts::setWindow(QWidget* window) {
    m_window = window;
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        m_announcer = new StatusAnnouncer(*mainWindow);
    }
    fileDialog(FileDialogKind::Open);
    fileDialog(FileDialogKind::Save);
    roundSelect();
}

void QtPrompts::showMessage(const QString& text) {
    ask(m_window, QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

// Without a window of its own to show it in, a success is shown as a message.
void QtPrompts::announce(const QString& text) {
    if (m_announcer) {
        m_announcer->announce(text);
    } else {
        showMessage(text);
    }
}

// No is the default: a slip of the Enter key must not discard an event.
bool QtPrompts::askYesNo(const QString& text) {
    return ask(m_window, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Save is the default, so Enter keeps the work; Escape cancels.
SaveChoice QtPrompts::askSaveChanges(const QString& text) {
    switch (ask(m_window, QMessageBox::Warning, text,
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save,
                QMessageBox::Cancel)) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

// Restore is the default, so Enter keeps the evening; Escape puts the question off.
RecoveryChoice QtPrompts::askRecovery(const QString& text) {
    QMessageBox box(QMessageBox::Question, programCaption(), text, QMessageBox::NoButton, m_window);
    box.setTextFormat(Qt::PlainText);
    QPushButton* restore =
        box.addButton(QCoreApplication::translate("quorvane::ui::QtPrompts", "&Restore"),
                      QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("quorvane::ui::QtPrompts", "&Discard"),
                      QMessageBox::DestructiveRole);
    QPushButton* notNow =
        box.addButton(QCoreApplication::translate("quorvane::ui::QtPrompts", "&Not Now"),
                      QMessageBox::RejectRole);
    restore->setObjectName(QStringLiteral("Restore"));
    discard->setObjectName(QStringLiteral("Discard"));
    notNow->setObjectName(QStringLiteral("NotNow"));
    box.setDefaultButton(restore);
    box.setEscapeButton(notNow);
    box.exec();
    if (box.clickedButton() == restore) {
        return RecoveryChoice::Restore;
    }
    return box.clickedButton() == discard ? RecoveryChoice::Discard : RecoveryChoice::NotNow;
}

void QtPrompts::reportError(const QString& text) {
    ask(m_window, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

QFileDialog& QtPrompts::fileDialog(FileDialogKind kind) {
    QPointer<QFileDialog>& dialog = kind == FileDialogKind::Open     ? m_openDialog
                                    : kind == FileDialogKind::Save   ? m_saveDialog
                                    : kind == FileDialogKind::Export ? m_exportDialog
                                                                     : m_folderDialog;
    if (!dialog) {
        dialog = makeFileDialog(m_window, kind);
    }
    return *dialog;
}

std::optional<QString> QtPrompts::chooseFile(const FileRequest& request) {
    QFileDialog& dialog = fileDialog(request.kind);
    dialog.setDirectory(request.folder);
    if (!dialog.nameFilters().isEmpty()) {
        dialog.selectNameFilter(dialog.nameFilters().constFirst());
    }
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

TRoundSelect& QtPrompts::roundSelect() {
    if (!m_roundSelect) {
        m_roundSelect = new TRoundSelect(m_window);
        m_roundSelect->setWindowTitle(
            QCoreApplication::translate("quorvane::ui::QtPrompts", "Choose the Draw Basis"));
    }
    return *m_roundSelect;
}

// Only OK makes the draw; Cancel, Escape and the close box make none.
std::optional<int> QtPrompts::chooseDrawBasis(const EventModel& model) {
    TRoundSelect& dialog = roundSelect();
    dialog.setEvent(model);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.itemIndex();
}

// Made afresh each time, for the event as it stands.
std::optional<AdjustmentEntry> QtPrompts::askAdjustment(const EventModel& model) {
    AdjustmentDialog dialog(model, m_window);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.entry()) : std::nullopt;
}

std::optional<WithdrawalEntry> QtPrompts::askWithdrawal(const EventModel& model) {
    WithdrawalDialog dialog(model, m_window);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.entry()) : std::nullopt;
}

} // namespace quorvane::ui
