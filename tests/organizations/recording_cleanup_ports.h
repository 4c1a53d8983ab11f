/*
 * Stands in for the organisation cleanup ports and records what is called on them as text. The
 * recorders hold one shared CleanupLog, so calls to different ports end up in a single ordered
 * list that a test can compare as a whole. Calls that return ids look their answer up in the same
 * log, which the test fills beforehand; the others are only noted. recordingCleanupPorts wires the
 * recorders into provider overrides.
 */
#pragma once

#include "organizations/ports/chat_cleanup_port.h"
#include "organizations/ports/session_cleanup_ports.h"
#include "organizations/ports/setlist_cleanup_port.h"
#include "organizations/ports/song_library_cleanup_port.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

namespace melodeck::test {

// Ids are joined without spaces: 4 and 7 give "[4,7]", and no ids give "[]". Expected call texts
// have to be written the same way.
inline QString idText(const QList<qint64> &ids)
{
    QStringList parts;
    for (const qint64 id : ids)
        parts.append(QString::number(id));
    return u'[' + parts.join(u',') + u']';
}

// Every call of every port, in order, and the ids each collecting call answers with.
struct CleanupLog
{
    // Texts are appended as calls arrive and nothing here removes them, so a test that wants only
    // later calls clears the list itself.
    QStringList calls;
    // Keyed by the logged name without its arguments, for example "library.cachedSongbookIds".
    QHash<QString, QList<qint64>> answers;

