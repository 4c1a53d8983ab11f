#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

// A video slide's file and transport: a web address becomes the cached file's path (a newer
// source wins), a local path is used as it is; each command number is carried out once, and
// the first after a new file always.
class PresentationVideoSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString command READ command WRITE setCommand NOTIFY commandChanged)
    Q_PROPERTY(qint64 commandNonce READ commandNonce WRITE setCommandNonce NOTIFY commandChanged)
    Q_PROPERTY(QUrl localFile READ localFile NOTIFY localFileChanged)
    Q_PROPERTY(bool failed READ failed WRITE setFailed NOTIFY failedChanged)
public:
    explicit PresentationVideoSource(QObject *parent = nullptr);
    ~PresentationVideoSource() override;

    QString source() const { return m_source; }
    void setSource(const QString &source);
    QString command() const { return m_command; }
    void setCommand(const QString &command);
    qint64 commandNonce() const { return m_nonce; }
    void setCommandNonce(qint64 nonce);
    QUrl localFile() const { return m_localFile; }
    bool failed() const { return m_failed; }
    void setFailed(bool failed);

    // Loads the source again (the retry after a failed download).
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void sourceChanged();
    void commandChanged();
    void localFileChanged();
    void failedChanged();
    // "play", "pause", "stop", "toggle_mute", "set_volume" (0..1) or "seek_to" (milliseconds).
    void commandReady(const QString &kind, double value);

private:
    void applyCommand();

    QString m_source;
    QString m_command;
    qint64 m_nonce = 0;
    qint64 m_appliedNonce = -1;
    QUrl m_localFile;
    bool m_failed = false;
    quint64 m_generation = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace melodeck
