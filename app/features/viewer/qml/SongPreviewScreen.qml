import QtQuick
import QtQuick.Controls as C
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Library
import Melodeck.Shell
import Melodeck.Viewer

// The song viewer: one song of a context, with its frame for the host it runs in (a
// pushed page, a workspace pane, the performance layout), moving between songs by
// swipe, buttons and keys, and zooming by pinch and keys.
FocusScope {
    id: screen
    objectName: "songPreviewScreen"

    // The opener's arguments go to the state as they come (absent ids are -1, records are
    // variants); SongPreviewScreenState declares them.
    property alias songId: viewerState.songId
    property alias song: viewerState.song
    property alias contextSongs: viewerState.initialSongs
    property alias contextSongIds: viewerState.songIds
    property alias setlistId: viewerState.setlistId
    property alias useSetlistSongSettings: viewerState.useSetlistSongSettings
    property alias setlistSongId: viewerState.setlistSongId
    property alias setlistSongIds: viewerState.setlistSongIds
    property alias hostMode: viewerState.hostMode
    property alias songEditedHandler: viewerState.songEditedHandler
    property alias closeHandler: viewerState.closeHandler
    property alias backHandler: viewerState.backHandler
    property alias isFullscreen: viewerState.isFullscreen
    property alias toggleFullscreenHandler: viewerState.toggleFullscreenHandler
    property alias wideToolsPanelHandler: viewerState.wideToolsPanelHandler
    property alias removeFromSetlistHandler: viewerState.removeFromSetlistHandler
    property alias canEditSetlist: viewerState.canEditSetlist
    property alias useWorkspaceLayout: viewerState.useWorkspaceLayout
    property alias prepareLive: viewerState.prepareLive
    property alias joinLive: viewerState.joinLive
    property alias liveSessionId: viewerState.liveSessionId
    property string setlistTitle

    readonly property alias state: viewerState
    // The chord whose diagrams were asked for last, shared by the lyrics and the panel.
    readonly property SongChordDiagramFocus diagramFocus: SongChordDiagramFocus {}
    readonly property bool phone: ResponsiveContext.isMobile(Window.width)
    property Item displayButton: null
    // The side panel of the shown frame, while it has one.
    property Item widePanel: null

    focus: true

    // A pop the viewer did not start waits while a take would be lost.
    function popGuard() {
        return viewerState.allowPop()
    }

    SongPreviewScreenState {
        id: viewerState
        screenItem: screen
        screenWidth: screen.Window.width > 0 ? screen.Window.width : screen.width
        popRoute: () => {
            const navigator = NavigatorKey.navigator
            if (navigator && navigator.currentItem === screen && navigator.depth > 1)
                navigator.pop()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#0D0D1A"
    }

    Connections {
        target: viewerState.menus
        function onSongInfoRequested(content) {
            AppDialogs.showAppDialog(infoDialog, { info: content })
        }
        function onCopyRequested(songIds, offerPersonal, organizationIds) {
            songActions.copySongs(songIds, offerPersonal, organizationIds)
        }
        function onMoveToSongbookRequested(songIds, options) {
            songActions.moveSongs(songIds, options)
        }
        function onAddToSetlistRequested(songIds, options) {
            songActions.addToSetlist(songIds, options)
        }
        function onDeleteConfirmationRequested() {
            AppDialogs.showAppDialog(deleteConfirmation, {
                title: Tr.t("songs.delete_title_single"),
                message: Tr.plural("songs.delete_desc", 1),
                confirmLabel: Tr.t("common.delete"),
                destructive: true
            }).then(confirmed => { if (confirmed === true) viewerState.menus.deleteShownSong() })
        }
    }
    Connections {
        target: viewerState
        function onCloseConfirmationRequested(recording) {
            AppDialogs.showAppDialog(deleteConfirmation, {
                title: Tr.t(recording ? "song_recording.close_active_title" : "song_recording.close_unsaved_title"),
                message: Tr.t(recording ? "song_recording.close_active_desc" : "song_recording.close_unsaved_desc"),
                confirmLabel: Tr.t("song_recording.discard_button"),
                destructive: true
            }).then(confirmed => viewerState.confirmClose(confirmed === true))
        }
    }
    Component { id: infoDialog; SongInfoDialog {} }

    // The recordings' dialogs (confirmations, the input, the save) open over the viewer.
    Connections {
        target: viewerState.media.layer ? viewerState.media.layer.dialogs : null
        function onDialogRequested(request) {
            request.attach(AppDialogs.open(Qt.createComponent(request.url), request.properties,
                                           request.options))
        }
    }

    // The progress overlay of the set list's text style.
    Connections {
        target: viewerState.tools.loadingRunner
        function onDialogRequested(request) {
            request.attach(AppDialogs.open(loadingDialog, { controller: request.controller },
                                           { barrierDismissible: false }))
        }
    }
    Component { id: loadingDialog; PremiumLoadingDialog {} }

    Component { id: deleteConfirmation; ConfirmationDialog {} }

    SongActions { id: songActions; caller: screen }

    Loader {
        id: performance
        anchors.fill: parent
        active: viewerState.isPerformanceHost
        sourceComponent: SongPreviewPerformanceLayout {
            viewer: viewerState
            songContent: performanceContent
            diagramFocus: screen.diagramFocus
        }
    }

    Item {
        id: stack
        objectName: "songPreviewStack"
        anchors.fill: parent
        visible: !viewerState.isPerformanceHost
        enabled: visible

        SongPreviewPointerListener {
            id: pinchListener
            anchors.fill: parent
            state: viewerState
            // A tap beside the side panel's chord diagrams closes them. It is heard before what
            // it lands on, which still gets it: a tap that shows another chord keeps the panel,
            // which follows it, and one that opens another tool leaves that tool open.
            onTapped: scenePosition => {
                const panel = screen.widePanel
                if (!viewerState.tools.showsWideToolsPanel
                        || viewerState.tools.wideToolsPanel !== "diagrams"
                        || (panel && panel.contains(panel.mapFromItem(null, scenePosition))))
                    return
                const request = screen.diagramFocus.request
                Qt.callLater(() => {
                    if (viewerState.tools.wideToolsPanel === "diagrams"
                            && screen.diagramFocus.request === request)
                        viewerState.tools.clearWideToolsPanel()
                })
            }

            SongPreviewSwipeSurface {
                anchors.fill: parent
                viewer: viewerState
                mayPublishLive: false
                swipeAllowed: true
                content: pageComponent
            }
        }

        SongPreviewEdgeNavigation {
            id: edgeNavigation
            visible: viewerState.loadStatus === "data"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            viewer: viewerState
            stackItem: stack
            displayButton: screen.displayButton
        }

        SongPreviewToolsBarrier {
            anchors.fill: parent
            viewer: viewerState
            toolbar: edgeNavigation.toolbar
        }

        SongPreviewToolsPanelHost {
            anchors.fill: parent
            viewer: viewerState
            diagramFocus: screen.diagramFocus
        }

        SongPreviewMediaBottomArea {
            anchors.fill: parent
            anchors.rightMargin: viewerState.tools.showsWideToolsPanel ? 380 : 0
            viewer: viewerState
        }

        SongPreviewZoomLabel {
            anchors.fill: parent
            viewer: viewerState
        }
    }

    Component {
        id: pageComponent
        Loader {
            sourceComponent: viewerState.loadStatus === "error" ? errorPage
                             : viewerState.loadStatus !== "data" ? null
                             : screen.useWorkspaceLayout ? workspaceFrame : framePage
        }
    }

    // Inside a workspace: its header and content frame instead of the page frame.
    Component {
        id: workspaceFrame
        WorkspaceContentScaffold {
            objectName: "songPreviewWorkspaceFrame"
            headerTopInset: viewerState.isPaneHost ? 0 : 28
            headerBottomInset: viewerState.isPaneHost ? 0 : 18
            header: SongPreviewWorkspaceHeader {
                title: viewerState.title
                subtitle: screen.setlistTitle.length > 0 ? screen.setlistTitle : viewerState.subtitle
                backAction: () => viewerState.requestBack()
                isPaneHeader: viewerState.isPaneHost
                actions: Row {
                    spacing: 8
                    SongPreviewDisplayButton {
                        viewer: viewerState
                        Component.onCompleted: screen.displayButton = this
                    }
                    AppIconButton {
                        id: workspaceActions
                        objectName: "songActionsButton"
                        iconGlyph: ViewerGlyphs.more
                        size: 40
                        handler: () => SongPreviewMenus.showActions(workspaceActions, viewerState.menus,
                                                                    viewerState.menus.actionsMenuItems())
                    }
                }
            }
            sidePanel: Component {
                SongPreviewWideToolsPanel {
                    height: parent ? parent.height : 0
                    viewer: viewerState
                    diagramFocus: screen.diagramFocus
                    Component.onCompleted: screen.widePanel = this
                    Component.onDestruction: if (screen.widePanel === this) screen.widePanel = null
                }
            }
            SongPreviewLyricArea {
                width: parent ? parent.width : 0
                viewer: viewerState
                diagramFocus: screen.diagramFocus
            }
        }
    }

    // The performance host's song: a view that always scrolls, new for every song.
    Component {
        id: performanceContent
        Loader {
            sourceComponent: viewerState.loadStatus === "error" ? errorPage
                             : viewerState.loadStatus === "data" ? performanceSong : null
        }
    }
    Component {
        id: performanceSong
        Flickable {
            objectName: "songPreviewPerformanceSong"
            contentWidth: width
            contentHeight: Math.max(height + 1, lyrics.height)
            boundsBehavior: Flickable.DragOverBounds
            clip: true
            SongPreviewLyricArea {
                id: lyrics
                width: parent.width
                viewer: viewerState
                diagramFocus: screen.diagramFocus
                bottomInset: performance.item ? performance.item.liveBottomInset : 0
            }
        }
    }

    Component {
        id: errorPage
        Rectangle {
            color: "#0D0D1A"
            EmptyStateWidget {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                iconGlyph: ViewerGlyphs.error
                title: Tr.t("common.generic_error")
                message: viewerState.errorMessage
                actionLabel: Tr.t("common.retry")
                actionHandler: () => viewerState.retry()
            }
            // A song that cannot be shown still leaves a way back.
            AppIconButton {
                objectName: "songPreviewErrorCloseButton"
                x: 12
                y: 12
                visible: !viewerState.isPaneHost || viewerState.showClose
                iconGlyph: ViewerGlyphs.close
                size: 40
                handler: () => viewerState.isPaneHost ? viewerState.requestPaneClose()
                                                      : viewerState.requestClose()
            }
        }
    }

    Component {
        id: framePage
        AppScreenWrapper {
            objectName: "songPreviewFrame"
            // "Song saved" and "copied" drop in below the title and the key.
            raisesTopChrome: true
            title: viewerState.title
            subtitle: viewerState.subtitle
            alwaysShowAppBarTitle: false
            centerHeader: true
            centerTitle: viewerState.isPaneHost && !screen.phone
            showBackButton: !viewerState.isPaneHost
            backHandler: () => viewerState.requestClose()
            leadingWidth: viewerState.showClose && viewerState.showFullscreen ? 104 : 56
            leading: viewerState.isPaneHost && (viewerState.showClose || viewerState.showFullscreen) ? paneLeading : null
            subtitleView: metadataView
            sidePanel: Component {
                SongPreviewWideToolsPanel {
                    height: parent ? parent.height : 0
                    viewer: viewerState
                    diagramFocus: screen.diagramFocus
                    Component.onCompleted: screen.widePanel = this
                    Component.onDestruction: if (screen.widePanel === this) screen.widePanel = null
                }
            }
            actions: Row {
                spacing: 8
                SongPreviewDisplayButton {
                    viewer: viewerState
                    Component.onCompleted: screen.displayButton = this
                }
                AppIconButton {
                    id: actionsButton
                    objectName: "songActionsButton"
                    iconGlyph: ViewerGlyphs.more
                    size: 40
                    handler: () => SongPreviewMenus.showActions(actionsButton, viewerState.menus,
                                                                viewerState.menus.actionsMenuItems())
                }
            }

            SongPreviewLyricArea {
                width: parent.width
                viewer: viewerState
                diagramFocus: screen.diagramFocus
            }
        }
    }

    Component {
        id: paneLeading
        Row {
            spacing: 6
            AppIconButton {
                objectName: "songPreviewCloseButton"
                visible: viewerState.showClose
                iconGlyph: ViewerGlyphs.close
                size: 40
                handler: () => viewerState.requestPaneClose()
            }
            AppIconButton {
                objectName: "songPreviewFullscreenButton"
                visible: viewerState.showFullscreen
                iconGlyph: viewerState.isFullscreen ? ViewerGlyphs.exitFullscreen : ViewerGlyphs.enterFullscreen
                size: 40
                handler: () => viewerState.toggleFullscreen()
            }
        }
    }

    Component {
        id: metadataView
        SongPreviewMetadata {
            viewer: viewerState
            // Beside the side panel the line centres on what is left.
            availableWidth: screen.width - 40 - (screen.widePanel ? screen.widePanel.width : 0)
        }
    }
}
