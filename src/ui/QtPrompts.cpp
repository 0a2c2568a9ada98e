#include "ui/QtPrompts.h"

#include "ui/TRoundSelect.h"

#include <QFileDialog>
#include <QMessageBox>

namespace quorvane::ui {

void QtPrompts::setWindow(QWidget* window) {
    m_window = window;
    openDialog();
    roundSelect();
}

QString QtPrompts::title() const {
    return m_window ? m_window->windowTitle() : QString();
}

void QtPrompts::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok, m_window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// No is the default: a slip of the Enter key must not discard an event.
bool QtPrompts::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::Yes | QMessageBox::No,
                    m_window);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtPrompts::reportError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok, m_window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// One dialog serves Open and Save, so it keeps the folder last used. The director may name a
// file that does not exist yet, and replacing a file is not asked about.
QFileDialog& QtPrompts::openDialog() {
    if (!m_openDialog) {
        m_openDialog = new QFileDialog(m_window);
        m_openDialog->setObjectName(QStringLiteral("OpenDialog1"));
        m_openDialog->setWindowTitle(QString());
        m_openDialog->setFileMode(QFileDialog::AnyFile);
        m_openDialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_openDialog->setOption(QFileDialog::DontConfirmOverwrite);
        m_openDialog->setOption(QFileDialog::ReadOnly, false);
        m_openDialog->setSizeGripEnabled(true);
    }
    return *m_openDialog;
}

std::optional<QString> QtPrompts::chooseFile(const QString& proposedName) {
    QFileDialog& dialog = openDialog();
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

TRoundSelect& QtPrompts::roundSelect() {
    if (!m_roundSelect) {
        m_roundSelect = new TRoundSelect(m_window);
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

} // namespace quorvane::ui
