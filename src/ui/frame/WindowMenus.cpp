#include "ui/frame/WindowMenus.h"

#include "ui/frame/TSwissPairs.h"

#include <QAction>

namespace quorvane::ui {

namespace {

std::function<void()> handing(TSwissPairs& window, void (TSwissPairs::*handler)()) {
    return [&window, handler] { (window.*handler)(); };
}

} // namespace

// The captions carry their mnemonics; the object names stay the plain words. Print This Page
// (Ctrl+P) does what the Print button of the page shown does, straight to the default printer;
// choosing a printer is Print...
Menu WindowMenus::file(TSwissPairs& window) {
    using Item = MenuItem;
    const auto printable = [&window] { return window.showsPrintablePage(); };
    return {QStringLiteral("File1"),
            tr("&File"),
            {Item::command(QStringLiteral("Open"), tr("&Open"), QKeySequence::Open,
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
                                handing(window, &TSwissPairs::ExportCsvClick))}),
             Item::separator(),
             Item::command(QStringLiteral("PrintPage"), tr("Print &This Page"), QKeySequence::Print,
                           handing(window, &TSwissPairs::PrintPageClick), printable),
             Item::command(QStringLiteral("PrintPreview"), tr("Print Pre&view..."), {},
                           handing(window, &TSwissPairs::PrintPreviewClick), printable),
             Item::command(QStringLiteral("PrintWithDialog"), tr("&Print..."), {},
                           handing(window, &TSwissPairs::PrintClick), printable),
             Item::separator(),
             Item::command(QStringLiteral("Quit"), tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                           handing(window, &TSwissPairs::QuitClick))}};
}

Menu WindowMenus::help(TSwissPairs& window) {
    using Item = MenuItem;
    return {QStringLiteral("Help1"),
            tr("&Help"),
            {Item::command(QStringLiteral("KeyboardShortcuts"), tr("&Keyboard Shortcuts"),
                           QKeySequence::HelpContents,
                           handing(window, &TSwissPairs::KeyboardShortcutsClick)),
             Item::command(QStringLiteral("About"), tr("&About Quorvane"), {},
                           handing(window, &TSwissPairs::AboutClick))}};
}

QString WindowMenus::keyboardShortcuts(const QWidget& window) {
    QString text = tr("Keyboard shortcuts") + QStringLiteral("\n\n");
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty()) {
            text += action->shortcut().toString(QKeySequence::NativeText) + QStringLiteral("\t") +
                    action->text().remove(QLatin1Char('&')) + QStringLiteral("\n");
        }
    }
    return text + tr("Ctrl+Tab, Ctrl+PgDown\tNext page\n"
                     "Ctrl+Shift+Tab, Ctrl+PgUp\tPrevious page\n"
                     "Alt+underlined letter\tOpen a menu\n"
                     "Tab, Shift+Tab\tNext or previous cell or control\n"
                     "Typing, F2\tEdit a cell\n"
                     "Return\tKeep the cell typed and go to the one below\n"
                     "Escape\tUndo the cell being typed, or close a box\n"
                     "Space\tPress the button that has the focus");
}

} // namespace quorvane::ui
