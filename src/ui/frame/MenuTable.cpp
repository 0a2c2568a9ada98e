/*
 * Builds Qt menus from a table of MenuItem values and keeps their commands enabled or disabled.
 * The factory functions fill the table, and addMenu walks it, descending into submenus. A command
 * with a condition gets a Condition object, which is evaluated when the command's own menu is
 * about to open and whenever updateEnabled runs. The second way matters for shortcuts, which work
 * without the menu being opened but not while their action is disabled.
 */
#include "ui/frame/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quorvane::ui {

namespace {

// Declared ahead because addLine and addLines call each other for submenus.
void addLines(QMenu& menu, const std::vector<MenuItem>& lines);

// A command's condition, kept beside its action and found there by its name.
const QString ConditionName = QStringLiteral("MenuCondition");

class Condition : public QObject {
public:
    // The action is the parent, so the condition is deleted with it and m_action stays valid for
    // as long as the condition lives.
    Condition(QAction* action, std::function<bool()> holds)
        : QObject(action), m_action(action), m_holds(std::move(holds)) {
        setObjectName(ConditionName);
    }
    void apply() { m_action->setEnabled(m_holds()); }

private:
    QAction* m_action;
    std::function<bool()> m_holds;
};

void addCommand(QMenu& menu, const MenuItem& item) {
    auto* action = menu.addAction(item.caption);
    action->setObjectName(item.name);
    action->setShortcut(item.shortcut);
    QObject::connect(action, &QAction::triggered, action, item.handler);
    // The condition is not evaluated here, so the command starts enabled until its menu opens or
    // updateEnabled runs. A command without one stays enabled as far as this code goes.
    if (item.enabled) {
        auto* condition = new Condition(action, item.enabled);
        QObject::connect(&menu, &QMenu::aboutToShow, condition, &Condition::apply);
    }
}

void addLine(QMenu& menu, const MenuItem& item) {
    switch (item.kind) {
    case MenuItem::Kind::Command:
        addCommand(menu, item);
        break;
    case MenuItem::Kind::Separator:
        menu.addSeparator();
        break;
    case MenuItem::Kind::Submenu: {
        QMenu* submenu = menu.addMenu(item.caption);
        submenu->setObjectName(item.name);
        addLines(*submenu, item.lines);
        break;
    }
    }
}

void addLines(QMenu& menu, const std::vector<MenuItem>& lines) {
    for (const MenuItem& item : lines) {
        addLine(menu, item);
    }
}

} // namespace

MenuItem MenuItem::command(QString name, QString caption, QKeySequence shortcut,
                           std::function<void()> handler, std::function<bool()> enabled) {
    return {Kind::Command,
            std::move(name),
            std::move(caption),
            std::move(shortcut),
            std::move(handler),
            std::move(enabled),
            {}};
}

MenuItem MenuItem::separator() {
    return {Kind::Separator, {}, {}, {}, {}, {}, {}};
}

MenuItem MenuItem::submenu(QString name, QString caption, std::vector<MenuItem> lines) {
    return {Kind::Submenu, std::move(name), std::move(caption), {}, {}, {}, std::move(lines)};
}

QMenu* addMenu(QMenuBar& menuBar, const Menu& menu) {
    QMenu* added = menuBar.addMenu(menu.caption);
    added->setObjectName(menu.name);
    addLines(*added, menu.lines);
    return added;
}

void updateEnabled(QWidget& commands) {
    // The search goes down through every level below the widget, so the menu bar or its window
    // reaches the submenus too. The cast is unchecked, so no object but a Condition may carry
    // ConditionName.
    for (QObject* condition : commands.findChildren<QObject*>(ConditionName)) {
        static_cast<Condition*>(condition)->apply();
    }
}

} // namespace quorvane::ui
