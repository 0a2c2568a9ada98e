#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace quorvane::test {

// Answers the next modal window once it is up: polls for it, hands it to the answer once, and
// gives up after a few seconds so that a box that never comes cannot hang the run. A single
// timer shot would fire before the code under test has opened its box.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : m_answer(std::move(answer)) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start(10);
    }

    bool answered() const { return m_answered; }

private:
    void poll() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            m_poll.stop();
            m_answered = true;
            m_answer(modal);
        } else if (++m_polls > 500) {
            m_poll.stop();
        }
    }

    std::function<void(QWidget*)> m_answer;
    QTimer m_poll;
    int m_polls = 0;
    bool m_answered = false;
};

} // namespace quorvane::test
