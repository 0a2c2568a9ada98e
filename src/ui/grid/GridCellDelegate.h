#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>

namespace quorvane::ui {

// Paints the string grid's cells as the style paints any item view's, but lays out each
// distinct text once: the style lays a cell's text out afresh, twice over, every time it paints
// the cell, and a page of a thousand rows repaints a few hundred cells on every change of page
// or scroll step. The style still draws each cell's background and selection; a cell it would
// draw otherwise than as one whole line of text (wrapped, cut short, focused, being edited) it
// draws wholly itself.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    struct LayoutKey {
        QString text;
        int lineWidth;
        int alignment;
        QTextOption::WrapMode wrap;
        bool operator==(const LayoutKey&) const = default;
    };
    friend size_t qHash(const LayoutKey& key, size_t seed) {
        return qHashMulti(seed, key.text, key.lineWidth, key.alignment, int(key.wrap));
    }

    const QTextLayout& laidOut(const QString& text, const QFont& font, const QTextOption& option,
                               int lineWidth) const;

    mutable QFont m_font;
    mutable QHash<LayoutKey, std::shared_ptr<QTextLayout>> m_layouts;
};

} // namespace quorvane::ui
