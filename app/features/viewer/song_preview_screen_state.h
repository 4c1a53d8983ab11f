#pragma once

#include "async/clock_timer.h"
#include "async/coalesced_call.h"
#include "components/screen_state.h"
#include "features/viewer/ports/song_preview_live_controls.h"
#include "features/viewer/ports/song_preview_media_controls.h"
#include "features/viewer/preview_key_command.h"
#include "features/viewer/song_preview_host_mode.h"
#include "features/viewer/song_preview_notifier_args.h"
#include "features/viewer/song_preview_screen_keys.h"
#include "features/viewer/song_preview_screen_media.h"
#include "features/viewer/song_preview_screen_menus.h"
#include "features/viewer/song_preview_screen_navigation.h"
#include "features/viewer/song_preview_screen_rights.h"
#include "features/viewer/song_preview_screen_tools.h"
#include "features/viewer/song_preview_screen_zoom.h"
#include "features/viewer/song_preview_state.h"
#include "features/viewer/tools_panel_form.h"
#include "models/api/song_response.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class SongPreviewNotifier;
struct OrganizationAccessLoss;
struct SongPreviewState;

// One viewer screen: its arguments, the song it shows and how it got it, its context of
// songs, closing and the display mode. The screen's QML binds to it and calls it. The song
// menus, the rights of the shown song, the pinch zoom with its label and moving through the
// context, what it shows of its recordings and its tools panels are objects of their own it
// owns (`menus`, `rights`, `zoom`, `navigation`, `media`, `tools`), and so is the keyboard
// (SongPreviewScreenKeys, which QML does not reach). Its members are defined by concern:
// start-up, the shown song and the display mode here, closing in
// song_preview_screen_closing.
class SongPreviewScreenState : public ScreenState, public SongPreviewLiveHost
{
    Q_OBJECT
    QML_ELEMENT

    // Arguments, set once by the opener through the screen's aliases; the screen reads them
    // back. The start-up reads them once.
    Q_PROPERTY(qint64 songId MEMBER m_songId NOTIFY argumentsChanged)
    Q_PROPERTY(QVariant song MEMBER m_songArgument NOTIFY argumentsChanged)
    Q_PROPERTY(QVariantList initialSongs MEMBER m_initialSongs NOTIFY argumentsChanged)
    Q_PROPERTY(QVariantList songIds MEMBER m_songIds NOTIFY argumentsChanged)
    Q_PROPERTY(QVariant setlistId MEMBER m_setlistIdArgument NOTIFY argumentsChanged)
    Q_PROPERTY(bool useSetlistSongSettings MEMBER m_useSetlistSongSettings NOTIFY argumentsChanged)
    Q_PROPERTY(QVariant setlistSongId MEMBER m_setlistSongIdArgument NOTIFY argumentsChanged)
    Q_PROPERTY(QVariantList setlistSongIds MEMBER m_setlistSongIds NOTIFY argumentsChanged)
    Q_PROPERTY(QString hostMode MEMBER m_hostModeName NOTIFY argumentsChanged)
    // The live session: opened to prepare one or to join the running one (with the session
    // a joiner expects).
    Q_PROPERTY(bool prepareLive MEMBER m_prepareLive NOTIFY argumentsChanged)
    Q_PROPERTY(bool joinLive MEMBER m_joinLive NOTIFY argumentsChanged)
    Q_PROPERTY(QVariant liveSessionId MEMBER m_liveSessionIdArgument NOTIFY argumentsChanged)
    Q_PROPERTY(QJSValue songEditedHandler READ songEditedHandler WRITE setSongEditedHandler)
    Q_PROPERTY(QJSValue closeHandler READ closeHandler WRITE setCloseHandler)
    Q_PROPERTY(QJSValue backHandler READ backHandler WRITE setBackHandler)
    Q_PROPERTY(QJSValue toggleFullscreenHandler READ toggleFullscreenHandler WRITE
                   setToggleFullscreenHandler)
    Q_PROPERTY(
        QJSValue wideToolsPanelHandler READ wideToolsPanelHandler WRITE setWideToolsPanelHandler)
    Q_PROPERTY(QJSValue removeFromSetlistHandler READ removeFromSetlistHandler WRITE
                   setRemoveFromSetlistHandler)
    Q_PROPERTY(bool canEditSetlist MEMBER m_canEditSetlist NOTIFY argumentsChanged)
    // A set-list workspace page: its back action closes it.
    Q_PROPERTY(bool useWorkspaceLayout MEMBER m_useWorkspaceLayout NOTIFY argumentsChanged)
    Q_PROPERTY(bool isFullscreen READ isFullscreen WRITE setFullscreen NOTIFY changed)
    // Pops the route that holds the viewer (the screen's own navigator).
    Q_PROPERTY(QJSValue popRoute READ popRoute WRITE setPopRoute)
    // The screen's root item: the keyboard acts only while nothing covers it.
    Q_PROPERTY(QQuickItem *screenItem MEMBER m_screenItem)
    Q_PROPERTY(double screenWidth READ screenWidth WRITE setScreenWidth NOTIFY changed)

