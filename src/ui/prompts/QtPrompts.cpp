#include "ui/prompts/QtPrompts.h"

#include "ui/common/ProgramInfo.h"
#include "ui/prompts/PairRulingDialogs.h"
#include "ui/prompts/TRoundSelect.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace quorvane::ui {

namespace {

// Boxes carry the program's name, not the window's title, which names the event file.
// Texts from the director or a file are shown as typed, never as markup. Escape presses the
// button that changes nothing: No, Cancel, or OK.
QMessageBox::StandardButton ask(QWidget* window, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton,
                                QMessageBox::StandardButton escapeButton) {
    QMessageBox box(icon, programCaption(), text, buttons, window);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QFileDialog* makeFileDialog(QWidget* window, FileDialogKind kind) {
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
    fileDialog(FileDialogKind::Open);
    fileDialog(FileDialogKind::Save);
    roundSelect();
}

void QtPrompts::showMessage(const QString& text) {
    ask(m_window, QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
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

void QtPrompts::reportError(const QString& text) {
    ask(m_window, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

QFileDialog& QtPrompts::fileDialog(FileDialogKind kind) {
    QPointer<QFileDialog>& dialog = kind == FileDialogKind::Open   ? m_openDialog
                                    : kind == FileDialogKind::Save ? m_saveDialog
                                                                   : m_exportDialog;
    if (!dialog) {
        dialog = makeFileDialog(m_window, kind);
    }
    return *dialog;
}

std::optional<QString> QtPrompts::chooseFile(const FileRequest& request) {
    QFileDialog& dialog = fileDialog(request.kind);
    dialog.setDirectory(request.folder);
    dialog.selectNameFilter(dialog.nameFilters().constFirst());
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

// However the dialog is closed, the draw goes ahead with the selection.
int QtPrompts::chooseDrawBasis(const EventModel& model) {
    TRoundSelect& dialog = roundSelect();
    dialog.setEvent(model);
    dialog.exec();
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
