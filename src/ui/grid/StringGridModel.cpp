/*
 * Keeps a grid's texts with their notes, tips and locks, and answers the views' questions about
 * them role by role. Text comes in by two roads: setText, for the program, only marks a change,
 * which one queued signal announces for the whole grid; setData, for an editor, checks the cell's
 * flags, signals at once and reports the text it replaced. Cells, notes and tips share one key,
 * the offset, which holds for one column count only, so setSize clears them together.
 */
#include "ui/grid/StringGridModel.h"

#include <algorithm>

#include <QMetaObject>
#include <utility>

namespace quorvane::ui {

namespace {

// Light enough for dark text to read on, in any theme.
const QColor ErrorBackground(255, 176, 176);

// A number as the pages write them, right-aligned: a decimal integer, VPs with two decimals,
// or a figure marked with the "*" of a ruling.
bool isNumber(QStringView text) {
    // The star goes first, then the sign, then the rest is split at the first point: "-1.50*"
    // becomes "1.50", tested as "1" and "50".
    if (text.endsWith(QLatin1Char('*'))) {
        text.chop(1);
    }
    if (text.startsWith(QLatin1Char('-'))) {
        text = text.mid(1);
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const auto digits = [](QStringView part) {
        return !part.isEmpty() &&
               std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
    };
    // Each part needs at least one digit, so "-", ".5" and "5." count as text, and so does
    // "1.2.3", whose second part still holds a point.
    return point < 0 ? digits(text) : digits(text.left(point)) && digits(text.mid(point + 1));
}

// text() returns a reference, so a cell outside the grid needs a string that outlives the call.
const QString& emptyText() {
    static const QString empty;
    return empty;
}

} // namespace

StringGridModel::StringGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void StringGridModel::setSize(int colCount, int rowCount) {
    // Between the two reset calls the views must not rely on old indexes; everything sized or
    // keyed by the old shape is replaced inside them.
    beginResetModel();
    m_colCount = std::max(colCount, 0);
    m_rowCount = std::max(rowCount, 0);
    // Both factors are widened before they are multiplied, so the product is not computed in int.
    m_cells.assign(static_cast<std::size_t>(m_colCount) * static_cast<std::size_t>(m_rowCount),
                   QString());
    // Notes and tips cannot outlive the shape: offset 4 is cell (1, 1) with three columns but cell
    // (0, 1) with four.
    m_lockedRows.clear();
    m_notes.clear();
    m_tips.clear();
    ++m_revision;
    endResetModel();
}

void StringGridModel::setFixed(int fixedCols, int fixedRows) {
    m_fixedCols = std::max(fixedCols, 0);
    m_fixedRows = std::max(fixedRows, 0);
    announceChangeLater();
}

void StringGridModel::setEditable(bool editable) {
    m_editable = editable;
    announceChangeLater();
}

void StringGridModel::setFixedBackground(const QColor& color) {
    m_fixedBackground = color;
    announceChangeLater();
}

void StringGridModel::setRowLocked(int r, bool locked) {
    if (r < 0 || r >= m_rowCount) {
        return;
    }
    // The flags are made at the first call after a new size, one for each row.
    if (m_lockedRows.empty()) {
        m_lockedRows.assign(static_cast<std::size_t>(m_rowCount), 0);
    }
    m_lockedRows[static_cast<std::size_t>(r)] = locked ? 1 : 0;
    announceChangeLater();
}

bool StringGridModel::isRowLocked(int r) const {
    // The bound is the vector's own size, not the row count, because the vector stays empty until
    // setRowLocked is first used.
    return r >= 0 && static_cast<std::size_t>(r) < m_lockedRows.size() &&
           m_lockedRows[static_cast<std::size_t>(r)] != 0;
}

bool StringGridModel::contains(int c, int r) const {
    return c >= 0 && c < m_colCount && r >= 0 && r < m_rowCount;
}

std::size_t StringGridModel::offset(int c, int r) const {
    // Row by row: with 67 columns, cell (2, 3) is at 3 * 67 + 2 = 203. The caller must have
    // checked the cell, since column 67 of row 0 would land on cell (0, 1).
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(m_colCount) +
           static_cast<std::size_t>(c);
}

const QString& StringGridModel::text(int c, int r) const {
    return contains(c, r) ? m_cells[offset(c, r)] : emptyText();
}

void StringGridModel::setText(int c, int r, const QString& text) {
    if (contains(c, r)) {
        m_cells[offset(c, r)] = text;
        // Rises even when the new text equals the old one; nothing is compared here.
        ++m_revision;
        announceChangeLater();
    }
}

void StringGridModel::announceChangeLater() {
    // One queued call serves all the writes made before it runs.
    if (m_changePending) {
        return;
    }
    m_changePending = true;
    QMetaObject::invokeMethod(this, &StringGridModel::announceChange, Qt::QueuedConnection);
}

void StringGridModel::announceChange() {
    // A direct call clears the flag, so the queued call that follows it finds nothing to tell,
    // unless cells were written in between.
    if (!m_changePending) {
        return;
    }
    m_changePending = false;
    // An empty grid has no corner cells to name, but its pending change still counts as told.
    if (m_colCount > 0 && m_rowCount > 0) {
        emit dataChanged(index(0, 0), index(m_rowCount - 1, m_colCount - 1));
    }
}

void StringGridModel::setNote(int c, int r, const QString& note) {
    if (!contains(c, r)) {
        return;
    }
    if (note.isEmpty()) {
        m_notes.remove(offset(c, r));
    } else {
        m_notes.insert(offset(c, r), note);
    }
    // Unlike a text, a note is announced at once, for its one cell and only the roles it alters.
    const QModelIndex cell = index(r, c);
    emit dataChanged(cell, cell, {Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole});
}

QString StringGridModel::note(int c, int r) const {
    return contains(c, r) ? m_notes.value(offset(c, r)) : QString();
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rowCount;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_colCount;
}

void StringGridModel::setTip(int c, int r, const QString& tip) {
    if (!contains(c, r)) {
        return;
    }
    // Nothing is emitted, as a view asks for the tooltip when it is about to show one.
    if (tip.isEmpty()) {
        m_tips.remove(offset(c, r));
    } else {
        m_tips.insert(offset(c, r), tip);
    }
}

QString StringGridModel::tip(int c, int r) const {
    return contains(c, r) ? m_tips.value(offset(c, r)) : QString();
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int c = index.column();
    const int r = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(c, r);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (isNumber(text(c, r)) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::BackgroundRole:
        // The error colour comes before the fixed one, so a note shows on headings and locked rows
        // too.
        if (m_notes.contains(offset(c, r))) {
            return QVariant(ErrorBackground);
        }
        return (isFixed(c, r) || isRowLocked(r)) && m_fixedBackground.isValid()
                   ? QVariant(m_fixedBackground)
                   : QVariant();
    case Qt::ForegroundRole:
        // Black whatever the theme, because the error background stays light in a dark one.
        return m_notes.contains(offset(c, r)) ? QVariant(QColor(Qt::black)) : QVariant();
    case Qt::ToolTipRole: {
        // A note of a fault outweighs the cell's explanation.
        const auto note = m_notes.find(offset(c, r));
        if (note != m_notes.end()) {
            return *note;
        }
        const auto tip = m_tips.find(offset(c, r));
        return tip != m_tips.end() ? QVariant(*tip) : QVariant();
    }
    default:
        return {};
    }
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    QString& cell = m_cells[offset(index.column(), index.row())];
    const QString before = std::exchange(cell, value.toString());
    ++m_revision;
    emit dataChanged(index, index);
    // Sent after dataChanged, and only for a different text: "420" typed over "420" succeeds
    // without a textTyped.
    if (cell != before) {
        emit textTyped(index.column(), index.row(), before);
    }
    return true;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    if (isFixed(index.column(), index.row())) {
        // Without the selectable flag a heading is still drawn as enabled, not greyed out.
        return Qt::ItemIsEnabled;
    }
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editable && !isRowLocked(index.row())) {
        result |= Qt::ItemIsEditable;
    }
    return result;
}

} // namespace quorvane::ui
