/*
 * Describes the window's File, Edit and Help menus as plain Menu values, each command carrying an
 * object name, a caption, a key sequence and a function that calls the window's own handler. The
 * object names are also the link to what comes later: once the Edit menu exists as a QMenu,
 * followHistory finds its Undo and Redo actions by name and ties their words and enabled state to
 * the undo stack. The list of keyboard shortcuts is read back from the actions under the menu bar,
 * so a key changed in a menu here shows in the list without a second edit.
 */
#include "ui/frame/WindowMenus.h"

#include "ui/frame/TSwissPairs.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>

namespace quorvane::ui {

namespace {

// Binds a handler of the window into a function without arguments, as a menu command needs. The
// window is held by reference and not kept alive, so it must outlive every menu item made from it;
// the member pointer is copied, as the parameter is gone once this returns.
std::function<void()> handing(TSwissPairs& window, void (TSwissPairs::*handler)()) {
    return [&window, handler] { (window.*handler)(); };
}

} // namespace

// The captions carry their mnemonics; the object names stay the plain words. Print This Page
// (Ctrl+P) does what the Print button of the page shown does, straight to the default printer;
// choosing a printer is Print...
Menu WindowMenus::file(TSwissPairs& window) {
    using Item = MenuItem;
    // Asks the window anew at each call, so the answer follows the page shown at that moment and
    // not the one shown when the menu was described. Print Results is given no such condition.
    const auto printable = [&window] { return window.showsPrintablePage(); };
    // Open Recent is described without entries. An empty key sequence means no shortcut, which
    // also keeps the command out of keyboardShortcuts. QKeySequence::Open, Save and Print take the
    // platform's usual keys, while the sequences spelled out with Qt::CTRL are fixed here.
    return {
        QStringLiteral("File1"),
        tr("&File"),
        {Item::command(QStringLiteral("NewEvent"), tr("&New Event"),
                       QKeySequence(Qt::CTRL | Qt::Key_N),
                       handing(window, &TSwissPairs::NewEventClick)),
         Item::command(QStringLiteral("Open"), tr("&Open"), QKeySequence::Open,
                       handing(window, &TSwissPairs::OpenClick)),
         Item::submenu(QStringLiteral("OpenRecent"), tr("Open &Recent")),
         Item::command(QStringLiteral("Save"), tr("&Save"), QKeySequence::Save,
                       handing(window, &TSwissPairs::SaveClick)),
         Item::command(QStringLiteral("SaveAs"), tr("Save &As"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                       handing(window, &TSwissPairs::SaveAsClick)),
         Item::submenu(
             QStringLiteral("Export"), tr("&Export"),
             {Item::command(QStringLiteral("ExportPdf"), tr("PDF of this page..."), {},
                            handing(window, &TSwissPairs::ExportPdfClick)),
              Item::command(QStringLiteral("ExportWebPage"), tr("Web page of the event..."), {},
                            handing(window, &TSwissPairs::ExportWebPageClick)),
              Item::command(QStringLiteral("ExportCsv"), tr("CSV of this page..."), {},
                            handing(window, &TSwissPairs::ExportCsvClick)),
              Item::command(QStringLiteral("ExportResultsPdf"), tr("Results (PDF)..."), {},
                            handing(window, &TSwissPairs::ExportResultsPdfClick)),
              Item::command(QStringLiteral("ExportWebSite"), tr("Web site of the event..."), {},
                            handing(window, &TSwissPairs::ExportWebSiteClick))}),
         Item::separator(),
         Item::command(QStringLiteral("PrintPage"), tr("Print &This Page"), QKeySequence::Print,
                       handing(window, &TSwissPairs::PrintPageClick), printable),
         Item::command(QStringLiteral("PrintPreview"), tr("Print Pre&view..."), {},
                       handing(window, &TSwissPairs::PrintPreviewClick), printable),
         Item::command(QStringLiteral("PrintWithDialog"), tr("&Print..."), {},
                       handing(window, &TSwissPairs::PrintClick), printable),
         Item::command(QStringLiteral("PrintResults"), tr("Print Res&ults..."), {},
                       handing(window, &TSwissPairs::PrintResultsClick)),
         Item::separator(),
         Item::command(QStringLiteral("Close"), tr("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W),
                       handing(window, &TSwissPairs::CloseClick)),
         Item::command(QStringLiteral("Quit"), tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                       handing(window, &TSwissPairs::QuitClick))}};
}

// Redo answers Ctrl+Shift+Z, as on the desktops of this system, and Ctrl+Y, as where many
// directors learnt their spreadsheets.
Menu WindowMenus::edit(TSwissPairs& window) {
    using Item = MenuItem;
    // followHistory looks up the names Undo and Redo, so a change to either must be made there
    // too. Only Redo's first key is given here; followHistory adds Ctrl+Y.
    return {QStringLiteral("Edit1"),
            tr("&Edit"),
            {Item::command(QStringLiteral("Undo"), tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                           handing(window, &TSwissPairs::UndoClick)),
             Item::command(QStringLiteral("Redo"), tr("&Redo"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                           handing(window, &TSwissPairs::RedoClick))}};
}

// Needs an Edit menu that already holds the actions named Undo and Redo, as both pointers are used
// without a check. It connects the actions to the stack's signals first and then copies the
// stack's present state into them.
void WindowMenus::followHistory(QMenu& edit, const QUndoStack& history) {
    auto* undo = edit.findChild<QAction*>(QStringLiteral("Undo"));
    auto* redo = edit.findChild<QAction*>(QStringLiteral("Redo"));
    // setShortcuts replaces the whole list, so the key the action already has is put back, and
    // first, since the first is the primary one that shortcut() returns.
    redo->setShortcuts({redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // With a step called Draw the caption becomes "&Undo Draw"; with nothing to undo the stack's
    // text is empty and the plain "&Undo" returns.
    const auto nameUndo = [undo](const QString& step) {
        //: Edit, Undo and the name of the step it takes back.
        undo->setText(step.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(step));
    };
    const auto nameRedo = [redo](const QString& step) {
        //: Edit, Redo and the name of the step it makes again.
        redo->setText(step.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(step));
    };
    // The action is given as the context object, so Qt drops the connection when the action is
    // deleted and the lambda can't run with a dangling pointer.
    QObject::connect(&history, &QUndoStack::undoTextChanged, undo, nameUndo);
    QObject::connect(&history, &QUndoStack::redoTextChanged, redo, nameRedo);
    QObject::connect(&history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    QObject::connect(&history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    // The stack's signals tell only of changes. Without these four calls, an empty history would
    // leave both actions enabled until its first step.
    nameUndo(history.undoText());
    nameRedo(history.redoText());
    undo->setEnabled(history.canUndo());
    redo->setEnabled(history.canRedo());
}

// The sample event and About have no keys, so they don't appear in the list of shortcuts that
// keyboardShortcuts makes.
Menu WindowMenus::help(TSwissPairs& window) {
    using Item = MenuItem;
    return {QStringLiteral("Help1"),
            tr("&Help"),
            {Item::command(QStringLiteral("QuorvaneHelp"), tr("Quorvane &Help"),
                           QKeySequence::HelpContents, handing(window, &TSwissPairs::HelpClick)),
             Item::command(QStringLiteral("KeyboardShortcuts"), tr("&Keyboard Shortcuts"),
                           QKeySequence(Qt::CTRL | Qt::Key_F1),
                           handing(window, &TSwissPairs::KeyboardShortcutsClick)),
             Item::separator(),
             Item::command(QStringLiteral("OpenSampleEvent"), tr("Open the &Sample Event"), {},
                           handing(window, &TSwissPairs::OpenSampleEventClick)),
             Item::separator(),
             Item::command(QStringLiteral("About"), tr("&About Quorvane"), {},
                           handing(window, &TSwissPairs::AboutClick))}};
}

// A command is named as its menu shows it, without the mark of its mnemonic; one with no words
// of its own (a list's entry) is left out.
std::vector<Shortcut> WindowMenus::keyboardShortcuts(const QWidget& menuBar) {
    std::vector<Shortcut> shortcuts;
    // The search goes through all depths, so it reaches the actions owned by menus and submenus.
    // It also meets the menus' own title actions and the separators, which drop out below because
    // they have no keys.
    for (const QAction* action : menuBar.findChildren<QAction*>()) {
        // text() returns a copy, so removing the marks leaves the menu itself unchanged: "Print
        // &This Page" is listed as "Print This Page".
        const QString name = action->text().remove(QLatin1Char('&'));
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts()) {
            keys << key.toString(QKeySequence::NativeText);
        }
        // An action with several keys makes one entry: after followHistory, Redo has its two
        // sequences joined by a comma.
        if (!keys.isEmpty() && !name.isEmpty()) {
            shortcuts.emplace_back(keys.join(QStringLiteral(", ")), name);
        }
    }
    // These keys belong to no menu action, so the loop above can't find them and they must be kept
    // in step by hand with what the window and its pages do. The array isn't static, so tr() runs
    // at each call and follows the language then in use.
    const Shortcut keys[] = {{tr("Ctrl+Tab, Ctrl+PgDown"), tr("Next page")},
                             {tr("Ctrl+Shift+Tab, Ctrl+PgUp"), tr("Previous page")},
                             {tr("Alt+underlined letter"), tr("Open a menu, or press a button")},
                             {tr("Tab, Shift+Tab"), tr("Next or previous cell or control")},
                             {tr("Typing, F2"), tr("Edit a cell")},
                             {tr("Return"), tr("Keep the cell typed and go to the one below")},
                             {tr("Escape"), tr("Undo the cell being typed, or close a box")},
                             {tr("Space"), tr("Press the button that has the focus")}};
    shortcuts.insert(shortcuts.end(), std::begin(keys), std::end(keys));
    return shortcuts;
}

} // namespace quorvane::ui
