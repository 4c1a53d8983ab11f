#pragma once

#include "models/api/organization_response.h"
#include "models/api/song_response.h"
#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The imported-songs state's request to show the imported songs in the songs tab: a
// counter raised with each request and the organisation of those songs (none: personal).
struct ImportedSongsRequest
{
    int counter = 0;
    std::optional<qint64> organizationId;
    bool operator==(const ImportedSongsRequest &) const = default;
};

// The running import as the homes read it.
struct RunningSongImport
{
    // Its status is not idle.
    bool active = false;
    // The import detail's id, else the import's id; none without an import.
    std::optional<qint64> currentImportId;
    bool operator==(const RunningSongImport &) const = default;
};

// What the songs screens show of the imported songs: the new-import labels, the songs that
// await review, and the import under review (its songs replace the song list meanwhile).
struct ImportReviewState
{
    QSet<qint64> highlightedSongIds;
    QSet<qint64> reviewSongIds;
    std::optional<qint64> activeReviewImportId;
    QString activeReviewImportName;
    QList<SongResponse> activeReviewSongs;
    bool operator==(const ImportReviewState &other) const
    {
        return highlightedSongIds == other.highlightedSongIds &&
               reviewSongIds == other.reviewSongIds &&
               activeReviewImportId == other.activeReviewImportId &&
               activeReviewImportName == other.activeReviewImportName &&
               sameSongs(activeReviewSongs, other.activeReviewSongs);
    }

private:
    static bool sameSongs(const QList<SongResponse> &a, const QList<SongResponse> &b)
    {
        return std::equal(
            a.cbegin(), a.cend(), b.cbegin(), b.cend(),
            [](const SongResponse &x, const SongResponse &y) { return x.sharesDataWith(y); });
    }
};

// An import started from the add-song choices.
enum class SongImportAction { Text, Camera, Gallery, Document };

// Where an import issue of the home attention stands: settled when its review batch has no
// pending songs, or without a batch when its loaded detail needs no review.
struct ImportAttention
{
    bool settled = false;
    // The review batch's name; empty without one.
    QString batchName;
};

// The song import as the shell reaches it.
//
// Tab 5: no inputs. History (pushed): `importId` (-1 for the default form). Results
// (pushed): `importId`, `importName`, `notificationId`.
struct ImportPort
{
    // Set by the import when it fills the port; until then the import choices stay disabled.
    bool available = false;
    QUrl workspace = shellScreenUrl(QStringLiteral("ImportWorkspacePlaceholder"));
    QUrl historyScreen = shellScreenUrl(QStringLiteral("ImportHistoryPlaceholder"));
    QUrl resultsScreen = shellScreenUrl(QStringLiteral("ImportResultsPlaceholder"));
    // The songs library's import area (no inputs) and the banner above the songs of the
    // import under review (`name`, `count`, `closeHandler`); empty: they take no room.
    QUrl songsImportActivityCard;
    QUrl importReviewContextBanner;
    // Marks a song of an import reviewed (none: the import under review); with
    // `reportPending` a song the service still wants reviewed says so in a toast.
    std::function<QCoro::Task<>(ProviderContainer &, qint64 songId, std::optional<qint64> importId,
                                bool reportPending)>
        markImportSongReviewed = [](auto &, auto, auto, auto) -> QCoro::Task<> { co_return; };
    // The first page of the import history, reloaded.
    std::function<void(ProviderContainer &)> refreshHistory = [](auto &) {};
    std::function<ImportAttention(ProviderContainer &, qint64)> importAttention = [](auto &, auto) {
        return ImportAttention{};
    };
    // Dismisses the import issue and marks its notification read.
    std::function<void(ProviderContainer &, qint64 importId, qint64 notificationId)>
        settleImportAttention = [](auto &, auto, auto) {};
    std::function<void(ProviderContainer &)> closeImportReview = [](auto &) {};
    // Where a new song goes: the target picker over the organisations; none when dismissed,
    // else the chosen organisation (none inside: the personal library).
    std::function<QCoro::Task<std::optional<std::optional<qint64>>>(ProviderContainer &,
                                                                    QList<OrganizationResponse>)>
        showImportTargetPicker =
            [](auto &, auto) -> QCoro::Task<std::optional<std::optional<qint64>>> {
        co_return std::nullopt;
    };
    // Runs an import flow for the organisation (none: personal) and completes when the flow
    // has handed the import over (not when the import ends); refuses with its own toast while
    // another import runs.
    std::function<QCoro::Task<>(ProviderContainer &, SongImportAction, std::optional<qint64>)>
        runSongImportAction = [](auto &, auto, auto) -> QCoro::Task<> { co_return; };
};

extern const Provider<ImportPort> importPortProvider;

// Watched: the owner overrides each with a provider that watches its state holder.
extern const Provider<ImportedSongsRequest> importedSongsRequestProvider;
// The running import; idle until the import lands.
extern const Provider<RunningSongImport> songImportStatusPortProvider;
// The ids of the imports whose songs wait for review (the imported songs' review batches);
// none until the import lands.
extern const Provider<QSet<qint64>> importReviewImportIdsPortProvider;
// The imported songs as the songs screens show them; empty until the import lands.
extern const Provider<ImportReviewState> importReviewStatePortProvider;

} // namespace melodeck
