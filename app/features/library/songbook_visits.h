#pragma once

#include "preferences/preferences_store.h"
#include "registry/provider.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace melodeck {

// The preference key of one user's last visit of one songbook.
QString songbookVisitKey(const QString &userKey, qint64 songbookId);
// The signed-in e-mail, or "anonymous".
QString songbookVisitUserKey(const std::optional<QString> &email);
// A stored visit; a value that is no date and time counts as no visit.
std::optional<QDateTime> readSongbookVisit(const PreferencesStore &preferences,
                                           const QString &userKey, qint64 songbookId);

// Records when the current user last opened each songbook.
class SongbookVisitTracker
{
public:
    SongbookVisitTracker(PreferencesStore *preferences, QString userKey)
        : m_preferences(preferences), m_userKey(std::move(userKey))
    {
    }

    // Stores `now` (in UTC, ISO-8601) as the songbook's last visit.
    void markVisited(qint64 songbookId, const QDateTime &now);

    PreferencesStore *preferences() const { return m_preferences; }
    const QString &userKey() const { return m_userKey; }

private:
    PreferencesStore *m_preferences;
    QString m_userKey;
};

// The tracker of the signed-in user, rebuilt when the session or the store changes.
extern const Provider<std::shared_ptr<SongbookVisitTracker>> songbookVisitTrackerProvider;

} // namespace melodeck
