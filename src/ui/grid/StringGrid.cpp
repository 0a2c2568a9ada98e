#include "ui/grid/StringGrid.h"

#include "ui/grid/BandHeader.h"
#include "ui/grid/CellTextWidth.h"
#include "ui/grid/GridCellDelegate.h"
#include "ui/grid/StringGridModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QValidator>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace quorvane::ui {

// Keeps hold of the in-place editor it opens, so the grid can commit what it holds.
class GridEditorDelegate : public GridCellDelegate {
public:
    using GridCellDelegate::GridCellDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        m_editor = GridCellDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(m_editor.data()); line && m_validator) {
            line->setValidator(m_validator);
        }
        return m_editor;
    }
    QWidget* editor() const { return m_editor; }
    void setValidator(const QValidator* validator) { m_validator = validator; }
    // Whether the open editor's text may be written into its cell.
    bool editorAcceptable() const {
        const auto* line = qobject_cast<const QLineEdit*>(m_editor.data());
        return line == nullptr || line->hasAcceptableInput();
    }

private:
    mutable QPointer<QWidget> m_editor;
    QPointer<const QValidator> m_validator;
};

namespace {

void useFixedSections(QHeaderView* header) {
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
}

void scrollTogether(QScrollBar* leader, QScrollBar* follower) {
    QObject::connect(leader, &QScrollBar::valueChanged, follower, &QScrollBar::setValue);
}

// The widths of the texts met lately in one reading of the grid, known by where their characters
// lie: cells showing the same number share one text (the pages' number()), so most cells of a
// column are found here without reading their characters. Exact while the grid is only read,
// as every text then stays alive and two live texts sharing their characters are the same.
class RecentWidths {
public:
    explicit RecentWidths(CellTextWidth& widths) : m_widths(widths) {}

    qreal width(const QString& text) {
        const auto at = reinterpret_cast<std::uintptr_t>(text.constData());
        Entry& entry = m_entries[(at >> 4) % m_entries.size()];
        if (entry.chars != text.constData() || entry.size != text.size()) {
            entry = {text.constData(), text.size(), m_widths.width(text)};
        }
        return entry.width;
    }

private:
    struct Entry {
        const QChar* chars = nullptr;
        qsizetype size = -1;
        qreal width = 0;
    };
    CellTextWidth& m_widths;
    std::array<Entry, 256> m_entries{};
};

// Qt gives a pixel height where the window asked for one; the printer takes points at 96 dpi.
int pointSizeOf(const QFont& font) {
    return font.pointSize() > 0 ? font.pointSize() : (font.pixelSize() * 72 + 48) / 96;
}

} // namespace

StringGrid::StringGrid(QWidget* parent)
    : QTableView(parent), m_model(new StringGridModel(this)),
      m_textWidths(std::make_unique<CellTextWidth>(font())),
      m_delegate(new GridEditorDelegate(this)), m_topBand(new BandHeader(Qt::Horizontal, this)),
      m_leftBand(new BandHeader(Qt::Vertical, this)) {
    setHorizontalHeader(m_topBand);
    setVerticalHeader(m_leftBand);
    setCornerButtonEnabled(false);
    setModel(m_model);
    setItemDelegate(m_delegate);
    m_model->setFixedBackground(palette().color(QPalette::Button));
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(ContiguousSelection);
    setTabKeyNavigation(true);
    setEditable(false);
    useFixedSections(m_topBand);
    useFixedSections(m_leftBand);

    m_corner = makeOverlay();
    m_top = makeOverlay();
    m_left = makeOverlay();
    scrollTogether(horizontalScrollBar(), m_top->horizontalScrollBar());
    scrollTogether(verticalScrollBar(), m_left->verticalScrollBar());
    applyRowHeight();
    connect(m_model, &QAbstractItemModel::dataChanged, this, &StringGrid::fitChangedCells);
    connect(m_model, &StringGridModel::textTyped, this, &StringGrid::cellTyped);
}

StringGrid::~StringGrid() = default;

