#pragma once

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class StringGrid;

// Where a page's controls stand and what they are called. Labels grow from their top-left
// corner to fit the text they are given.
struct GridPageLayout {
    QString title;
    QPoint titleAt;
    QFont titleFont;
    QString eventName;
    QPoint eventNameAt;
    QString eventDate;
    QPoint eventDateAt;
    QFont eventFont;
    QString grid;
    QRect gridPlace;
    QFont gridFont;
    QString print;
    QRect printPlace;
};

// A page that shows one grid of the current round under a title, with the event's name and date
// beside it and a Print button. The print commands read the title, the grid and the event-name
// label's font from here.
class GridPage : public QWidget {
    Q_OBJECT

public:
    QLabel* titleLabel() const { return m_title; }
    QLabel* eventNameLabel() const { return m_eventName; }
    StringGrid* grid() const { return m_grid; }
    QPushButton* printButton() const { return m_print; }

    // The window is `growth` larger than the size it was drawn at: the grid grows by as much,
    // and the controls beside or above its right part follow its right edge. At no growth
    // every control stands where the layout put it. The grid keeps a size it can be used at
    // when the window is made smaller than it was drawn.
    void fitToGrowth(const QSize& growth);

    // The director typed into cell (c, r) of the grid and left it: a page whose event holds
    // the cell as typed (a score, a name) stores it in the current round at once, so that the
    // typing is a change of its own. True when it stored it; a page that checks its cells
    // together before the event takes them (the draw) leaves them in the grid.
    virtual bool storeTypedCell(int c, int r);

protected:
    // The page's objectName, and its caption, which is also the grid's accessible name.
    GridPage(const QString& name, const QString& caption, const GridPageLayout& layout,
             QWidget* parent);

    // Sets the title and shows the event's name and date as they stand.
    void showHeading(const QString& title, const EventModel& model);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeBesideGrid();
    void fitEventLabel(QWidget* control, int room);

    QLabel* m_title;
    QLabel* m_eventName;
    QLabel* m_eventDate;
    StringGrid* m_grid;
    QPushButton* m_print;
    QRect m_designedGrid;
    // Where each control was put, seen before its first move.
    QHash<QWidget*, QPoint> m_designedPlaces;
    // The event's name and date as the model holds them; their labels may show them shortened.
    QHash<QWidget*, QString> m_eventTexts;
};

} // namespace quorvane::ui
