#pragma once

#include "async/clock_timer.h"
#include "async/coalesced_call.h"
#include "components/deferred_loading_overlay_runner.h"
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
#include <QQmlParserStatus>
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
// context and what it shows of its recordings are objects of their own it owns (`menus`,
// `rights`, `zoom`, `navigation`, `media`), and so is the keyboard (SongPreviewScreenKeys,
// which QML does not reach). Its members are defined by concern: start-up, the shown song
// and the display mode here, then song_preview_screen_closing, _tools and _setlist_style.
class SongPreviewScreenState : public QObject, public QQmlParserStatus, public SongPreviewLiveHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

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
    Q_PROPERTY(bool bottomPanelOpen READ bottomPanelOpen NOTIFY changed)

    // Tools panels.
    Q_PROPERTY(QString toolsForm READ toolsForm NOTIFY changed)
    Q_PROPERTY(QString activeBottomPanel READ activeBottomPanelName NOTIFY changed)
    Q_PROPERTY(QString wideToolsPanel READ wideToolsPanelName NOTIFY changed)
    Q_PROPERTY(QString activeToolsPopoverPanel READ activeToolsPopoverPanelName NOTIFY changed)
    Q_PROPERTY(bool showsWideToolsPanel READ showsWideToolsPanel NOTIFY changed)
    Q_PROPERTY(bool showsBottomToolsPanel READ showsBottomToolsPanel NOTIFY changed)
    Q_PROPERTY(bool showsDismissibleBottomToolsBarrier READ showsDismissibleBottomToolsBarrier
                   NOTIFY changed)
    Q_PROPERTY(double tabletToolsPanelTop READ tabletToolsPanelTop NOTIFY changed)
    Q_PROPERTY(double tabletToolsPanelBottom READ tabletToolsPanelBottom NOTIFY changed)
    Q_PROPERTY(int textSettingsTab READ textSettingsTab WRITE setTextSettingsTab NOTIFY changed)
    Q_PROPERTY(bool saveTransposedToSong READ saveTransposedToSong WRITE setSaveTransposedToSong
                   NOTIFY changed)
    Q_PROPERTY(
        bool applyTextToSetlist READ applyTextToSetlist WRITE setApplyTextToSetlist NOTIFY changed)
    Q_PROPERTY(bool toolsPanelBusy READ toolsPanelBusy WRITE setToolsPanelBusy NOTIFY changed)
    Q_PROPERTY(bool bottomToolsPanelActive READ isBottomSongPreviewToolsPanelActive NOTIFY changed)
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
    // Opens the progress overlay of long tools work (the set list's text style).
    Q_PROPERTY(QObject *loadingRunner READ loadingRunner CONSTANT)

    // Rights of the shown song and its set list.
    Q_PROPERTY(melodeck::SongPreviewScreenRights *rights READ rights CONSTANT)

    // The song menus and their commands.
    Q_PROPERTY(melodeck::SongPreviewScreenMenus *menus READ menus CONSTANT)

    // Performance host.
    Q_PROPERTY(double textScaleFactor READ textScaleFactor CONSTANT)