QTableView* StringGrid::makeOverlay() {
    auto* view = new QTableView(this);
    view->setModel(m_model);
    view->setItemDelegate(new GridCellDelegate(view));
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    useFixedSections(view->horizontalHeader());
    useFixedSections(view->verticalHeader());
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollMode(ScrollPerPixel);
    view->setVerticalScrollMode(ScrollPerPixel);
    view->setFocusPolicy(Qt::NoFocus);
    view->setSelectionMode(NoSelection);
    view->setEditTriggers(NoEditTriggers);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    return view;
}

void StringGrid::setSize(int colCount, int rowCount) {
    // The widths first: the views lay themselves out again while the model resets.
    m_colWidths.resize(static_cast<std::size_t>(std::max(colCount, 0)), m_defaultColWidth);
    m_shownWidths = m_colWidths; // every cell is empty now
    m_roomWidths.assign(m_colWidths.size(), 0);
    m_nameCols.assign(m_colWidths.size(), false);
    m_model->setSize(colCount, rowCount);
    applyColWidths();
    applyRowHeight();
    applyFixedCells();
}

int StringGrid::colCount() const {
    return m_model->colCount();
}

int StringGrid::rowCount() const {
    return m_model->gridRowCount();
}

void StringGrid::setFixedRows(int n) {
    m_model->setFixed(m_model->fixedCols(), n);
    applyFixedCells();
}

void StringGrid::setFixedCols(int n) {
    m_model->setFixed(n, m_model->fixedRows());
    applyFixedCells();
}

int StringGrid::fixedRows() const {
    return m_model->fixedRows();
}

int StringGrid::fixedCols() const {
    return m_model->fixedCols();
}

void StringGrid::setDefaultColWidth(int pixels) {
    m_defaultColWidth = pixels;
    m_colWidths.assign(m_colWidths.size(), pixels);
    fitAllColumns();
}

void StringGrid::setDefaultRowHeight(int pixels) {
    m_rowHeight = pixels;
    applyRowHeight();
}

void StringGrid::setColWidth(int c, int pixels) {
    if (c < 0 || c >= colCount()) {
        return;
    }
    m_colWidths[static_cast<std::size_t>(c)] = pixels;
    fitColumns(c, c, 0, rowCount() - 1, true);
}

int StringGrid::colWidth(int c) const {
    return c >= 0 && c < colCount() ? m_colWidths[static_cast<std::size_t>(c)] : 0;
}

int StringGrid::neededColWidth(int c) const {
    return c >= 0 && c < colCount() ? m_shownWidths[static_cast<std::size_t>(c)] : 0;
}

int StringGrid::shownColWidth(int c) const {
    return c >= 0 && c < colCount() ? widthShown(static_cast<std::size_t>(c)) : 0;
}

int StringGrid::widthShown(std::size_t c) const {
    return m_shownWidths[c] + m_roomWidths[c];
}

void StringGrid::setSpreadsRoom(bool spreads) {
    m_spreadsRoom = spreads;
    updateGeometries();
}

void StringGrid::setNameCol(int c) {
    if (c >= 0 && c < colCount()) {
        m_nameCols[static_cast<std::size_t>(c)] = true;
        updateGeometries();
    }
}

QString StringGrid::cell(int c, int r) const {
    return m_model->text(c, r);
}

void StringGrid::setCell(int c, int r, const QString& text) {
    m_model->setText(c, r, text);
}

void StringGrid::setCellNote(int c, int r, const QString& note) {
    m_model->setNote(c, r, note);
}

QString StringGrid::cellNote(int c, int r) const {
    return m_model->note(c, r);
}

std::uint64_t StringGrid::revision() const {
    return m_model->revision();
}

void StringGrid::setEditable(bool editable) {
    m_model->setEditable(editable);
    setEditTriggers(editable ? DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed
                             : NoEditTriggers);
}

bool StringGrid::isEditable() const {
    return m_model->isEditable();
}

void StringGrid::setRowLocked(int r, bool locked) {
    m_model->setRowLocked(r, locked);
}

bool StringGrid::isRowLocked(int r) const {
    return m_model->isRowLocked(r);
}

void StringGrid::setCellTip(int c, int r, const QString& tip) {
    m_model->setTip(c, r, tip);
}

