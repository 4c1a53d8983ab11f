#include "features/lyrics_presentation/media/presentation_video_source.h"

#include "features/lyrics_presentation/media/presentation_media_cache.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

PresentationVideoSource::PresentationVideoSource(QObject *parent) : QObject(parent) {}

PresentationVideoSource::~PresentationVideoSource()
{
    *m_alive = false;
}

void PresentationVideoSource::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    reload();
}

void PresentationVideoSource::reload()
{
    const quint64 generation = ++m_generation;
    m_appliedNonce = -1;
    setFailed(false);
    if (!m_localFile.isEmpty()) {
        m_localFile.clear();
        Q_EMIT localFileChanged();
    }
    if (m_source.isEmpty())
        return;
    if (!m_source.startsWith("https://"_L1) && !m_source.startsWith("http://"_L1)) {
        m_localFile = QUrl::fromLocalFile(m_source);
        Q_EMIT localFileChanged();
        applyCommand();
        return;
    }
    ProviderContainer *container = containerForEngine(qmlEngine(this));
    if (container == nullptr) {
        setFailed(true);
        return;
    }
    auto cache = container->read(presentationMediaCacheProvider);
    auto resolve = [](PresentationVideoSource *self, std::weak_ptr<bool> alive, quint64 generation,
                      std::shared_ptr<PresentationMediaCache> cache,
                      QString address) -> QCoro::Task<> {
        QString path;
        try {
            auto finding = cache->videoPath(address);
            path = co_await finding;
        } catch (const std::exception &) {
            path.clear();
        }
        // A newer source, or a view that went, takes no late answer.
        if (alive.expired() || self->m_generation != generation)
            co_return;
        if (path.isEmpty()) {
            self->setFailed(true);
            co_return;
        }
        self->m_localFile = QUrl::fromLocalFile(path);
        Q_EMIT self->localFileChanged();
        self->applyCommand();
    };
    resolve(this, m_alive, generation, cache, m_source);
}

void PresentationVideoSource::setCommand(const QString &command)
{
    if (command == m_command)
        return;
    m_command = command;
    Q_EMIT commandChanged();
    applyCommand();
}

void PresentationVideoSource::setCommandNonce(qint64 nonce)
{
    if (nonce == m_nonce)
        return;
    m_nonce = nonce;
    Q_EMIT commandChanged();
    applyCommand();
}

void PresentationVideoSource::setFailed(bool failed)
{
    if (failed == m_failed)
        return;
    m_failed = failed;
    Q_EMIT failedChanged();
}

void PresentationVideoSource::applyCommand()
{
    if (m_localFile.isEmpty() || m_nonce == m_appliedNonce)
        return;
    m_appliedNonce = m_nonce;
    if (m_command.isEmpty())
        return;
    const qsizetype colon = m_command.indexOf(u':');
    const QString kind = colon < 0 ? m_command : m_command.left(colon);
    const double value = colon < 0 ? 0 : m_command.mid(colon + 1).toDouble();
    if (kind == "play"_L1 || kind == "pause"_L1 || kind == "stop"_L1 || kind == "toggle_mute"_L1)
        Q_EMIT commandReady(kind, 0);
    else if (kind == "set_volume"_L1)
        Q_EMIT commandReady(kind, std::clamp(value, 0.0, 1.0));
    else if (kind == "seek_to"_L1)
        Q_EMIT commandReady(kind, std::max(0.0, value));
}

} // namespace melodeck
