#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace quorvane::ui {

// "Quorvane Help": the program's manual, a few short pages on the tasks of an event, read in a
// window of its own beside the main one. Its pages are compiled into the program.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the manual at that page and section, brought to the front with the focus.
    void showTopic(const QUrl& topic);
    QTextBrowser* browser() const { return m_browser; }

private:
    QPushButton* makeButton(const char* name, const QString& caption, const QString& hint);

    QTextBrowser* m_browser;
};

} // namespace quorvane::ui