    // What the frame shows.
    Q_PROPERTY(QObject *notifier READ notifierObject NOTIFY changed)
    Q_PROPERTY(bool isPerformanceHost READ isPerformanceHost NOTIFY changed)
    Q_PROPERTY(bool isPaneHost READ isPaneHost NOTIFY changed)
    Q_PROPERTY(QString loadStatus READ loadStatus NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QVariant shownSong READ shownSongValue NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QVariantList metadataSpans READ metadataSpans NOTIFY changed)
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(QString originalKey READ originalKey NOTIFY changed)
    Q_PROPERTY(qint64 currentSongId READ currentSongId NOTIFY changed)
    Q_PROPERTY(QVariant currentSetlistSongId READ currentSetlistSongId NOTIFY changed)
    Q_PROPERTY(bool showClose READ showClose NOTIFY changed)
    Q_PROPERTY(bool showFullscreen READ showFullscreen NOTIFY changed)
    Q_PROPERTY(QString transitionKey READ transitionKey NOTIFY changed)

    // The context: where the shown song stands in the songs the viewer moves through.
    Q_PROPERTY(int contextIndex READ contextIndex NOTIFY changed)
    Q_PROPERTY(int contextCount READ contextCount NOTIFY changed)
    // Moving through the context: the swipe, the bars' arrows and the fade.
    Q_PROPERTY(melodeck::SongPreviewScreenNavigation *navigation READ navigation CONSTANT)
    // The pinch zoom and the zoom label.
    Q_PROPERTY(melodeck::SongPreviewScreenZoom *zoom READ zoom CONSTANT)
    Q_PROPERTY(bool showsChordDiagrams READ showsChordDiagrams NOTIFY changed)
    Q_PROPERTY(QString diagramInstrument READ diagramInstrument NOTIFY changed)

    // The tools panels and the bottom area.
    Q_PROPERTY(melodeck::SongPreviewScreenTools *tools READ tools CONSTANT)
    // The live layer's views read whether the side panel shows (the viewer's own read tools).
    Q_PROPERTY(bool showsWideToolsPanel READ showsWideToolsPanel NOTIFY changed)
    Q_PROPERTY(bool showsLiveControls READ showsLiveControls NOTIFY changed)
    // The live layer: the object its views bind to, and the views the viewer hosts.
    Q_PROPERTY(QObject *live READ liveObject NOTIFY changed)
    Q_PROPERTY(QUrl liveToolbar READ liveToolbar NOTIFY changed)
    Q_PROPERTY(QUrl liveBottomSurface READ liveBottomSurface NOTIFY changed)
    Q_PROPERTY(QUrl liveOverlay READ liveOverlay NOTIFY changed)
    Q_PROPERTY(bool mayPublishLive READ mayPublishLive NOTIFY changed)
    Q_PROPERTY(bool blocksSongSwipe READ blocksSongSwipe NOTIFY changed)
    // What the viewer shows of the recordings layer, and the layer's own object.
    Q_PROPERTY(melodeck::SongPreviewScreenMedia *media READ media CONSTANT)

