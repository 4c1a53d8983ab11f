#pragma once

#include "shell/dashboards/home_screen_state.h"
#include "shell/dashboards/home_sections.h"

#include <optional>

namespace melodeck {

// The mobile dashboard's state: which sections show, and what each section's switcher
// shows under which key ({ phase, key, offline, ... }). It opens songs, songbooks and set
// lists itself, as pages on the root navigator.
class MobileDashboardState : public HomeScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // { upcomingSets, recentSongs, quickActions, songbooks, songsPrompt, songbooksPrompt,
    //   setsEmpty }
    Q_PROPERTY(QVariantMap sections READ sections NOTIFY changed)
    // phase "loading", "error", "organizationsLoading", "organizationsError", "empty" or
    // "data"; next (a set item) and following (at most nine).
    Q_PROPERTY(QVariantMap upcomingSets READ upcomingSets NOTIFY changed)
    // phase "loading", "error", "empty" or "data"; items: the first eight songs.
    Q_PROPERTY(QVariantMap recentSongs READ recentSongs NOTIFY changed)
    // phase "loading", "error", "empty" or "data"; items: every visited songbook.
    Q_PROPERTY(QVariantMap songbooks READ songbooks NOTIFY changed)
    Q_PROPERTY(int inboxUnseenCount READ inboxUnseenCount NOTIFY changed)
    Q_PROPERTY(int unreadChatCount READ unreadChatCount NOTIFY changed)
public:
    using HomeScreenState::HomeScreenState;

    QVariantMap sections() const { return m_sections; }
    QVariantMap upcomingSets() const { return m_upcomingSets; }
    QVariantMap recentSongs() const { return m_recentSongs; }
    QVariantMap songbooks() const { return m_songbooks; }
    int inboxUnseenCount() const { return m_inboxUnseenCount; }
    int unreadChatCount() const { return m_unreadChatCount; }

    // The viewer on the song, with the column's songs as its list (records in QVariants).
    Q_INVOKABLE void openSong(const QVariant &song, const QVariantList &column);
    Q_INVOKABLE void openSongbook(const QVariant &songbook);
    Q_INVOKABLE void openSet(const QVariant &setlist);

protected:
    void derive(const HomeSources &sources, const HomeCounts &counts,
                const QDateTime &now) override;

private:
    QVariantMap m_sections;
    QVariantMap m_upcomingSets;
    QVariantMap m_recentSongs;
    QVariantMap m_songbooks;
    int m_inboxUnseenCount = 0;
    int m_unreadChatCount = 0;
    std::optional<SectionPhase> m_shownSets;
    std::optional<SectionPhase> m_shownSongs;
    std::optional<SectionPhase> m_shownSongbooks;
};

} // namespace melodeck
