// A Qt plugin that the tests of the built program load into it (QT_QPA_GENERIC_PLUGINS), to see
// the program from inside as the director would: every message box's text is written to
// standard output and the box answered with OK; once the window has stood for a second
// without a new box, the window's title, icon sizes, its status line and a few texts of the
// Event Setup page are written, and the program is told to end.

#include <QAbstractButton>
#include <QApplication>
#include <QGenericPlugin>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int PollMs = 50;
constexpr int QuietPolls = 20;
constexpr int GiveUpPolls = 400;

class Probe final : public QObject {
public:
    Probe() {
        connect(&m_poll, &QTimer::timeout, this, &Probe::poll);
        m_poll.start(PollMs);
    }

private:
    void poll() {
        if (++m_polls > GiveUpPolls) {
            say(QStringLiteral("probe: the program never settled"));
            QCoreApplication::exit(3);
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            say(QStringLiteral("message: ") + box->text());
            box->button(QMessageBox::Ok)->click();
            m_quiet = 0;
            return;
        }
        QMainWindow* window = mainWindow();
        if (window == nullptr || !window->isVisible() || ++m_quiet < QuietPolls) {
            return;
        }
        m_poll.stop();
        report(*window);
        QCoreApplication::quit();
    }

    static QMainWindow* mainWindow() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<QMainWindow*>(w)) {
                return window;
            }
        }
        return nullptr;
    }

    static void report(const QMainWindow& window) {
        say(QStringLiteral("title: ") + window.windowTitle());
        QStringList sizes;
        for (const QSize& size : QApplication::windowIcon().availableSizes()) {
            sizes << QString::number(size.width()) + u'x' + QString::number(size.height());
        }
        say(QStringLiteral("icon: ") + sizes.join(u' '));
        const auto* status = window.findChild<QLabel*>(QStringLiteral("StatusAnnouncement"));
        say(QStringLiteral("status: ") + (status ? status->text() : QStringLiteral("(missing)")));
        for (const char* name : {"EventName", "EventDate"}) {
            const auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(name));
            say(QString::fromLatin1(name) + QStringLiteral(": ") +
                (edit ? edit->text() : QStringLiteral("(missing)")));
        }
    }

    static void say(const QString& line) { QTextStream(stdout) << line << Qt::endl; }

    QTimer m_poll;
    int m_polls = 0;
    int m_quiet = 0;
};

class ProbePlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    QObject* create(const QString&, const QString&) override { return new Probe; }
};

} // namespace

#include "ProbePlugin.moc"
