#pragma once

#include <QHeaderView>

namespace quorvane::ui {

// A header of the string grid that only keeps room: the grid's fixed rows or columns are drawn
// over it, so it is exactly as deep as they are and draws nothing itself.
class BandHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit BandHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setExtent(int pixels);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_extent = 0;
};

} // namespace quorvane::ui
