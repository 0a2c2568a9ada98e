#pragma once

#include "ui/frame/MenuTable.h"
#include "ui/frame/ShortcutsDialog.h"

#include <QCoreApplication>

class QMenu;
class QUndoStack;
class QWidget;

namespace quorvane::ui {

class TSwissPairs;

// The window's own menus, line by line, each command handed to the window's handler of it.
// The live results menu, between Edit and Help, is its control's own.
class WindowMenus {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ui::WindowMenus)

public:
    static Menu file(TSwissPairs& window);
    static Menu edit(TSwissPairs& window);
    // Undo and Redo of the Edit menu name the step they would take back or make again, and
    // are enabled only when there is one.
    static void followHistory(QMenu& edit, const QUndoStack& history);
    static Menu help(TSwissPairs& window);
    // Help, Keyboard Shortcuts: every menu command's shortcut with the command's name, then the
    // keys of the pages and grids.
    static std::vector<Shortcut> keyboardShortcuts(const QWidget& menuBar);
};

} // namespace quorvane::ui
