#pragma once

#include <QLocalServer>
#include <QObject>
#include <QUrl>

namespace melodeck {

// One running main window per user: a later start hands its link (or nothing) to the
// running instance over a local socket and leaves. A message is untrusted input: one line
// of at most 2 KB holding one URL; anything else is dropped unread.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype kMaxMessageBytes = 2048;

    using QObject::QObject;

    // The per-user socket name for a preferences file.
    static QString serverName(const QString &preferencesPath);
    // Hands `link` (may be empty) to a running instance; true when one accepted it.
    static bool forward(const QString &name, const QUrl &link, int timeoutMs = 1000);

    // Listens for later starts; false when another process holds the name.
    bool listen(const QString &name);

Q_SIGNALS:
    // A later start: its link when it had one; the window is to come forward.
    void activationRequested();
    void linkReceived(const QUrl &link);

private:
    void accept();
    void handleMessage(const QByteArray &line);

    QLocalServer m_server;
};

} // namespace melodeck
