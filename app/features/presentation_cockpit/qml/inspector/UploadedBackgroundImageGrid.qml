import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// The organisation's uploaded backgrounds in rows of three after the upload tile. A tile
// selects its image; its delete button asks first. Without the right to edit the
// organisation the upload tile is faded but still answers, with the permission notice.
Item {
    id: grid

    required property BackgroundImageLibraryState library
    readonly property real side: BackgroundPanelRules.tileSide(width)
    readonly property bool hasOrganization: library.organizationId > 0

    objectName: "uploadedBackgroundGrid"
    implicitHeight: !hasOrganization ? orgOnly.implicitHeight
                  : library.imagesPhase === "loading" ? 58
                  : library.imagesPhase === "failed" ? failure.implicitHeight
                  : library.images.length === 0 ? side : flow.implicitHeight

    PresentationHelpText {
        id: orgOnly
        width: grid.width
        visible: !grid.hasOrganization
        text: Tr.t("presentation.background_uploaded_org_only")
    }
    AppWaveformLoader {
        anchors.centerIn: parent
        visible: grid.hasOrganization && grid.library.imagesPhase === "loading"
        size: 22
    }
    PresentationHelpText {
        id: failure
        width: grid.width
        visible: grid.hasOrganization && grid.library.imagesPhase === "failed"
        text: Tr.t("presentation.background_uploaded_error")
    }

    Component {
        id: uploadTile
        BackgroundImageTileFrame {
            objectName: "uploadBackgroundTile"
            width: grid.side
            height: grid.side
            opacity: grid.library.canUpload ? 1 : 0.3
            tapHandler: grid.library.isUploading ? null : () => grid.library.upload()
            Column {
                anchors.centerIn: parent
                width: parent.width - 8
                spacing: 5
                AppWaveformLoader {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: grid.library.isUploading
                    size: 22
                }
                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !grid.library.isUploading
                    glyph: InspectorGlyphs.upload
                    size: 24
                    color: "#B0B0CC"
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: grid.library.isUploading ? Tr.t("presentation.background_uploading")
                                                   : Tr.t("common.upload")
                    textStyle: AppTextStyles.with(AppTextStyles.metadata("#B0B0CC", true), { weight: 800 })
                }
            }
        }
    }

    Row {
        objectName: "uploadedBackgroundEmpty"
        visible: grid.hasOrganization && grid.library.imagesPhase === "ready"
                 && grid.library.images.length === 0
        width: grid.width
        spacing: 28
        Loader { sourceComponent: uploadTile }
        Column {
            width: grid.width - grid.side - 28 - 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: InspectorGlyphs.image
                size: 28
                color: Qt.rgba(0x85 / 255, 0x85 / 255, 0xA5 / 255, 0.7)
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Tr.t("presentation.background_uploaded_empty")
                textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: 12, weight: 400, color: "#8585A5" })
            }
        }
    }

    Flow {
        id: flow
        visible: grid.hasOrganization && grid.library.imagesPhase === "ready"
                 && grid.library.images.length > 0
        width: grid.width
        spacing: 10
        Loader { sourceComponent: uploadTile }
        Repeater {
            model: flow.visible ? grid.library.images : []
            BackgroundImageTileFrame {
                id: tile
                required property var modelData
                required property int index
                readonly property bool deleting: grid.library.deletingImageId === modelData.id
                objectName: "uploadedTile_" + modelData.id
                width: grid.side
                height: grid.side
                selected: grid.library.isImageSelected(modelData.id)
                tapHandler: deleting ? null : () => grid.library.selectImage(tile.index)
                BackgroundTileImage { anchors.fill: parent; url: tile.modelData.url }
                Rectangle {
                    anchors.fill: parent
                    visible: tile.deleting
                    color: Qt.rgba(0, 0, 0, 0.28)
                    AppWaveformLoader { anchors.centerIn: parent; size: 22 }
                }
                Rectangle {
                    objectName: "deleteBackgroundButton"
                    width: 24
                    height: 24
                    radius: 12
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 7
                    color: Qt.rgba(0, 0, 0, 0.65)
                    AppIcon { anchors.centerIn: parent; glyph: InspectorGlyphs.trash; size: 14; color: "white" }
                    TapHandler {
                        enabled: !tile.deleting
                        onTapped: grid.confirmDelete(tile.index)
                    }
                }
            }
        }
    }

    // By address, so that the question still answers when the grid goes while it is open.
    readonly property string confirmation: "qrc:/Melodeck/Components/ConfirmationDialog.qml"

    function confirmDelete(index) {
        if (library.deletingImageId !== undefined)
            return
        // The image asked about, by id: the list may change while the question is open.
        const imageId = library.images[index].id
        const state = library
        const self = grid
        AppDialogs.showAppDialog(confirmation, {
            title: Tr.t("presentation.background_delete_title"),
            message: Tr.t("presentation.background_delete_desc"),
            confirmLabel: Tr.t("common.delete"),
            confirmColor: "#FF5555",
            destructive: true
        }).then(ok => { if (ok && self && self.visible && state) state.deleteImage(imageId) })
    }

    Connections {
        target: grid.library
        function onFailed(message) { if (grid.visible) Toasts.showErrorToast(message) }
    }
}
