import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Viewer

// The performance host: a dark stage with a compact bar, the song, and the neighbouring
// songs' titles around the tools at the bottom. In a live session the live layer's bottom
// surface stands at the bottom edge with the tools raised over it, and stays while a bottom
// panel hides the tools; its overlay covers the song.
Item {
    id: layout
    objectName: "songPreviewPerformanceLayout"
    property var viewer
    property Component songContent: null
    property var diagramFocus: null
    readonly property bool phone: ResponsiveContext.isMobile(Window.width)
    readonly property Item stack: stage
    // How far the tools stand raised over the live bar: the song keeps its last line above
    // them.
    readonly property real liveBottomInset: liveSurface.active ? 74 : 0

    Rectangle { anchors.fill: parent; color: "#0D0D1A" }

    Item {
        id: stage
        objectName: "songPreviewStack"
        width: Math.min(parent.width, 1320)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter

        SongPreviewPointerListener {
            anchors.fill: parent
            state: layout.viewer

            Column {
                anchors.fill: parent
                Rectangle {
                    id: appBar
                    objectName: "songPreviewPerformanceAppBar"
                    width: parent.width
                    height: Math.max(56, 42 * layout.viewer.textScaleFactor + 12)
                    color: Qt.rgba(0x0D / 255, 0x0D / 255, 0x1A / 255, 0.92)
                    z: 1
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 8
                        AppIconButton {
                            objectName: "songPreviewPerformanceClose"
                            anchors.verticalCenter: parent.verticalCenter
                            size: 44
                            iconGlyph: ViewerGlyphs.close
                            handler: () => layout.viewer.requestClose()
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 44 * 3 - 8 * 3 - (layout.viewer.showsLiveControls ? -52 : 0)
                            AppText {
                                objectName: "songPreviewPerformanceTitle"
                                width: parent.width
                                text: layout.viewer.title
                                textStyle: AppTextStyles.titleSmall
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            // The key drawn as a chord with its sign, as the song list and the
                            // chords show it.
                            ChordText {
                                objectName: "songPreviewPerformanceSubtitle"
                                width: parent.width
                                segments: layout.viewer.metadataSpans
                                fontSize: AppTextStyles.bodySmall.size
                                fontWeight: AppTextStyles.bodySmall.weight
                                color: "#B0B0CC"
                                maximumLineCount: 1
                            }
                        }
                        SongPreviewDisplayButton {
                            id: displayButton
                            anchors.verticalCenter: parent.verticalCenter
                            size: 44
                            viewer: layout.viewer
                        }
                        AppIconButton {
                            id: actionsButton
                            objectName: "preview-actions-button"
                            visible: !layout.viewer.showsLiveControls
                            anchors.verticalCenter: parent.verticalCenter
                            size: 44
                            iconGlyph: ViewerGlyphs.more
                            Accessible.role: Accessible.Button
                            Accessible.name: Tr.t("preview.more_actions")
                            handler: () => SongPreviewMenus.showActions(actionsButton, layout.viewer.menus,
                                                                        layout.viewer.menus.performanceActionsMenuItems())
                        }
                    }
                }
                SongPreviewSwipeSurface {
                    width: parent.width
                    height: parent.height - appBar.height
                    viewer: layout.viewer
                    mayPublishLive: layout.viewer.mayPublishLive
                    // A follower in sync moves with the leader only.
                    swipeAllowed: !layout.viewer.blocksSongSwipe
                    content: layout.songContent
                }
            }
        }

        Loader {
            id: liveSurface
            objectName: "songPreviewLiveSurface"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: layout.phone ? 8 : 18
            anchors.rightMargin: (layout.viewer.tools.showsWideToolsPanel ? 380 : 0) + anchors.leftMargin
            anchors.bottom: parent.bottom
            height: 68
            active: layout.viewer.showsLiveControls && layout.viewer.liveBottomSurface.toString() !== ""
            source: active ? layout.viewer.liveBottomSurface : ""
            onLoaded: item.live = Qt.binding(() => layout.viewer.live)
        }

        Item {
            id: navigation
            objectName: "songPreviewPerformanceNavigation"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: layout.viewer.tools.showsWideToolsPanel ? 380 : 0
            anchors.bottom: parent.bottom
            anchors.bottomMargin: layout.liveBottomInset
            Behavior on anchors.bottomMargin { NumberAnimation { duration: 240; easing.type: Easing.InOutCubic } }
            height: 82
            opacity: layout.viewer.tools.bottomPanelOpen && layout.viewer.tools.toolsForm !== "tablet" ? 0 : 1
            enabled: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 160 } }

            SongPreviewToolbarSurface {
                id: toolbar
                anchors.fill: parent
                anchors.bottomMargin: 12
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                viewer: layout.viewer
                stackItem: stage
                displayButton: displayButton
                liveAddSongAnchor: liveSurface.item && liveSurface.item.addSongAnchor ? liveSurface.item.addSongAnchor : null
                navigationTitles: !layout.phone
                previous: PerformanceSongNavButton {
                    objectName: "songPreviewPerformancePrevious"
                    direction: "previous"
                    phone: layout.phone
                    available: layout.viewer.contextIndex >= 1
                    title: layout.viewer.navigation.previousSongTitle
                    handler: () => layout.viewer.navigation.goToAdjacentPerformanceSong(-1)
                }
                next: PerformanceSongNavButton {
                    objectName: "songPreviewPerformanceNext"
                    direction: "next"
                    phone: layout.phone
                    available: layout.viewer.contextIndex !== -1
                               && layout.viewer.contextIndex < layout.viewer.contextCount - 1
                    title: layout.viewer.navigation.nextSongTitle
                    handler: () => layout.viewer.navigation.goToAdjacentPerformanceSong(1)
                }
            }
        }

        SongPreviewToolsBarrier {
            anchors.fill: parent
            viewer: layout.viewer
            toolbar: toolbar
        }

        SongPreviewToolsPanelHost {
            anchors.fill: parent
            viewer: layout.viewer
            diagramFocus: layout.diagramFocus
        }

        SongPreviewMediaBottomArea {
            anchors.fill: parent
            viewer: layout.viewer
        }

        SongPreviewZoomLabel {
            anchors.fill: parent
            viewer: layout.viewer
        }

        Loader {
            anchors.fill: parent
            active: layout.viewer.showsLiveControls && layout.viewer.liveOverlay.toString() !== ""
            source: active ? layout.viewer.liveOverlay : ""
            onLoaded: {
                item.live = Qt.binding(() => layout.viewer.live)
                item.viewer = Qt.binding(() => layout.viewer)
            }
        }
    }
}
