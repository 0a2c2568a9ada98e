#include "ui/TSwissPairs.h"

#include <QMenuBar>
#include <QTabWidget>

namespace quorvane::ui {

TSwissPairs::TSwissPairs(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("SwissPairs"));
    setWindowTitle(QStringLiteral("Quorvane Scoring Program"));
    setGeometry(118, 117, 772, 589);

    auto* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File1"));
    file->addAction(QStringLiteral("Open"))->setObjectName(QStringLiteral("Open"));
    file->addAction(QStringLiteral("Save"))->setObjectName(QStringLiteral("Save"));
    auto* quit = file->addAction(QStringLiteral("Quit"));
    quit->setObjectName(QStringLiteral("Quit"));
    connect(quit, &QAction::triggered, this, &TSwissPairs::QuitClick);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    m_pageControl = new QTabWidget(central);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    m_pageControl->setGeometry(32, 16, 697, 521);
}

void TSwissPairs::QuitClick() {
    close();
}

} // namespace quorvane::ui
