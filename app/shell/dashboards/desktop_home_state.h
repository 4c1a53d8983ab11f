#pragma once

#include "shell/dashboards/home_screen_state.h"

namespace melodeck {

// The desktop home's state: its left pane's slots and modules, and the right column's
// readiness. Each module holds { phase ("loading", "error", "data"), key, offline, ... }.
class DesktopHomeState : public HomeScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // { nextUp, recentSongs, songbooks, songsGuidance, songbooksGuidance, setGuidance },
    // each { visible, leadingGap }.
    Q_PROPERTY(QVariantMap leftPane READ leftPane NOTIFY changed)
    // phase "loading", "setsError", "organizationsError" or "data"; hero (a set item),
    // following (at most three).
    Q_PROPERTY(QVariantMap nextUp READ nextUp NOTIFY changed)
    // items: the first six songs of the recently opened page.
    Q_PROPERTY(QVariantMap recentSongs READ recentSongs NOTIFY changed)
    // phase "loading", "error", "data" or "empty"; items: the first six visited songbooks.
    Q_PROPERTY(QVariantMap songbooks READ songbooks NOTIFY changed)
    Q_PROPERTY(bool quickActionsReady READ quickActionsReady NOTIFY changed)
public:
    using HomeScreenState::HomeScreenState;

    QVariantMap leftPane() const { return m_leftPane; }
    QVariantMap nextUp() const { return m_nextUp; }
    QVariantMap recentSongs() const { return m_recentSongs; }
    QVariantMap songbooks() const { return m_songbooks; }
    bool quickActionsReady() const { return m_quickActionsReady; }

protected:
    void derive(const HomeSources &sources, const HomeCounts &counts,
                const QDateTime &now) override;

private:
    QVariantMap m_leftPane;
    QVariantMap m_nextUp;
    QVariantMap m_recentSongs;
    QVariantMap m_songbooks;
    bool m_quickActionsReady = false;
};

} // namespace melodeck
