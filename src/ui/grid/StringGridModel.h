#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace quorvane::ui {

// The cell texts of one string grid, row after row in one flat vector. Writing a cell emits
// nothing: a page fills tens of thousands of cells at once, and the views learn of the change
// in one signal once control returns to the event loop.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit StringGridModel(QObject* parent = nullptr);

    // Clears every cell, in one reset of the model.
    void setSize(int colCount, int rowCount);
    int colCount() const { return m_colCount; }
    int gridRowCount() const { return m_rowCount; }

    void setFixed(int fixedCols, int fixedRows);
    int fixedCols() const { return m_fixedCols; }
    int fixedRows() const { return m_fixedRows; }
    bool isFixed(int c, int r) const { return c < m_fixedCols || r < m_fixedRows; }

    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }

    void setFixedBackground(const QColor& color);

    // A locked row's cells take no typing and are shown on the fixed cells' background, even
    // while the grid is editable; a new size unlocks every row.
    void setRowLocked(int r, bool locked);
    bool isRowLocked(int r) const;

    const QString& text(int c, int r) const;
    void setText(int c, int r, const QString& text);
    // The few cells that explain themselves (a ruled board's IMPs) carry a tooltip; an empty
    // one takes it away, and a new size takes them all away.
    void setTip(int c, int r, const QString& tip);
    QString tip(int c, int r) const;

    // A cell with a note is shown in the error colour, dark text on it, with the note as its
    // tooltip; an empty note takes it away. A new size takes every note away.
    void setNote(int c, int r, const QString& note);
    QString note(int c, int r) const;

    // Counts every change of the cells' texts, typed or written: a page that reads its grid
    // back can tell that nothing changed since it last filled the grid or read it.
    std::uint64_t revision() const { return m_revision; }

    // Tells the views now of cells written since they last heard; an editor about to open
    // must not be refreshed later from a change that came before it.
    void announceChange();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The director typed a new text into the cell; it held `before`.
    void textTyped(int c, int r, const QString& before);

private:
    bool contains(int c, int r) const;
    std::size_t offset(int c, int r) const;
    void announceChangeLater();

    int m_colCount = 0;
    int m_rowCount = 0;
    int m_fixedCols = 0;
    int m_fixedRows = 0;
    bool m_editable = false;
    bool m_changePending = false;
    std::uint64_t m_revision = 0;
    QColor m_fixedBackground;
    std::vector<QString> m_cells;
    std::vector<char> m_lockedRows;      // empty while no row is locked
    QHash<std::size_t, QString> m_notes; // by the cell's offset
    QHash<std::size_t, QString> m_tips;  // by the cell's offset
};

} // namespace quorvane::ui
