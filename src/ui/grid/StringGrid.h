#pragma once

#include "print/GridSnapshot.h"

#include <QTableView>
#include <cstdint>
#include <memory>
#include <vector>

class QValidator;

namespace quorvane::ui {

class StringGridModel;
class BandHeader;
class CellTextWidth;
class GridEditorDelegate;

// The one string grid of every page: a table of cell texts addressed as cell (c, r), column c
// and row r from 0, whose first fixedRows rows and fixedCols columns are headings that stay in
// view while the rest scrolls and are never editable. Numbers are right-aligned on screen.
// Filling is cheap at 1001 rows by 67 columns: setCell emits nothing per cell, the view repaints
// once when control returns to the event loop. A column is shown wider than the page set it
// when its widest text needs more room, so every number and name can be read whole.
class StringGrid : public QTableView {
    Q_OBJECT

public:
    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    // Changing the size clears every cell: each page rebuilds its grid from the event, and no
    // text of another round or event may linger in cells the new filling does not write.
    void setSize(int colCount, int rowCount);
    int colCount() const;
    int rowCount() const;
    void setFixedRows(int n);
    void setFixedCols(int n);
    int fixedRows() const;
    int fixedCols() const;

    void setDefaultColWidth(int pixels);
    void setDefaultRowHeight(int pixels);
    // The width the page set for column c; 0 outside the grid.
    void setColWidth(int c, int pixels);
    int colWidth(int c) const;
    // The width column c needs: the width set, or more when its widest text needs it.
    // Refitted to the texts once they have all been written, and widened for a typed one.
    int neededColWidth(int c) const;
    // The width column c is shown at: the width it needs, and its share of the room left over
    // when the grid spreads its room.
    int shownColWidth(int c) const;
    // Where the grid is wider than its columns need, the room left over widens them: the name
    // columns share most of it, the other columns the rest (all of it when there is no name
    // column), and they give it back as the grid narrows. Off at first.
    void setSpreadsRoom(bool spreads);
    // Column c holds names; setSize makes every column an ordinary one again.
    void setNameCol(int c);

    QString cell(int c, int r) const;
    void setCell(int c, int r, const QString& text);
    // A cell with a note is shown in the error colour with the note as its tooltip; an empty
    // note takes it away, and so does a new size.
    void setCellNote(int c, int r, const QString& note);
    QString cellNote(int c, int r) const;
    // A cell's tooltip, for the few cells that explain themselves; setSize takes them away.
    void setCellTip(int c, int r, const QString& tip);
    QString cellTip(int c, int r) const;
    // Changes with every change of a cell's text, typed or written.
    std::uint64_t revision() const;

    // Whether the director may type into the cells that are not fixed (the in-place editor).
    void setEditable(bool editable);
    bool isEditable() const;
    // Row r's cells take no typing and are shown greyed like the headings, whether or not the
    // grid is editable; setSize unlocks every row.
    void setRowLocked(int r, bool locked);
    bool isRowLocked(int r) const;
    // The in-place editor takes only text the validator lets stand; none lets any text stand. A
    // text it does not accept whole is not written into the cell. The grid does not own it.
    void setEditorValidator(const QValidator* validator);
    // Writes the text of an open in-place editor into its cell and closes the editor. The page
    // protocol calls it before an exit routine reads the grid, so a page left by other means
    // than the keyboard or mouse (a menu, the accessibility bus) loses nothing typed.
    void commitEditor();

    // The texts and font as they stand now, for printing.
    print::GridSnapshot snapshot() const;

signals:
    // The director typed a new text into cell (c, r) and left it; the cell held `before`.
    // Cells the page writes say nothing.
    void cellTyped(int c, int r, const QString& before);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void updateGeometries() override;
    void changeEvent(QEvent* event) override;

private:
    QTableView* makeOverlay();
    void applyFixedCells();
    void applyColWidths();
    void fitChangedCells(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void fitColumns(int firstCol, int lastCol, int firstRow, int lastRow, bool fromSetWidths);
    void fitAllColumns();
    void showColWidth(int c, int pixels);
    int widthShown(std::size_t c) const;
    void spreadRoom();
    std::vector<int> roomShares(int room) const;
    int cellPadding() const;
    void applyRowHeight();
    int fixedWidth() const;
    int fixedHeight() const;

    StringGridModel* m_model;
    std::unique_ptr<CellTextWidth> m_textWidths; // in the grid's font
    GridEditorDelegate* m_delegate;
    BandHeader* m_topBand;
    BandHeader* m_leftBand;
    // The fixed cells are drawn by three views laid over the bands beside the scrolling cells:
    // the corner never scrolls, the top rows follow the horizontal scroll, the left columns the
    // vertical one. This view itself hides the fixed rows and columns, so its cursor, Tab and
    // scrolling only ever meet cells that can be typed into.
    QTableView* m_corner = nullptr;
    QTableView* m_top = nullptr;
    QTableView* m_left = nullptr;
    std::vector<int> m_colWidths;   // as the page set them
    std::vector<int> m_shownWidths; // as wide as the texts need, never narrower than set
    std::vector<int> m_roomWidths;  // what each column takes of the room left over
    std::vector<bool> m_nameCols;
    bool m_spreadsRoom = false;
    int m_defaultColWidth = 64;
    int m_rowHeight = 24;
    int m_hiddenRows = 0;
};

} // namespace quorvane::ui
