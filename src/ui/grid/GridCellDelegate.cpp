#include "ui/grid/GridCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLine>

namespace quorvane::ui {

namespace {

// Far more than the distinct texts of a whole event's pages at a few column widths; past it the
// layouts are forgotten and made afresh, so scrolling through ever new texts cannot make the
// memory grow without end.
constexpr qsizetype MaxRemembered = 1 << 14;

// The cells whose whole look the style's own painting gives and this delegate's would not
// repeat: anything beside the text, the focus frame drawn over it, the frame of a cell being
// edited.
bool isPlainText(const QStyleOptionViewItem& option) {
    constexpr auto beyondText =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    return !option.text.isEmpty() && (option.features & beyondText) == 0 &&
           !option.state.testFlag(QStyle::State_HasFocus) &&
           !option.state.testFlag(QStyle::State_Editing);
}

QPalette::ColorGroup colorGroupOf(const QStyleOptionViewItem& option) {
    if (!option.state.testFlag(QStyle::State_Enabled)) {
        return QPalette::Disabled;
    }
    return option.state.testFlag(QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

QColor textColorOf(const QStyleOptionViewItem& option) {
    const auto role =
        option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    return option.palette.color(colorGroupOf(option), role);
}

} // namespace

// The text goes where the style's item painting puts a line that fits: inside the cell less the
// focus frame's margin and one pixel on either side, aligned across as the cell asks, and
// centred down by the layout's rounded height.
void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    const bool wraps = item.features.testFlag(QStyleOptionViewItem::WrapText);
    textOption.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
    textOption.setTextDirection(item.direction);
    textOption.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
    if (!isPlainText(item)) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        return;
    }
    const QTextLayout& layout = laidOut(item.text, item.font, textOption, textRect.width());
    if (layout.lineCount() != 1 || layout.lineAt(0).naturalTextWidth() > textRect.width()) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        return;
    }
    const QColor color = textColorOf(item);
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                                             layout.boundingRect().size().toSize(), textRect);
    painter->save();
    painter->setClipRect(item.rect);
    painter->setPen(color);
    layout.draw(painter, QPointF(textRect.x(), placed.top()));
    painter->restore();
}

const QTextLayout& GridCellDelegate::laidOut(const QString& text, const QFont& font,
                                             const QTextOption& option, int lineWidth) const {
    if (font != m_font || m_layouts.size() >= MaxRemembered) {
        m_layouts.clear();
        m_font = font;
    }
    const LayoutKey key{text, lineWidth, static_cast<int>(option.alignment()), option.wrapMode()};
    auto& slot = m_layouts[key];
    if (!slot) {
        slot = std::make_shared<QTextLayout>(text, font);
        slot->setCacheEnabled(true); // keeps the shaped glyphs for drawing
        slot->setTextOption(option);
        slot->beginLayout();
        for (QTextLine line = slot->createLine(); line.isValid(); line = slot->createLine()) {
            line.setLineWidth(lineWidth);
        }
        slot->endLayout();
    }
    return *slot;
}

} // namespace quorvane::ui