QString StringGrid::cellTip(int c, int r) const {
    return m_model->tip(c, r);
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    m_model->announceChange();
    return QTableView::edit(index, trigger, event);
}

void StringGrid::setEditorValidator(const QValidator* validator) {
    m_delegate->setValidator(validator);
}

void StringGrid::commitEditor() {
    QWidget* editor = m_delegate->editor();
    if (editor != nullptr && state() == EditingState) {
        if (m_delegate->editorAcceptable()) {
            commitData(editor);
        }
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

print::GridSnapshot StringGrid::snapshot() const {
    const QFont& f = font();
    print::GridSnapshot result(
        colCount(), rowCount(), fixedRows(),
        print::PrintFont{f.family(), pointSizeOf(f), f.bold(), f.italic(), f.underline()});
    result.setFixedCols(fixedCols());
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < colCount(); ++c) {
            result.setCell(c, r, cell(c, r));
        }
    }
    return result;
}

void StringGrid::applyColWidths() {
    for (QTableView* view : {static_cast<QTableView*>(this), m_corner, m_top, m_left}) {
        for (int c = 0; c < colCount(); ++c) {
            view->horizontalHeader()->resizeSection(c, widthShown(static_cast<std::size_t>(c)));
        }
    }
    updateGeometries();
}

// The notice after filling covers every row, and fits the columns afresh from the widths set;
// a typed cell only widens its column, as finding what else is widest would mean reading it all.
void StringGrid::fitChangedCells(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    const bool everyRow = topLeft.row() == 0 && bottomRight.row() == rowCount() - 1;
    fitColumns(topLeft.column(), bottomRight.column(), topLeft.row(), bottomRight.row(), everyRow);
}

// Shows each column as wide as its widest text in rows firstRow..lastRow needs, but never
// narrower than the width set (fromSetWidths) or than it is shown now.
void StringGrid::fitColumns(int firstCol, int lastCol, int firstRow, int lastRow,
                            bool fromSetWidths) {
    if (firstCol > lastCol) {
        return;
    }
    // Row by row, as the cells lie in memory: column by column, reading the largest grid takes
    // several times as long.
    std::vector<qreal> widest(static_cast<std::size_t>(lastCol - firstCol + 1), 0);
    RecentWidths widths(*m_textWidths);
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstCol; c <= lastCol; ++c) {
            qreal& w = widest[static_cast<std::size_t>(c - firstCol)];
            w = std::max(w, widths.width(m_model->text(c, r)));
        }
    }
    const int padding = cellPadding();
    bool changed = false;
    for (int c = firstCol; c <= lastCol; ++c) {
        const auto col = static_cast<std::size_t>(c);
        const int texts =
            static_cast<int>(std::ceil(widest[static_cast<std::size_t>(c - firstCol)]));
        const int width =
            std::max(fromSetWidths ? m_colWidths[col] : m_shownWidths[col], texts + padding);
        if (width != m_shownWidths[col]) {
            showColWidth(c, width);
            changed = true;
        }
    }
    if (changed) {
        updateGeometries();
    }
}

void StringGrid::fitAllColumns() {
    fitColumns(0, colCount() - 1, 0, rowCount() - 1, true);
}

void StringGrid::showColWidth(int c, int pixels) {
    m_shownWidths[static_cast<std::size_t>(c)] = pixels;
    for (QTableView* view : {static_cast<QTableView*>(this), m_corner, m_top, m_left}) {
        view->horizontalHeader()->resizeSection(c, widthShown(static_cast<std::size_t>(c)));
    }
}

// The name columns take three quarters of the room; the quarter left, or all of it in a grid
// without names, goes to the other columns, so numbers stand a little apart but never far from
// the names they belong to. Pixels that do not share out evenly go to the first columns.
std::vector<int> StringGrid::roomShares(int room) const {
    const auto names = static_cast<int>(std::count(m_nameCols.begin(), m_nameCols.end(), true));
    const int others = static_cast<int>(m_nameCols.size()) - names;
    const int namesRoom = names == 0 ? 0 : others == 0 ? room : room * 3 / 4;
    std::vector<int> shares(m_nameCols.size(), 0);
    int namesLeft = namesRoom;
    int othersLeft = room - namesRoom;
    int namesToGo = names;
    int othersToGo = others;
    for (std::size_t c = 0; c < shares.size(); ++c) {
        int& left = m_nameCols[c] ? namesLeft : othersLeft;
        int& toGo = m_nameCols[c] ? namesToGo : othersToGo;
        shares[c] = (left + toGo - 1) / toGo;
        left -= shares[c];
        --toGo;
    }
    return shares;
}

