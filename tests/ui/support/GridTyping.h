#pragma once

#include "ui/grid/StringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace quorvane::test {

// Driving a string grid's cells with the mouse and keyboard, as the director does.

inline void clickCell(ui::StringGrid* grid, int c, int r) {
    const QRect rect = grid->visualRect(grid->model()->index(r, c));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
}

// Clicks the cell and opens its in-place editor with F2, its text all selected; null when no
// editor opened.
inline QLineEdit* openEditor(ui::StringGrid* grid, int c, int r) {
    clickCell(grid, c, r);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (editor != nullptr) {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    }
    return editor;
}

// Replaces the cell's text by typing and commits it with Enter. QTest types Latin-1 keys only.
inline void typeIntoCell(ui::StringGrid* grid, int c, int r, const QString& text) {
    QLineEdit* editor = openEditor(grid, c, r);
    QVERIFY(editor);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

} // namespace quorvane::test
