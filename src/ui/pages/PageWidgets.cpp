#include "ui/pages/PageWidgets.h"

#include "engine/IntConv.h"
#include "ui/common/Hints.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <array>
#include <vector>

namespace quorvane::ui {

namespace {

// The numbers a page shows by the ten thousand: scores, datums, IMPs, totals, VPs, pair, table
// and board numbers, all within a raw score's reach.
constexpr int SharedLowest = -8000;
constexpr int SharedHighest = 8000;

// Scores and pair numbers as they are typed: short, and all in ASCII.
constexpr qsizetype ShortText = 32;

} // namespace

QString number(VP vps, VPScale scale) {
    return vps.isWhole() && !HasDecimals(scale) ? number(static_cast<int>(vps.whole()))
                                                : QString::fromStdString(formatVPs(vps, scale));
}

// Each of the common numbers' texts is made once and then shared: a page filling its grid
// with 64,000 numbers then allocates nothing per cell, and clearing the grid frees nothing.
QString number(int value) {
    if (value < SharedLowest || value > SharedHighest) {
        return QString::number(value);
    }
    static std::vector<QString> shared(SharedHighest - SharedLowest + 1);
    QString& text = shared[static_cast<std::size_t>(value - SharedLowest)];
    if (text.isNull()) {
        text = QString::number(value);
    }
    return text;
}

// A page reads back every score cell when it is left, so a short text is converted in place
// rather than through an allocated copy. Any character beyond ASCII fails the conversion, as it
// would in the copy.
std::optional<int> numberFrom(const QString& typed) {
    if (typed.size() > ShortText) {
        return StrToInt(typed.toStdString());
    }
    std::array<char, ShortText> ascii{};
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const char16_t unit = typed[i].unicode();
        if (unit > 0x7f) {
            return std::nullopt;
        }
        ascii[static_cast<std::size_t>(i)] = static_cast<char>(unit);
    }
    return StrToInt(std::string_view(ascii.data(), static_cast<std::size_t>(typed.size())));
}

QString byeText() {
    return QCoreApplication::translate("quorvane::ui::PageWidgets", "bye");
}

QString pairNumberText(int pair) {
    return pair == 0 ? byeText() : number(pair);
}

std::optional<int> pairNumberFrom(const QString& typed) {
    if (typed.compare(byeText(), Qt::CaseInsensitive) == 0) {
        return 0;
    }
    return numberFrom(typed);
}

void setFittedText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void setTextWithin(QLabel* label, const QString& whole, int room) {
    const QString shown = label->fontMetrics().elidedText(whole, Qt::ElideRight, std::max(room, 0));
    setFittedText(label, shown);
    setHint(*label, shown == whole ? QString() : whole);
    label->setAccessibleName(whole);
}

} // namespace quorvane::ui
