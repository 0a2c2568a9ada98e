#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <vector>

class QMenu;
class QMenuBar;
class QWidget;

namespace quorvane::ui {

// One line of a menu: a command, a separator, or a submenu of its own lines. A command is
// named by its object name (the plain words), shown by its caption (with its mnemonic), may
// have a shortcut, and is enabled whenever its condition holds, or always when it has none; the
// condition is asked each time its menu opens.
struct MenuItem {
    enum class Kind { Command, Separator, Submenu };

    static MenuItem command(QString name, QString caption, QKeySequence shortcut,
                            std::function<void()> handler, std::function<bool()> enabled = {});
    static MenuItem separator();
    // A submenu with no lines is filled by whoever finds it by its name.
    static MenuItem submenu(QString name, QString caption, std::vector<MenuItem> lines = {});

    Kind kind = Kind::Command;
    QString name;
    QString caption;
    QKeySequence shortcut;
    std::function<void()> handler;
    std::function<bool()> enabled;
    std::vector<MenuItem> lines;
};

// A menu of the menu bar.
struct Menu {
    QString name;
    QString caption;
    std::vector<MenuItem> lines;
};

// Adds the menu, with its lines, to the end of the menu bar.
QMenu* addMenu(QMenuBar& menuBar, const Menu& menu);

// Enables each command under the widget as its condition now holds. A window calls it when what
// the conditions ask about changes, so that a command's shortcut follows it as its menu does.
void updateEnabled(QWidget& commands);

} // namespace quorvane::ui
