#include "features/songs/songs_import_points.h"

#include "registry/provider_container.h"
#include "registry/qml_holder.h"
#include "shell/main_screen/detached.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/import_port.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

SongsImportPoints::SongsImportPoints(QObject *parent) : QObject(parent) {}

SongsImportPoints::~SongsImportPoints() = default;

void SongsImportPoints::componentComplete()
{
    if (ProviderContainer *container = containerForEngine(qmlEngine(this)))
        start(*container);
}

void SongsImportPoints::start(ProviderContainer &container)
{
    if (m_started)
        return;
    m_started = true;
    m_container = &container;
    QPointer<SongsImportPoints> self(this);
    m_review = container.listen(importReviewStatePortProvider, [self](auto &, auto &) {
        if (self)
            emit self->changed();
    });
    emit changed();
}

QUrl SongsImportPoints::activityCard() const
{
    return m_container ? m_container->read(importPortProvider).songsImportActivityCard : QUrl();
}

QUrl SongsImportPoints::reviewBanner() const
{
    return m_container ? m_container->read(importPortProvider).importReviewContextBanner : QUrl();
}

QUrl SongsImportPoints::resultsScreen() const
{
    return m_container ? m_container->read(importPortProvider).resultsScreen : QUrl();
}

void SongsImportPoints::openHistory()
{
    if (m_container)
        m_container->read(shellNavigatorProvider)
            ->push(m_container->read(importPortProvider).historyScreen, {{u"importId"_s, -1}});
}

bool SongsImportPoints::historyAvailable() const
{
    return m_container && m_container->read(importPortProvider).available;
}

bool SongsImportPoints::hasActiveReview() const
{
    return m_container &&
           m_container->read(importReviewStatePortProvider).activeReviewImportId.has_value();
}

QString SongsImportPoints::activeReviewName() const
{
    return m_container ? m_container->read(importReviewStatePortProvider).activeReviewImportName
                       : QString();
}

int SongsImportPoints::reviewSongCount() const
{
    return m_container
               ? int(m_container->read(importReviewStatePortProvider).activeReviewSongs.size())
               : 0;
}

void SongsImportPoints::closeReview()
{
    if (m_container)
        m_container->read(importPortProvider).closeImportReview(*m_container);
}

void SongsImportPoints::markReviewed(qint64 songId)
{
    if (!m_container)
        return;
    const ImportPort port = m_container->read(importPortProvider);
    runDetached(port.markImportSongReviewed(*m_container, songId, std::nullopt, true));
}

void SongsImportPoints::songEdited(qint64 songId)
{
    if (!m_container)
        return;
    const ImportPort port = m_container->read(importPortProvider);
    runDetached(port.markImportSongReviewed(*m_container, songId, std::nullopt, false));
}

} // namespace melodeck
