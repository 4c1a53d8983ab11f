#pragma once

#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class LyricsPresentationState;
class ProviderContainer;

// What the cockpit's song regions show of one set list's presentation: the browser's song
// sections with their slide tiles, the timeline's song tiles, what is selected, and the songs
// refresh. Taps go to the presentation; the tab a selection fits is handed back to the screen.
class PresentationCockpitModel : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY setlistIdChanged)
    Q_PROPERTY(bool hasSlides READ hasSlides NOTIFY changed)
    // [{ id, songIndex, number, title, live, countText, slides: [{ id, index, position, label,
    // lyrics, isEnd, selected }] }], in set-list order. The ids (song and slide indexes) key the
    // views' rows, so a new selection updates the tiles in place instead of making them anew.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    // [{ id, songIndex, setlistSongId, number, title, countLine, progress, selected, live,
    // tappable, songOrganizationId (-1: personal) }].
    Q_PROPERTY(QVariantList timeline READ timeline NOTIFY changed)
    Q_PROPERTY(int songCount READ songCount NOTIFY changed)
    // -1 when nothing is marked.
    Q_PROPERTY(int selectedSlideIndex READ selectedSlideIndex NOTIFY changed)
    Q_PROPERTY(int selectedSongIndex READ selectedSongIndex NOTIFY changed)
    Q_PROPERTY(int draftSlideIndex READ draftSlideIndex NOTIFY changed)
    Q_PROPERTY(int draftSlideCount READ draftSlideCount NOTIFY changed)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY changed)
    // "idle", "updated" or "updatesAvailable".
    Q_PROPERTY(QString refreshStatus READ refreshStatus NOTIFY changed)
    // The pending follow's key, "" when none (the follow prompt's slot).
    Q_PROPERTY(QString pendingFollowKey READ pendingFollowKey NOTIFY changed)
    // The browser's songs below this index make their tiles later (unless shown): a few
    // songs a frame after the first frame, so a long set list opens without making every
    // tile at once.
    Q_PROPERTY(int tiledSongs READ tiledSongs NOTIFY tilingChanged)
public:
    explicit PresentationCockpitModel(QObject *parent = nullptr);

    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 setlistId);

    bool hasSlides() const;
    QVariantList sections() const { return m_sections; }
    QVariantList timeline() const { return m_timeline; }
    int songCount() const { return int(m_timeline.size()); }
    int selectedSlideIndex() const { return m_selectedSlide; }
    int selectedSongIndex() const { return m_selectedSong; }
    int draftSlideIndex() const;
    int draftSlideCount() const;
    bool isRefreshing() const;
    QString refreshStatus() const;
    QString pendingFollowKey() const;
    int tiledSongs() const { return m_tiledSongs; }

    // The layout's sizes.
    Q_INVOKABLE double tileWidth(double bodyWidth) const;
    Q_INVOKABLE double tilesHeight(int slideTiles, bool endTile, double tileWidth,
                                   double width) const;
    Q_INVOKABLE double programColumnWidth(double rowWidth) const;
    Q_INVOKABLE double timelineViewportWidth(double available) const;
    Q_INVOKABLE double timelineScrollTarget(int songIndex, double viewportWidth,
                                            double maxOffset) const;
    Q_INVOKABLE double centredScrollTarget(double itemTop, double itemHeight, double offset,
                                           double viewportHeight, double maxOffset) const;

    // A browser tile: selects the slide and answers the inspector tab that fits it.
    Q_INVOKABLE QString showSlide(int index, const QString &inspectorTab);
    // A timeline tile: selects the song's first slide; the tab to show, "" when the song has
    // none (the browser still scrolls to it).
    Q_INVOKABLE QString showSong(int songIndex, const QString &inspectorTab);

Q_SIGNALS:
    void setlistIdChanged();
    void changed();
    void tilingChanged();

private:
    void attached() override { subscribe(); }
    void languageSwitched() override;
    void subscribe();
    void rebuild();
    void tileLater();

    qint64 m_setlistId = 0;
    Subscription m_presentation;
    Subscription m_refresh;
    QVariantList m_sections;
    QVariantList m_timeline;
    int m_selectedSlide = -1;
    int m_selectedSong = -1;
    int m_tiledSongs = 0;
    bool m_tiling = false;
};

} // namespace melodeck
