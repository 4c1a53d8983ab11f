/*
 * Keeps one timestamp per user key and songbook in the preferences store, written in UTC and read
 * back through the ISO parser. The provider binds each tracker to one user key, so a session
 * change yields a new tracker instead of altering the old one.
 */
#include "features/library/songbook_visits.h"

#include "features/auth/application/auth_notifier.h"
#include "models/api/iso_date_time.h"
#include "preferences/shared_preferences_provider.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// User key "anonymous" and songbook 7 give "songbook_last_visited_anonymous_7"; reading and
// writing share this function, so a changed format loses the visits already stored.
QString songbookVisitKey(const QString &userKey, qint64 songbookId)
{
    return u"songbook_last_visited_"_s + userKey + u'_' + QString::number(songbookId);
}

QString songbookVisitUserKey(const std::optional<QString> &email)
{
    return email && !email->isEmpty() ? *email : u"anonymous"_s;
}

std::optional<QDateTime> readSongbookVisit(const PreferencesStore &preferences,
                                           const QString &userKey, qint64 songbookId)
{
    const std::optional<QString> stored =
        preferences.getString(songbookVisitKey(userKey, songbookId));
    if (!stored)
        return std::nullopt;
    return parseIsoDateTime(*stored);
}

void SongbookVisitTracker::markVisited(qint64 songbookId, const QDateTime &now)
{
    m_preferences->setString(songbookVisitKey(m_userKey, songbookId),
                             now.toUTC().toString(Qt::ISODateWithMs));
}

const Provider<std::shared_ptr<SongbookVisitTracker>> songbookVisitTrackerProvider{
    u"songbookVisitTrackerProvider"_s, [](Ref &ref) {
        // Without a session value the e-mail stays unset, and visits are recorded under the
        // anonymous key.
        const AsyncValue<AuthState> session = ref.watch(authProvider);
        std::optional<QString> email;
        if (session.hasValue())
            email = session.value().email;
        return std::make_shared<SongbookVisitTracker>(ref.watch(sharedPreferencesProvider),
                                                      songbookVisitUserKey(email));
    }};

} // namespace melodeck
