#pragma once

#include <QLocalServer>
#include <QObject>
#include <QUrl>

namespace melodeck {

// One running main window per user: a later start hands its link (or nothing) to the
// running instance over a local socket and leaves. A message is untrusted input: one line
// of at most 2 KB holding one URL; anything else is refused with an answer, and the running
// instance tells its user. A later start that reaches a listening instance never takes its
// place, whatever the answer: only a socket file that nothing accepts on is stale.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype kMaxMessageBytes = 2048;

    // What became of a start's hand-over.
    enum class Handover {
        NoInstance, // nothing accepts on the name: this start is the main instance
        Accepted,
        Refused,    // too long or not one link
        Unanswered, // connected, but no answer in time: the message waits in the socket
    };

    using QObject::QObject;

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
    void accept();
    void read(QLocalSocket *socket);
    void answer(QLocalSocket *socket, const char *reply);

    QLocalServer m_server;
};

} // namespace melodeck
