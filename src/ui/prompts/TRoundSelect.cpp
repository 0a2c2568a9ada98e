/*
 * Builds a dialog whose radio buttons are remade at each show event from the scored rounds of the
 * event given to setEvent. showEvent runs FormShow, which counts those rounds, makes the buttons,
 * checks the last and then sizes and places them. The order matters, as placeItems uses the column
 * count and group size that sizeToItems leaves. A button's id in m_choice equals its index in
 * m_items, so the checked id is the draw basis.
 */
#include "ui/prompts/TRoundSelect.h"

#include "engine/Model.h"
#include "ui/common/Controls.h"
#include "ui/common/Fonts.h"
#include "ui/common/Hints.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace quorvane::ui {

namespace {

constexpr int ItemsPerColumn = 8;

QString standingsItem(int round) {
    return TRoundSelect::tr("Use standings after round %1").arg(round);
}

} // namespace

TRoundSelect::TRoundSelect(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RoundSelect"));
    setWindowTitle(QString());
    setFont(sansFontPoints(8));
    resize(783, 540);

    m_group = new QGroupBox(tr("How should I select pairings for the draw?"), this);
    m_group->setObjectName(QStringLiteral("RadioGroup1"));
    m_group->setFont(sansFontPoints(12));
    m_group->move(112, 48);
    m_choice = new QButtonGroup(this);

    m_ok = makeButton(this, QStringLiteral("RndSelOK"), tr("&OK"), QRect(24, 136, 75, 25));
    m_ok->setFont(sansFontPoints(12));
    m_ok->setDefault(true);
    setHint(*m_ok, tr("Draws the round on the basis chosen above."));
    connect(m_ok, &QPushButton::clicked, this, &TRoundSelect::RndSelOKClick);
    auto* cancel =
        makeButton(this, QStringLiteral("RndSelCancel"), tr("&Cancel"), QRect(24, 168, 75, 25));
    cancel->setFont(sansFontPoints(12));
    setHint(*cancel, tr("Makes no draw and changes nothing."));
    connect(cancel, &QPushButton::clicked, this, &TRoundSelect::reject);
    setItems(0);
}

void TRoundSelect::setEvent(const EventModel& model) {
    // Keeps only the address, so the event must outlive later showings of the dialog.
    m_model = &model;
}

void TRoundSelect::showEvent(QShowEvent* event) {
    // Runs first so that the base class, which positions the dialog, works with its final size.
    FormShow();
    QDialog::showEvent(event);
}

void TRoundSelect::FormShow() {
    const int n = scoredRunLength();
    setItems(n);
    // There are n + 1 items, so index n exists even with no scored round, when it is the random
    // draw.
    m_items[static_cast<std::size_t>(n)]->setChecked(true);
    sizeToItems(n);
    placeItems();
}

void TRoundSelect::RndSelOKClick() {
    accept();
}

// A scored round after an unscored one is not offered: the standings after it would rest on a
// round without results.
int TRoundSelect::scoredRunLength() const {
    int n = 0;
    // Both limits are tested before RoundList is read, so no index above MaxRounds is used. With
    // rounds 1, 2 and 4 scored, n stops at 2.
    while (m_model != nullptr && n + 1 <= m_model->NRoundsToPlay && n + 1 <= MaxRounds &&
           m_model->RoundList[n + 1].ScoresDone) {
        ++n;
    }
    return n;
}

void TRoundSelect::setItems(int standingsItems) {
    for (QRadioButton* item : m_items) {
        // Deleting a button also takes it out of m_choice and the group box, so the ids can start
        // from 0 again.
        delete item;
    }
    m_items.clear();
    for (int i = 0; i <= standingsItems; ++i) {
        auto* item = new QRadioButton(i == 0 ? tr("Select randomly") : standingsItem(i), m_group);
        m_choice->addButton(item, i);
        // A child made after its parent became visible stays hidden until it is shown.
        item->show();
        m_items.push_back(item);
    }
}

// Widths are measured in the dialog's own font, not in the group's larger one.
void TRoundSelect::sizeToItems(int standingsItems) {
    // The random item counts too: 7 rounds make eight items in one column, 8 rounds make nine in
    // two.
    m_columns = standingsItems / ItemsPerColumn + 1;
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(standingsItem(100)) * m_columns;
    const int captionWidth = metrics.horizontalAdvance(m_group->title());
    if (captionWidth + 150 > width) {
        width = captionWidth + 150;
    }
    // Three rounds give 30 * 4 + 30 = 150; seven give 270, where the height stays as further
    // columns are added.
    const int height = standingsItems >= ItemsPerColumn ? 270 : 30 * (standingsItems + 1) + 30;
    m_group->resize(width, height);
    resize(width + 150, height + 150);
}

// The items fill the group column by column, evenly spaced below its caption.
void TRoundSelect::placeItems() {
    const int count = static_cast<int>(m_items.size());
    // Rounds up: nine items in two columns give five rows, so item 6 lands in the second column,
    // second row. There is at least one item, so rows is never zero.
    const int rows = (count + m_columns - 1) / m_columns;
    const int top = QFontMetrics(m_group->font()).height();
    const int rowHeight = (m_group->height() - top - 4) / rows;
    const int colWidth = (m_group->width() - 16) / m_columns;
    for (int i = 0; i < count; ++i) {
        m_items[static_cast<std::size_t>(i)]->setGeometry(
            8 + (i / rows) * colWidth, top + (i % rows) * rowHeight, colWidth - 4, rowHeight);
    }
}

int TRoundSelect::itemIndex() const {
    // Gives -1 while no button is checked, as before the first showing.
    return m_choice->checkedId();
}

QStringList TRoundSelect::items() const {
    QStringList result;
    for (const QRadioButton* item : m_items) {
        result << item->text();
    }
    return result;
}

} // namespace quorvane::ui
