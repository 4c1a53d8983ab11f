import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// The organisation's background images as cards, with delete for those who may edit the
// organisation and a thin bar while an upload or a delete runs.
Item {
    id: panel

    required property OrganizationPresentationPanelState presentation

    readonly property bool mobile: ResponsiveContext.isMobile(Window.width)
    readonly property real cardWidth: mobile ? width : grid.cellWidth - 12

    objectName: "organizationBackgroundsPanel"

    ProgressBar {
        id: progress
        objectName: "backgroundsProgress"
        visible: panel.presentation.backgroundsBusy
        width: parent.width
        height: 2
        indeterminate: true
    }

    AppLoadingState {
        anchors.centerIn: parent
        visible: panel.presentation.backgroundsState === "loading"
    }

    Column {
        anchors.centerIn: parent
        visible: panel.presentation.backgroundsState === "error"
        spacing: 8
        AppErrorState { message: panel.presentation.backgroundsError }
        AppTextButton {
            anchors.horizontalCenter: parent.horizontalCenter
            label: Tr.t("common.retry")
            handler: () => panel.presentation.refreshBackgrounds()
        }
    }

    EmptyStateWidget {
        objectName: "backgroundsEmpty"
        y: 40
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 380)
        visible: panel.presentation.backgroundsState === "data" && panel.presentation.backgrounds.length === 0
        iconGlyph: WorkspaceGlyphs.image
        title: Tr.t("organization_workspace.backgrounds_empty")
        message: Tr.t("organization_workspace.backgrounds_empty_desc")
    }

    GridView {
        id: grid
        objectName: "backgroundsGrid"
        anchors.fill: parent
        anchors.topMargin: progress.visible ? 14 : 0
        visible: panel.presentation.backgroundsState === "data"
        clip: true
        rightMargin: panel.mobile ? 0 : 4
        cellWidth: panel.mobile ? width : panel.presentation.cardWidth(width) + 12
        cellHeight: 0.6 * panel.cardWidth + 62 + 12
        model: panel.presentation.backgrounds
        delegate: Item {
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            AppSurfaceCard {
                width: panel.cardWidth
                height: parent.height - 12
                radius: 16
                borderColor: Qt.rgba(1, 1, 1, 0.09)
                fillColor: Qt.rgba(1, 1, 1, 0.055)
                Image {
                    x: 10
                    y: 10
                    width: parent.width - 20
                    height: parent.height - 20 - 38
                    source: modelData.url
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                AppText {
                    x: 10
                    y: parent.height - 10 - 30
                    width: parent.width - 20 - (remove.visible ? 34 : 0)
                    height: 30
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.name
                    color: "#F0F0FF"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppIconButton {
                    id: remove
                    objectName: "backgroundDelete"
                    x: parent.width - 10 - 30
                    y: parent.height - 10 - 30
                    visible: panel.presentation.canManageBackgrounds
                    plain: true
                    size: 30
                    iconSize: 16
                    iconGlyph: WorkspaceGlyphs.trash
                    handler: panel.presentation.backgroundsBusy ? null
                        : panel.presentation.deleteBackground.bind(panel.presentation, modelData.id)
                    Accessible.name: Tr.t("common.delete")
                }
            }
        }
    }

}