    QList<qint64> answer(const QString &call)
    {
        // Logged before the lookup, so a call with no prepared answer is recorded too.
        calls.append(call);
        // The key is the text before the first bracket: "chat.cachedConversationIds(3,[4,7])"
        // looks up "chat.cachedConversationIds". The same ids are therefore returned whatever the
        // arguments were, and a name without an entry yields an empty list.
        return answers.value(call.section(u'(', 0, 0));
    }
    void note(const QString &call) { calls.append(call); }
};

// Records song library calls under the prefix "library.". Some logged names are shorter than the
// method names, and both expected calls and keys in `answers` must use the logged form.
class RecordingSongLibrary final : public SongLibraryCleanupPort
{
public:
    explicit RecordingSongLibrary(std::shared_ptr<CleanupLog> log) : m_log(std::move(log)) {}
    QList<qint64> cachedSongbookIds(qint64 id) override
    {
        return m_log->answer(QStringLiteral("library.cachedSongbookIds(%1)").arg(id));
    }
    QList<qint64> recentlyOpenedSongIds(qint64 id) override
    {
        return m_log->answer(QStringLiteral("library.recentlyOpenedSongIds(%1)").arg(id));
    }
    // The three removing calls return ids, so they go through answer(): a test decides which ids
    // count as removed. Their logged names drop "ForOrganization" or "ByOrganization".
    QList<qint64> removeOptimisticSongsForOrganization(qint64 id) override
    {
        return m_log->answer(QStringLiteral("library.removeOptimisticSongs(%1)").arg(id));
    }
    QList<qint64> removeLoadedSongsForOrganization(qint64 id) override
    {
        return m_log->answer(QStringLiteral("library.removeLoadedSongs(%1)").arg(id));
    }
    QList<qint64> removeCachedSongbooksByOrganization(qint64 id) override
    {
        return m_log->answer(QStringLiteral("library.removeCachedSongbooks(%1)").arg(id));
    }
    // Calls without arguments are logged without brackets.
    void invalidateSongLists() override
    {
        m_log->note(QStringLiteral("library.invalidateSongLists"));
    }
    void forgetSong(qint64 id) override
    {
        m_log->note(QStringLiteral("library.forgetSong(%1)").arg(id));
    }
    void invalidateSongbookLists() override
    {
        m_log->note(QStringLiteral("library.invalidateSongbookLists"));
    }
    void invalidateSongbook(qint64 id) override
    {
        m_log->note(QStringLiteral("library.invalidateSongbook(%1)").arg(id));
    }
    void invalidateOrganizationDerivedLists() override
    {
        m_log->note(QStringLiteral("library.invalidateOrganizationDerivedLists"));
    }

private:
    std::shared_ptr<CleanupLog> m_log;
};

// Records set list and venue calls under the prefix "setlists.".
class RecordingSetlists final : public SetlistCleanupPort
{
public:
    explicit RecordingSetlists(std::shared_ptr<CleanupLog> log) : m_log(std::move(log)) {}
    QList<qint64> cachedSetlistIds(qint64 id) override
    {
        return m_log->answer(QStringLiteral("setlists.cachedSetlistIds(%1)").arg(id));
    }
    QList<qint64> cachedVenueIds(qint64 id) override
    {
        return m_log->answer(QStringLiteral("setlists.cachedVenueIds(%1)").arg(id));
    }
    // Takes set list ids and not an organisation id, so the log shows which ids the caller passed
    // on, such as those answered by cachedSetlistIds. Their order is kept, and a reordered list
    // makes a different text.
    QList<qint64> cachedSongIdsOfSetlists(const QList<qint64> &ids) override
    {
        return m_log->answer(
            QStringLiteral("setlists.cachedSongIdsOfSetlists(%1)").arg(idText(ids)));
    }
    // Returns nothing, unlike its song library counterpart, so ids must be collected through the
    // cached calls. The log keeps that order visible.
    void removeCachedSetlistsByOrganization(qint64 id) override
    {
        m_log->note(QStringLiteral("setlists.removeCachedSetlists(%1)").arg(id));
    }
    void revokeSetlistChat(qint64 id) override
    {
        m_log->note(QStringLiteral("setlists.revokeSetlistChat(%1)").arg(id));
    }
    void invalidateSetlist(qint64 id) override
    {
        m_log->note(QStringLiteral("setlists.invalidateSetlist(%1)").arg(id));
    }
    void invalidateVenues(const QList<qint64> &ids) override
    {
        m_log->note(QStringLiteral("setlists.invalidateVenues(%1)").arg(idText(ids)));
    }
    void refreshSetlistsSilently() override
    {
        m_log->note(QStringLiteral("setlists.refreshSetlistsSilently"));
    }
    void invalidateSetlistLists() override
    {
        m_log->note(QStringLiteral("setlists.invalidateSetlistLists"));
    }

private:
    std::shared_ptr<CleanupLog> m_log;
};

// Records chat calls under the prefix "chat.", with the organisation id first and the set list ids
// as a bracketed list after it.
class RecordingChat final : public ChatCleanupPort
{
public:
    explicit RecordingChat(std::shared_ptr<CleanupLog> log) : m_log(std::move(log)) {}
    QList<qint64> cachedConversationIds(qint64 id, const QList<qint64> &setlists) override
    {
        return m_log->answer(
            QStringLiteral("chat.cachedConversationIds(%1,%2)").arg(id).arg(idText(setlists)));
    }
    void removeOrganizationConversationsLocally(qint64 id, const QList<qint64> &setlists) override
    {
        m_log->note(
            QStringLiteral("chat.removeConversationsLocally(%1,%2)").arg(id).arg(idText(setlists)));
    }
    // Logged as removeResolvedConversations, which keeps it easy to tell from
    // removeConversationsLocally in a list of calls.
    void removeOrganizationConversations(qint64 id) override
    {
        m_log->note(QStringLiteral("chat.removeResolvedConversations(%1)").arg(id));
    }
    void refreshAllThreads() override { m_log->note(QStringLiteral("chat.refreshAllThreads")); }
    void refreshUnreadSummary() override
    {
        m_log->note(QStringLiteral("chat.refreshUnreadSummary"));
    }

private:
    std::shared_ptr<CleanupLog> m_log;
};

// Implements five ports in one object. The prefix in the log ("live.", "lyrics.", "media.",
// "recordings." or "import.") tells the groups of calls apart. None of these calls returns ids, so
// they are all noted and `answers` plays no part.
class RecordingSessions final : public LiveSessionCleanupPort,
                                public LyricsPresentationCleanupPort,
                                public PresentationMediaCleanupPort,
                                public RecordingsCleanupPort,
                                public SongImportCleanupPort
{
public:
    explicit RecordingSessions(std::shared_ptr<CleanupLog> log) : m_log(std::move(log)) {}
    void invalidateLiveSetlists() override
    {
        m_log->note(QStringLiteral("live.invalidateLiveSetlists"));
    }
    void invalidateSetlistLiveState(qint64 id) override
    {
        m_log->note(QStringLiteral("live.invalidateSetlistLiveState(%1)").arg(id));
    }
    // Logged under "lyrics." and not "live.", despite the method's name.
    void invalidateLiveObserver(qint64 id) override
    {
        m_log->note(QStringLiteral("lyrics.invalidateLiveObserver(%1)").arg(id));
    }
    void invalidatePresentation(qint64 id) override
    {
        m_log->note(QStringLiteral("lyrics.invalidatePresentation(%1)").arg(id));
    }
    void invalidateOrganizationMedia(qint64 id) override
    {
        m_log->note(QStringLiteral("media.invalidateOrganizationMedia(%1)").arg(id));
    }
    // The organisation id comes first and the set list id second: 3 and 8 give
    // "media.invalidateMediaUpload(3,8)".
    void invalidateMediaUpload(qint64 id, qint64 setlist) override
    {
        m_log->note(QStringLiteral("media.invalidateMediaUpload(%1,%2)").arg(id).arg(setlist));
    }
    void invalidateSetlistMedia(qint64 id, qint64 setlist) override
    {
        m_log->note(QStringLiteral("media.invalidateSetlistMedia(%1,%2)").arg(id).arg(setlist));
    }
    void invalidateSongRecordings(qint64 id) override
    {
        m_log->note(QStringLiteral("recordings.invalidateSongRecordings(%1)").arg(id));
    }
    void removeOrganizationAccess(qint64 id, const QList<qint64> &songs) override
    {
        m_log->note(
            QStringLiteral("import.removeOrganizationAccess(%1,%2)").arg(id).arg(idText(songs)));
    }

private:
    std::shared_ptr<CleanupLog> m_log;
};

// Overrides every cleanup port with a recording one writing to `log`.
inline std::vector<Override> recordingCleanupPorts(const std::shared_ptr<CleanupLog> &log)
{
    // One recorder serves five providers. Each override gets a shared_ptr that points at its own
    // base part but shares ownership of the whole object, so the recorder lives until the last of
    // them is released. The log in turn is kept alive by the recorders as well as by the test.
    auto sessions = std::make_shared<RecordingSessions>(log);
    return {
        songLibraryCleanupPortProvider.overrideWithValue(
            std::make_shared<RecordingSongLibrary>(log)),
        setlistCleanupPortProvider.overrideWithValue(std::make_shared<RecordingSetlists>(log)),
        chatCleanupPortProvider.overrideWithValue(std::make_shared<RecordingChat>(log)),
        liveSessionCleanupPortProvider.overrideWithValue(
            std::shared_ptr<LiveSessionCleanupPort>(sessions, sessions.get())),
        lyricsPresentationCleanupPortProvider.overrideWithValue(
            std::shared_ptr<LyricsPresentationCleanupPort>(sessions, sessions.get())),
        presentationMediaCleanupPortProvider.overrideWithValue(
            std::shared_ptr<PresentationMediaCleanupPort>(sessions, sessions.get())),
        recordingsCleanupPortProvider.overrideWithValue(
            std::shared_ptr<RecordingsCleanupPort>(sessions, sessions.get())),
        songImportCleanupPortProvider.overrideWithValue(
            std::shared_ptr<SongImportCleanupPort>(sessions, sessions.get())),
    };
}

} // namespace melodeck::test
