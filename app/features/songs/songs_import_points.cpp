/*
 * Gives the songs screens a QML view of the import ports. Nothing is stored here: getters read the
 * registry when asked, and the change signal makes bindings ask again. Before the object is
 * attached there is no registry, so getters answer empty and actions do nothing.
 */
#include "features/songs/songs_import_points.h"

#include "registry/provider_container.h"
#include "shell/main_screen/detached.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/import_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongsImportPoints::SongsImportPoints(QObject *parent) : ScreenState(parent) {}

SongsImportPoints::~SongsImportPoints() = default;

void SongsImportPoints::attached()
{
    // The review state is what gets listened to; values from importPortProvider are read again
    // along with it, as they share the one signal.
    listen(importReviewStatePortProvider, [this](auto &, auto &) { emit changed(); });
    // Bindings evaluated before attaching got the empty answers, so they must be told to read once
    // more.
    emit changed();
}

QUrl SongsImportPoints::activityCard() const
{
    return registry() ? registry()->read(importPortProvider).songsImportActivityCard : QUrl();
}

QUrl SongsImportPoints::reviewBanner() const
{
    return registry() ? registry()->read(importPortProvider).importReviewContextBanner : QUrl();
}

QUrl SongsImportPoints::resultsScreen() const
{
    return registry() ? registry()->read(importPortProvider).resultsScreen : QUrl();
}

void SongsImportPoints::openHistory()
{
    if (registry())
        registry()
            ->read(shellNavigatorProvider)
            ->push(registry()->read(importPortProvider).historyScreen, {{u"importId"_s, -1}});
}

bool SongsImportPoints::historyAvailable() const
{
    return registry() && registry()->read(importPortProvider).available;
}

bool SongsImportPoints::hasActiveReview() const
{
    return registry() &&
           registry()->read(importReviewStatePortProvider).activeReviewImportId.has_value();
}

QString SongsImportPoints::activeReviewName() const
{
    return registry() ? registry()->read(importReviewStatePortProvider).activeReviewImportName
                      : QString();
}

int SongsImportPoints::reviewSongCount() const
{
    // The property is an int while the list size is a qsizetype, hence the cast.
    return registry()
               ? int(registry()->read(importReviewStatePortProvider).activeReviewSongs.size())
               : 0;
}

void SongsImportPoints::closeReview()
{
    if (registry())
        registry()->read(importPortProvider).closeImportReview(*registry());
}

void SongsImportPoints::markReviewed(qint64 songId)
{
    if (!registry())
        return;
    const ImportPort port = registry()->read(importPortProvider);
    // The last argument asks for the report on a song that still needs review; songEdited passes
    // false to leave it out. The task runs detached, so the caller does not wait for its end.
    runDetached(port.markImportSongReviewed(*registry(), songId, std::nullopt, true));
}

void SongsImportPoints::songEdited(qint64 songId)
{
    if (!registry())
        return;
    const ImportPort port = registry()->read(importPortProvider);
    runDetached(port.markImportSongReviewed(*registry(), songId, std::nullopt, false));
}

} // namespace melodeck
