#pragma once

#include <QLocalServer>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace melodeck {

// One running main window per user: a later start hands its link (or nothing) to the
// running instance over a local socket and leaves. A message is untrusted input: one line
// of at most 2 KB holding one URL; anything else is refused with an answer, and the running
// instance tells its user. A later start that reaches a listening instance never takes its
// place, whatever the answer: only a socket file that nothing accepts on is stale. So that the
// name is never lost, a hand-over that sends no line in time is closed, the hand-overs held
// at once are capped, and a server that stopped listening (Qt closes it when an accept fails,
// at the open-file limit) listens again.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype kMaxMessageBytes = 2048;

    struct Limits
    {
        // A later start sends its line at once.
        std::chrono::milliseconds lineWait = std::chrono::seconds(2);
        // More are closed as they come.
        int connections = 16;
        // How often the server is checked while no hand-over ends.
        std::chrono::milliseconds listenCheck = std::chrono::seconds(5);
    };

    // What became of a start's hand-over.
    enum class Handover {
        NoInstance, // nothing accepts on the name: this start is the main instance
        Accepted,
        Refused,    // too long or not one link
        Unanswered, // connected, but no answer in time: the message waits in the socket
    };

    explicit SingleInstance(QObject *parent = nullptr) : SingleInstance(Limits{}, parent) {}
    explicit SingleInstance(Limits limits, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The per-user socket name for a preferences file.
    static QString serverName(const QString &preferencesPath);
    // Hands `link` (may be empty) to a running instance.
    static Handover forward(const QString &name, const QUrl &link, int timeoutMs = 1000);

    // Listens for later starts; false when another process holds the name.
    bool listen(const QString &name);

Q_SIGNALS:
    // A later start: its link when it had one; the window is to come forward.
    void activationRequested();
    void linkReceived(const QUrl &link);
    // A later start's message was refused.
    void linkRefused();

private:
    bool listenOn(const QString &name);
    void keepListening();
    void accept();
    void hold(QLocalSocket *socket);
    void read(QLocalSocket *socket);
    void answer(QLocalSocket *socket, const char *reply);

    Limits m_limits;
    // Before the server, whose held hand-overs count down as they go with it.
    QString m_name;
    int m_held = 0;
    QLocalServer m_server;
    QTimer m_listenCheck;
};

} // namespace melodeck