    // Rights of the shown song and its set list.
    Q_PROPERTY(melodeck::SongPreviewScreenRights *rights READ rights CONSTANT)

    // The song menus and their commands.
    Q_PROPERTY(melodeck::SongPreviewScreenMenus *menus READ menus CONSTANT)

    // Performance host.
    Q_PROPERTY(double textScaleFactor READ textScaleFactor CONSTANT)

public:
    explicit SongPreviewScreenState(QObject *parent = nullptr);
    ~SongPreviewScreenState() override;

    QJSValue songEditedHandler() const { return m_onSongEdited; }
    void setSongEditedHandler(const QJSValue &value) { m_onSongEdited = value; }
    QJSValue closeHandler() const { return m_onClose; }
    void setCloseHandler(const QJSValue &value) { m_onClose = value; }
    QJSValue backHandler() const { return m_onBack; }
    void setBackHandler(const QJSValue &value) { m_onBack = value; }
    QJSValue toggleFullscreenHandler() const { return m_onToggleFullscreen; }
    void setToggleFullscreenHandler(const QJSValue &value) { m_onToggleFullscreen = value; }
    QJSValue wideToolsPanelHandler() const { return m_onWideToolsPanelChanged; }
    void setWideToolsPanelHandler(const QJSValue &value) { m_onWideToolsPanelChanged = value; }
    QJSValue removeFromSetlistHandler() const { return m_onRemoveFromSetlist; }
    void setRemoveFromSetlistHandler(const QJSValue &value) { m_onRemoveFromSetlist = value; }
    QJSValue popRoute() const { return m_popRoute; }
    void setPopRoute(const QJSValue &value) { m_popRoute = value; }

    SongPreviewHostMode host() const { return m_host; }
    bool isPerformanceHost() const { return m_host == SongPreviewHostMode::performance; }
    bool isPaneHost() const { return m_host == SongPreviewHostMode::pane; }
    bool isFullscreen() const { return m_isFullscreen; }
    void setFullscreen(bool fullscreen);
    double screenWidth() const { return m_screenWidth; }
    void setScreenWidth(double width);

    SongPreviewScreenMenus *menus() const { return m_menus; }
    SongPreviewScreenRights *rights() const { return m_rights; }
    SongPreviewScreenZoom *zoom() const { return m_zoom; }
    SongPreviewScreenNavigation *navigation() const { return m_navigation; }
    SongPreviewScreenMedia *media() const { return m_mediaSide; }
    SongPreviewScreenTools *tools() const { return m_tools; }
    // The live and recordings layers; null before the screen is complete.
    SongPreviewLiveControls *liveControls() const { return m_live.get(); }
    SongPreviewMediaControls *mediaControls() const { return m_media.get(); }
    // Kept by a coroutine that awaits the recordings layer.
    const std::shared_ptr<SongPreviewMediaControls> &mediaLayer() const { return m_media; }
    // The engine's registry once the screen is complete.
    ProviderContainer *container() const { return registry(); }
    bool mounted() const { return m_mounted; }
    std::optional<qint64> setlistId() const { return m_setlistId; }
    QQuickItem *screenItem() const { return m_screenItem; }
    bool canEditSetlist() const { return m_canEditSetlist; }
    SongPreviewState currentPreviewState() const;
    // The song was deleted: the screen stops following it, so that the lists' invalidation
    // does not ask the service for it again.
    void stopFollowingSong(qint64 songId);
    // Closes the screen as its close button does (its song was deleted, the system back).
    void close() { callHostAction(closeAction()); }
    // Tells the opener that the song was edited.
    void notifySongEdited(qint64 songId);