public:
    explicit SongPreviewScreenState(QObject *parent = nullptr);
    ~SongPreviewScreenState() override;

    void classBegin() override {}
    void componentComplete() override;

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
    // The live and recordings layers; null before the screen is complete.
    SongPreviewLiveControls *liveControls() const { return m_live.get(); }
    SongPreviewMediaControls *mediaControls() const { return m_media.get(); }
    // The engine's registry once the screen is complete.
    ProviderContainer *container() const { return m_container; }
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
    bool bottomPanelOpen() const { return m_activeBottomPanel.has_value(); }

    // Tools panels: which tool is open and in which form.
    QString toolsForm() const;
    bool usesWideToolsPanel() const;
    bool usesTabletToolsPanel() const;
    bool usesBottomToolsPanel() const;
    std::optional<BottomControlsPanel> activeBottomPanel() const { return m_activeBottomPanel; }
    std::optional<BottomControlsPanel> wideToolsPanel() const { return m_wideToolsPanel; }
    QString activeBottomPanelName() const;
    QString wideToolsPanelName() const;
    QString activeToolsPopoverPanelName() const;
    bool showsWideToolsPanel() const { return usesWideToolsPanel() && m_wideToolsPanel; }
    bool showsBottomToolsPanel() const;
    bool isBottomSongPreviewToolsPanelActive() const;
    bool showsDismissibleBottomToolsBarrier() const;
    double tabletToolsPanelTop() const { return m_tabletPlacement.top.value_or(-1); }
    double tabletToolsPanelBottom() const { return m_tabletPlacement.bottom.value_or(-1); }
    int textSettingsTab() const { return m_textSettingsTab; }
    void setTextSettingsTab(int tab);
    bool saveTransposedToSong() const { return m_saveTransposedToSong; }
    void setSaveTransposedToSong(bool save);
    bool applyTextToSetlist() const { return m_applyTextToSetlist; }
    void setApplyTextToSetlist(bool apply);
    bool toolsPanelBusy() const { return m_toolsPanelBusy; }
    void setToolsPanelBusy(bool busy);
    const std::optional<SongPreviewState> &toolsPanelBaseline() const
    {
        return m_toolsPanelBaseline;
    }
    const std::optional<SongPreviewState> &toolsPanelDraft() const { return m_toolsPanelDraft; }
    // The panel's draft after an edit; it is previewed at once and stored only on apply.
    void setToolsPanelDraft(const SongPreviewState &draft);
    // A size stored meanwhile (a key's): an open panel shows it and keeps it when cancelled.
    void keepStoredZoomInToolsPanel(const SongPreviewState &stored);

    // The opening sequence of a tool from its button: the form it took ("wide", "tablet",
    // "bottom"), "dialog" or "popover" when the screen shows it itself, or "" when the
    // panel closed instead. The anchor's bottom and top, the stack's height and the
    // toolbar's top (negative when not laid out) place the tablet panel.
    Q_INVOKABLE QString openTool(const QString &panel, double anchorTop = -1,
                                 double anchorBottom = -1, double stackHeight = -1,
                                 double toolbarTop = -1);
    Q_INVOKABLE bool isToolOpen(const QString &panel) const;
    Q_INVOKABLE void cancelWideToolsPanel() override;
    Q_INVOKABLE void clearWideToolsPanel() override;
    Q_INVOKABLE void closeBottomPanel() { closeBottomPanelConfirmed(); }
    Q_INVOKABLE void setActiveToolsPopoverPanel(const QString &panel);
    Q_INVOKABLE void clearActiveToolsPopoverPanel(const QString &panel);
    // The index of the switch target a tap hits (targets as rectangles in one space), or -1.
    Q_INVOKABLE int switchTargetAt(const QVariantList &targets, double x, double y) const;
    // Closes what the bottom area shows; false when the user keeps a running take.
    QCoro::Task<bool> closeBottomPanelConfirmed();
    QCoro::Task<> openBottomSongPreviewToolsPanel(BottomControlsPanel panel);
    QCoro::Task<> openWideToolsPanel(BottomControlsPanel panel);
    // Opens the recorder in the bottom area, or cancels it when it is open.
    Q_INVOKABLE void toggleBottomPanel();
    // Sets what the bottom area shows (the recordings layer's recorder or player).
    void setActiveBottomPanel(std::optional<BottomControlsPanel> panel);

    // Stores `state` for every song of the set list behind a progress overlay; calls
    // onCurrentSongSaved once the shown song's settings are stored.
    QCoro::Task<> applyTextStyleToSetlist(SongPreviewState state,
                                          std::function<void()> onCurrentSongSaved);
    QObject *loadingRunner() const { return m_loadingRunner; }

    // The diagrams of a tapped chord go to the diagrams panel when the layout has room and
    // no panel holds changes; true when placed there (the lyric area opens its dialog else).
    Q_INVOKABLE bool placeChordDiagrams();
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
    QString openLiveTool(const QString &panel) override { return openTool(panel); }
    bool isLiveToolOpen(const QString &panel) const override { return isToolOpen(panel); }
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
    void subscribeToSong(qint64 songId);
    void onSongValue();
    static void callHostAction(QJSValue action, const QJSValueList &arguments = {});
    QCoro::Task<> requestSongPreviewClose(QJSValue action);
    QCoro::Task<> closeAfterLiveExit(QJSValue action);
    QJSValue closeAction() const;
    void restoreToolsBaseline();
    void takeToolsPanel(BottomControlsPanel panel);
    void tellWideToolsPanel(bool open);
    void reconcileToolsPanel();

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
    QPointer<ProviderContainer> m_container;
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
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::vector<Subscription> m_subscriptions;
    Subscription m_songSubscription;
    std::optional<qint64> m_watchedSongId;

    // The shown song.
    std::optional<SongResponse> m_shownSong;
    QString m_loadStatus = QStringLiteral("loading");
    QString m_errorMessage;

    bool m_showsChordDiagrams = false;

    // Tools panels.
    std::optional<BottomControlsPanel> m_activeBottomPanel;
    std::optional<BottomControlsPanel> m_wideToolsPanel;
    std::optional<BottomControlsPanel> m_activeToolsPopoverPanel;
    std::optional<SongPreviewState> m_toolsPanelBaseline;
    std::optional<SongPreviewState> m_toolsPanelDraft;
    std::optional<int> m_liveSongsPanelIndex;
    bool m_saveTransposedToSong = false;
    bool m_applyTextToSetlist = false;
    bool m_toolsPanelBusy = false;
    TabletPanelPlacement m_tabletPlacement;
    int m_textSettingsTab = 0;
    std::optional<qint64> m_watchedOrganizationId;
    QJSValue m_pendingCloseAction;
    std::shared_ptr<SongPreviewMediaControls> m_media;
    std::shared_ptr<SongPreviewLiveControls> m_live;
    DeferredLoadingOverlayRunner *m_loadingRunner = new DeferredLoadingOverlayRunner(this);
    SongPreviewScreenMenus *m_menus;
    SongPreviewScreenRights *m_rights;
    SongPreviewScreenZoom *m_zoom;
    SongPreviewScreenNavigation *m_navigation;
    SongPreviewScreenKeys *m_keys;
    SongPreviewScreenMedia *m_mediaSide;
};

} // namespace melodeck
