/*
 * Builds a read-only table with a Close button once, then refills its rows from the list given at
 * each call, so one dialog can be shown again with new keys.
 */
#include "ui/frame/ShortcutsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorvane::ui {

ShortcutsDialog::ShortcutsDialog(QWidget* parent)
    : QDialog(parent), m_table(new QTableWidget(0, 2, this)) {
    setObjectName(QStringLiteral("KeyboardShortcutsDialog"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    m_table->setObjectName(QStringLiteral("ShortcutsTable"));
    m_table->setAccessibleName(tr("Keyboard Shortcuts"));
    m_table->setHorizontalHeaderLabels({tr("Key"), tr("What it does")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));
    // Close has the reject role, so the button ends the dialog by the same path as Escape.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(560, 420);
}

void ShortcutsDialog::setShortcuts(const std::vector<Shortcut>& shortcuts) {
    // Rows must exist before setItem can fill them; a shorter list drops the surplus rows, an
    // empty one leaves just the headers.
    m_table->setRowCount(static_cast<int>(shortcuts.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const auto& [key, description] = shortcuts[static_cast<std::size_t>(row)];
        // The table owns its items and deletes the one replaced.
        m_table->setItem(row, 0, new QTableWidgetItem(key));
        m_table->setItem(row, 1, new QTableWidgetItem(description));
    }
    m_table->resizeColumnToContents(0);
    // Fitted afresh above, the column doesn't widen with each call: 90 pixels becomes 114 every
    // time.
    m_table->setColumnWidth(0, m_table->columnWidth(0) + 24);
}

} // namespace quorvane::ui
