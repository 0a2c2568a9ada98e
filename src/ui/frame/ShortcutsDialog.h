#pragma once

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

class QTableWidget;

namespace quorvane::ui {

// A key and what it does.
using Shortcut = std::pair<QString, QString>;

// Help, Keyboard Shortcuts: every key with its description, in a table of two columns that the
// director reads and scrolls with the keyboard; Escape or Close ends it. It asks nothing, so it
// stands beside the window rather than over it.
class ShortcutsDialog : public QDialog {
    Q_OBJECT

public:
    explicit ShortcutsDialog(QWidget* parent = nullptr);

    void setShortcuts(const std::vector<Shortcut>& shortcuts);
    QTableWidget* table() const { return m_table; }

private:
    QTableWidget* m_table;
};

} // namespace quorvane::ui
