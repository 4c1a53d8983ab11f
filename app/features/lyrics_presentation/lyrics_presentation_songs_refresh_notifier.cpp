/*
 * Moves newly resolved set-list songs into the presentation, at once or when the operator asks for
 * them. refresh() runs the reload and tracks its progress; the songs themselves arrive through
 * syncResolvedSongs(), which compares them with what the presentation holds. A difference goes to
 * apply(), or while staging is kept in pendingSongsState until applyPendingUpdates(). The
 * manual-refresh flag links the two paths: a sync that applies songs during an operator's reload
 * shows the updated status, while one outside it stays silent.
 */
#include "features/lyrics_presentation/lyrics_presentation_songs_refresh_notifier.h"

#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/presentation_preference_keys.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

constexpr auto kUpdatedStatusDuration = 2s;

using Status = LyricsPresentationSongsRefreshStatus;

} // namespace

// Entries are appended in list order, so swapping two songs changes the result. Entry 5 of set
// list 2 with song 9 at order 0, transposed by -1, begins with 5|2|9|0|-1| and goes on with its
// texts. A missing optional text and an empty one read the same.
QString presentationSongsSignature(const QList<SetlistSongResponse> &songs)
{
    QString signature;
    for (const SetlistSongResponse &entry : songs) {
        const SongResponse song = entry.toSongResponse();
        for (const qint64 number : {entry.id(), entry.setlistId(), entry.songId(),
                                    entry.orderIndex(), qint64{entry.transposeSteps()}})
            signature += QString::number(number) + u'|';
        for (const QString &text :
             {song.title(), song.alternativeTitle().value_or(QString()), song.content(),
              song.originalKey().value_or(QString()), song.author().value_or(QString())})
            signature += text + u'|';
        signature += song.note().value_or(QString()) + u'\n';
    }
    return signature;
}

LyricsPresentationSongsRefreshNotifier::LyricsPresentationSongsRefreshNotifier(Ref &ref,
                                                                               qint64 setlistId)
    : Notifier(ref, {}), m_setlistId(setlistId), m_updatedStatusTimer(ref.clock())
{
}

QCoro::Task<bool> LyricsPresentationSongsRefreshNotifier::refresh(bool operatorStarted,
                                                                  Reload reload)
{
    auto alive = aliveGuard();
    // Each call takes a new number, so an older reload that finishes late sees the mismatch and
    // leaves the state alone.
    const int generation = ++m_refreshGeneration;
    if (operatorStarted) {
        m_updatedStatusTimer.stop();
        m_isManualRefreshRunning = true;
        setState({true, Status::idle, state().pendingSongsState});
    }
    bool succeeded = true;
    try {
        QCoro::Task<void> reloading = reload();
        co_await std::move(reloading);
    } catch (...) {
        qCWarning(lcPresentation) << "The presentation's songs did not reload";
        succeeded = false;
    }
    // The notifier may be gone after the wait, so the guard is tested first and no member is read
    // if it has expired.
    if (!alive || generation != m_refreshGeneration)
        co_return true;
    m_isManualRefreshRunning = false;
    if (operatorStarted) {
        LyricsPresentationSongsRefreshState next = state();
        next.isRefreshing = false;
        setState(std::move(next));
    }
    co_return succeeded;
}

void LyricsPresentationSongsRefreshNotifier::syncResolvedSongs(
    const PresentationResolvedSongs &resolved, const QString &screenTitle, bool staging)
{
    // A result that is still loading, or has neither title nor songs, is ignored so that it cannot
    // empty the presentation.
    if (resolved.isRefreshing || (resolved.title.isEmpty() && resolved.songs.isEmpty()))
        return;
    const LyricsPresentationState &presentation =
        ref().read(lyricsPresentationNotifierProvider(m_setlistId));
    const QString title =
        presentation.setlistTitle().isEmpty() ? screenTitle : presentation.setlistTitle();
    const bool differs =
        title != resolved.title || presentationSongsSignature(presentation.songs()) !=
                                       presentationSongsSignature(resolved.songs);
    if (differs && staging) {
        // A timer still running from an earlier update would otherwise replace updatesAvailable
        // with idle.
        m_updatedStatusTimer.stop();
        setState({state().isRefreshing, Status::updatesAvailable, resolved});
    } else if (differs) {
        apply(resolved, m_isManualRefreshRunning);
    } else if (m_isManualRefreshRunning && state().pendingSongsState) {
        // The manual reload set the status to idle when it started; what it found is no newer
        // than the presentation, so the held songs are stale.
        setState({state().isRefreshing, Status::idle, std::nullopt});
    }
}

void LyricsPresentationSongsRefreshNotifier::applyPendingUpdates()
{
    // Copied out, because apply() takes its argument by reference and replaces the state that
    // holds the pending songs.
    if (const auto pending = state().pendingSongsState)
        apply(*pending, true);
}

void LyricsPresentationSongsRefreshNotifier::apply(const PresentationResolvedSongs &resolved,
                                                   bool operatorVisible)
{
    ref()
        .notifier(lyricsPresentationNotifierProvider(m_setlistId))
        .refreshSongs(resolved.title, resolved.songs);
    m_updatedStatusTimer.stop();
    setState(
        {state().isRefreshing, operatorVisible ? Status::updated : Status::idle, std::nullopt});
    if (!operatorVisible)
        return;
    m_updatedStatusTimer.start(kUpdatedStatusDuration, [this] {
        // Read when the timer fires rather than when it starts, since isRefreshing may have gone
        // from true to false within the two seconds.
        LyricsPresentationSongsRefreshState next = state();
        next.status = Status::idle;
        setState(std::move(next));
    });
}

const NotifierFamily<qint64, LyricsPresentationSongsRefreshNotifier>
    lyricsPresentationSongsRefreshProvider =
        makeNotifierFamily<qint64, LyricsPresentationSongsRefreshNotifier>(
            u"lyricsPresentationSongsRefreshProvider"_s);

} // namespace melodeck
