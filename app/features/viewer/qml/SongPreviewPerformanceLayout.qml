import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Viewer

// The performance host: a dark stage with a compact bar, the song, and the neighbouring
// songs' titles around the tools at the bottom. The live controls take their places here
// once live sessions come to the viewer.
Item {
    id: layout
    objectName: "songPreviewPerformanceLayout"
    property var viewer
    property Component songContent: null
    property var diagramFocus: null
    readonly property bool phone: ResponsiveContext.isMobile(Window.width)
    readonly property Item stack: stage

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
                                width: parent.width
                                text: layout.viewer.title
                                textStyle: AppTextStyles.titleSmall
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            AppText {
                                visible: text.length > 0
                                width: parent.width
                                text: layout.viewer.subtitle
                                textStyle: AppTextStyles.bodySmall
                                color: "#B0B0CC"
                                elide: Text.ElideRight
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
                            handler: () => SongPreviewMenus.showActions(actionsButton, layout.viewer,
                                                                        layout.viewer.performanceActionsMenuItems())
                        }
                    }
                }
                SongPreviewSwipeSurface {
                    width: parent.width
                    height: parent.height - appBar.height
                    viewer: layout.viewer
                    mayPublishLive: false
                    swipeAllowed: true
                    content: layout.songContent
                }
            }
        }

        Item {
            id: navigation
            objectName: "songPreviewPerformanceNavigation"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: layout.viewer.showsWideToolsPanel ? 380 : 0
            anchors.bottom: parent.bottom
            height: 82
            opacity: layout.viewer.bottomPanelOpen && layout.viewer.toolsForm !== "tablet" ? 0 : 1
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
                navigationTitles: !layout.phone
                previous: PerformanceSongNavButton {
                    objectName: "songPreviewPerformancePrevious"
                    direction: "previous"
                    phone: layout.phone
                    available: layout.viewer.contextIndex >= 1
                    title: layout.viewer.previousSongTitle
                    handler: () => layout.viewer.goToPrevious()
                }
                next: PerformanceSongNavButton {
                    objectName: "songPreviewPerformanceNext"
                    direction: "next"
                    phone: layout.phone
                    available: layout.viewer.contextIndex !== -1
                               && layout.viewer.contextIndex < layout.viewer.contextCount - 1
                    title: layout.viewer.nextSongTitle
                    handler: () => layout.viewer.goToNext()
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

        SongPreviewZoomLabel {
            anchors.fill: parent
            viewer: layout.viewer
        }
    }
}