    QObject *notifierObject() const;
    SongPreviewNotifier *previewNotifier() const;
    const SongPreviewNotifierArgs &args() const { return m_args; }
    const std::optional<SongResponse> &shownSong() const { return m_shownSong; }
    QVariant shownSongValue() const;
    QString loadStatus() const { return m_loadStatus; }
    QString errorMessage() const { return m_errorMessage; }
    QString title() const;
    QString subtitle() const;
    QVariantList metadataSpans() const;
    QString content() const;
    QString originalKey() const;
    qint64 currentSongId() const { return currentPreviewState().currentSongId; }
    QVariant currentSetlistSongId() const;
    bool showClose() const;
    bool showFullscreen() const;
    QString transitionKey() const;

    int contextIndex() const { return contextIndexOf(currentPreviewState()); }
    // Where `state`'s song stands in the context: its set-list entry, else its song, or -1.
    int contextIndexOf(const SongPreviewState &state) const;
    int contextCount() const { return int(m_songIdsContext->size()); }
    const QList<qint64> &songIdsContext() const { return *m_songIdsContext; }
    bool showsChordDiagrams() const { return m_showsChordDiagrams; }
    QString diagramInstrument() const;

    // The live layer's views and port close the side panel and read whether it shows.
    Q_INVOKABLE void cancelWideToolsPanel() override { m_tools->cancelWideToolsPanel(); }
    Q_INVOKABLE void clearWideToolsPanel() override { m_tools->clearWideToolsPanel(); }
    bool showsWideToolsPanel() const { return m_tools->showsWideToolsPanel(); }

    bool showsLiveControls() const { return m_live && m_live->showsLiveSetlistControls(); }
    QObject *liveObject() const { return m_live ? m_live->qmlObject() : nullptr; }
    QUrl liveToolbar() const { return m_live ? m_live->liveToolbar() : QUrl(); }
    QUrl liveBottomSurface() const { return m_live ? m_live->liveBottomSurface() : QUrl(); }
    QUrl liveOverlay() const { return m_live ? m_live->liveOverlay() : QUrl(); }
    Q_INVOKABLE QUrl liveToolsPanelBody(const QString &panel) const
    {
        return m_live ? m_live->liveToolsPanelBody(panel) : QUrl();
    }
    bool mayPublishLive() const { return m_live && m_live->canCurrentUserPublishLiveState(); }
    bool blocksSongSwipe() const { return m_live && m_live->blocksSongSwipe(); }

    // The live layer's side of the live port.
    bool isLiveHostMounted() const override { return m_mounted; }
    SongPreviewNotifier *liveHostNotifier() const override { return previewNotifier(); }
    QList<qint64> liveSongIdsContext() const override { return songIdsContext(); }
    QList<qint64> liveSetlistSongIdsContext() const override { return *m_setlistSongIdsContext; }
    std::optional<SongResponse> liveInitialSong(qint64 songId) const override;
    void replaceLiveContext(const QList<qint64> &setlistSongIds,
                            const QList<qint64> &songIds) override;
    void closeLiveViewer() override { callHostAction(m_popRoute); }
    void liveHostChanged() override { Q_EMIT changed(); }
    QString openLiveTool(const QString &panel) override { return m_tools->openTool(panel); }
    bool isLiveToolOpen(const QString &panel) const override { return m_tools->isToolOpen(panel); }
    bool isLiveHostPhone() const override;
    // Stores a song the viewer was opened with (the layers' after a reference link was saved).
    void storeInitialSong(const SongResponse &song) override;

    bool canEditCurrentSetlist() const override { return m_rights->canEditCurrentSetlist(); }

    // The user's text scale; the platform gives none, so 1.
    double textScaleFactor() const { return 1.0; }

    // Closing.
    bool shouldConfirmSongPreviewClose() const;
    // The frame's back and close buttons: asks when a take would be lost, then closes.
    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestPaneClose();
    // The workspace header's back: the host's back action, else the route's pop.
    Q_INVOKABLE void requestBack();
    Q_INVOKABLE void toggleFullscreen();
    // A pop of the viewer's route that the viewer did not start (the host's, the system
    // back): true lets it through at once; while a take would be lost it is refused and
    // the close request asks instead.
    Q_INVOKABLE bool allowPop();
    // The answer to closeConfirmationRequested.
    Q_INVOKABLE void confirmClose(bool confirmed);
    Q_INVOKABLE void retry();
    void closeForAccessLoss(const OrganizationAccessLoss &loss);

