#pragma once

#include "models/api/setlist_song_response.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace melodeck {

class ActiveLiveSessionSummary;
class ProviderContainer;

// The control screen's ties to the output window and the set list: it receives the output's
// navigation and close notices (the screen shown last receives them), steps the output from the
// keyboard, synchronises the live session and refreshes the set list's songs. The cockpit's
// panels build on it.
class LyricsPresentationControlScreenState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isOutputOpen READ isOutputOpen NOTIFY outputChanged)
public:
    LyricsPresentationControlScreenState(ProviderContainer &container, qint64 setlistId,
                                         std::optional<qint64> organizationId, QString title,
                                         QList<SetlistSongResponse> songs,
                                         QObject *parent = nullptr);
    ~LyricsPresentationControlScreenState() override;

    // When the screen is first shown: the callbacks now, the loads after its first frame.
    void start();
    bool isOutputOpen() const;

    // A step of the output from a key or the output window; nothing without an output window.
    Q_INVOKABLE void navigateOutputSlideFromShortcut(int direction);
    void syncPresentationWithCurrentProviders();
    void syncPresentationWithLiveSession(const std::optional<ActiveLiveSessionSummary> &summary);
    // Awaits the songs refresh; a failed one the operator started says so.
    QCoro::Task<> refreshPresentationSongs(bool manual);

Q_SIGNALS:
    void outputChanged();

private:
    QCoro::Task<> firstSync();

    ProviderContainer &m_container;
    qint64 m_setlistId;
    std::optional<qint64> m_organizationId;
    QString m_title;
    QList<SetlistSongResponse> m_songs;
    Subscription m_liveSession;
    Subscription m_resolvedSongs;
    // The settings and slideshow holders live while the screen does.
    Subscription m_settings;
    Subscription m_slideshow;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace melodeck