// The room is the width the fixed columns' band and the scrolling cells have together, which
// stays the same however the fixed columns widen; what the columns need of it comes first.
void StringGrid::spreadRoom() {
    if (colCount() == 0 || colCount() != static_cast<int>(m_shownWidths.size())) {
        return; // the model is being given its new size
    }
    int needed = 0;
    for (const int width : m_shownWidths) {
        needed += width;
    }
    const int room =
        m_spreadsRoom ? std::max(viewport()->width() + m_leftBand->width() - needed, 0) : 0;
    const std::vector<int> shares = roomShares(room);
    if (shares == m_roomWidths) {
        return;
    }
    m_roomWidths = shares;
    for (QTableView* view : {static_cast<QTableView*>(this), m_corner, m_top, m_left}) {
        for (int c = 0; c < colCount(); ++c) {
            view->horizontalHeader()->resizeSection(c, widthShown(static_cast<std::size_t>(c)));
        }
    }
}

// The room a cell keeps beside its text: the style's margin on either side, and the grid line.
int StringGrid::cellPadding() const {
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return 2 * margin + (showGrid() ? 1 : 0);
}

void StringGrid::applyRowHeight() {
    for (QTableView* view : {static_cast<QTableView*>(this), m_corner, m_top, m_left}) {
        view->verticalHeader()->setDefaultSectionSize(m_rowHeight);
    }
    updateGeometries();
}

// Which view shows which cells; redone after every reset of the model, which forgets it.
void StringGrid::applyFixedCells() {
    const int fixedC = fixedCols();
    const int fixedR = fixedRows();
    for (int c = 0; c < colCount(); ++c) {
        const bool fixed = c < fixedC;
        setColumnHidden(c, fixed);
        m_top->setColumnHidden(c, fixed);
        m_left->setColumnHidden(c, !fixed);
        m_corner->setColumnHidden(c, !fixed);
    }
    // Only the rows that were or become fixed change: touching every one of a thousand rows
    // is needless work.
    const int rowsToTouch = std::min(rowCount(), std::max(fixedR, m_hiddenRows));
    for (int r = 0; r < rowsToTouch; ++r) {
        const bool fixed = r < fixedR;
        setRowHidden(r, fixed);
        m_left->setRowHidden(r, fixed);
    }
    m_hiddenRows = fixedR;
    updateGeometries();
}

int StringGrid::fixedWidth() const {
    int width = 0;
    for (int c = 0; c < std::min(fixedCols(), static_cast<int>(m_shownWidths.size())); ++c) {
        width += widthShown(static_cast<std::size_t>(c));
    }
    return width;
}

int StringGrid::fixedHeight() const {
    return std::min(fixedRows(), rowCount()) * m_rowHeight;
}

void StringGrid::updateGeometries() {
    if (m_corner == nullptr) { // the base class lays out before the overlays exist
        QTableView::updateGeometries();
        return;
    }
    spreadRoom();
    m_topBand->setExtent(fixedHeight());
    m_leftBand->setExtent(fixedWidth());
    QTableView::updateGeometries();
    const QRect top = m_topBand->geometry();
    const QRect left = m_leftBand->geometry();
    m_top->setGeometry(top);
    m_left->setGeometry(left);
    m_corner->setGeometry(left.x(), top.y(), left.width(), top.height());
    for (QTableView* overlay : {m_corner, m_top, m_left}) {
        overlay->raise();
    }
    m_top->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    m_left->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void StringGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        m_model->setFixedBackground(palette().color(QPalette::Button));
    } else if (event->type() == QEvent::FontChange) {
        m_textWidths = std::make_unique<CellTextWidth>(font());
        fitAllColumns();
    }
}

} // namespace quorvane::ui