    // The live layer moves the viewer as its bars do.
    void goToAdjacentSong(bool mayPublishLive, int target) override
    {
        m_navigation->goToAdjacentSong(mayPublishLive, target);
    }

    // The display mode: the text, or the text with guitar or piano diagrams.
    void selectSongDisplayMode(const QString &command);

Q_SIGNALS:
    void changed();
    // An argument was set.
    void argumentsChanged();
    // The screen asks before a running or unsaved take is dropped by closing.
    void closeConfirmationRequested(bool recording);

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void subscribeToSong(qint64 songId);
    void onSongValue();
    static void callHostAction(QJSValue action, const QJSValueList &arguments = {});
    QCoro::Task<> requestSongPreviewClose(QJSValue action);
    QCoro::Task<> closeAfterLiveExit(QJSValue action);
    QJSValue closeAction() const;

    // Arguments.
    qint64 m_songId = -1;
    QVariant m_songArgument;
    QVariantList m_initialSongs;
    QVariantList m_songIds;
    QVariant m_setlistIdArgument = -1;
    bool m_useSetlistSongSettings = true;
    QVariant m_setlistSongIdArgument = -1;
    QVariantList m_setlistSongIds;
    QString m_hostModeName = QStringLiteral("route");
    bool m_prepareLive = false;
    bool m_joinLive = false;
    QVariant m_liveSessionIdArgument = -1;
    QJSValue m_onSongEdited;
    QJSValue m_onClose;
    QJSValue m_onBack;
    QJSValue m_onToggleFullscreen;
    QJSValue m_onWideToolsPanelChanged;
    QJSValue m_onRemoveFromSetlist;
    QJSValue m_popRoute;
    bool m_canEditSetlist = true;
    bool m_useWorkspaceLayout = false;
    bool m_isFullscreen = false;
    QPointer<QQuickItem> m_screenItem;
    double m_screenWidth = 0;

    // Start-up.
    // The preview holder last heard from. Getters read it instead of the registry, where a
    // holder due for a rebuild (after a sign-out) would be built inside a QML binding.
    QPointer<SongPreviewNotifier> m_previewNotifier;
    SongPreviewHostMode m_host = SongPreviewHostMode::route;
    std::optional<qint64> m_setlistId;
    SongPreviewNotifierArgs m_args;
    SongPreviewNotifierArgs::Ids m_songIdsContext = std::make_shared<const QList<qint64>>();
    // The set-list entries beside m_songIdsContext; a live set list replaces both.
    SongPreviewNotifierArgs::Ids m_setlistSongIdsContext = std::make_shared<const QList<qint64>>();
    QHash<qint64, SongResponse> m_initialSongsById;
    QSet<qint64> m_openedSongIds;
    bool m_closingForAccessLoss = false;
    bool m_mounted = false;
    Subscription m_songSubscription;
    std::optional<qint64> m_watchedSongId;

    // The shown song.
    std::optional<SongResponse> m_shownSong;
    QString m_loadStatus = QStringLiteral("loading");
    QString m_errorMessage;

    bool m_showsChordDiagrams = false;

    std::optional<qint64> m_watchedOrganizationId;
    QJSValue m_pendingCloseAction;
    std::shared_ptr<SongPreviewMediaControls> m_media;
    std::shared_ptr<SongPreviewLiveControls> m_live;
    SongPreviewScreenMenus *m_menus;
    SongPreviewScreenRights *m_rights;
    SongPreviewScreenZoom *m_zoom;
    SongPreviewScreenNavigation *m_navigation;
    SongPreviewScreenKeys *m_keys;
    SongPreviewScreenMedia *m_mediaSide;
    SongPreviewScreenTools *m_tools;
};

} // namespace melodeck
