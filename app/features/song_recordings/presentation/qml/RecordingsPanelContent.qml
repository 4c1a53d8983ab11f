import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Editor
import Melodeck.SongRecordings

// The recordings tool of the viewer: the song's reference link with its editor, the saved
// recordings with play and delete, and record. In a dialog (`closeHandler` set) its actions
// close the dialog first; in a tools panel the viewer clears the panel.
Column {
    id: content
    objectName: "recordings-panel"

    property var media: null
    property var viewer: null
    property real listHeightCap: 420
    property var closeHandler: null
    readonly property bool inDialog: closeHandler !== null
    readonly property color accent: media ? media.accent : Accent.secondary
    readonly property var songId: media ? media.panelSongId : -1
    readonly property var tile: media ? media.referenceTile : ({})

    function closeFirst() {
        if (closeHandler)
            closeHandler()
    }

    spacing: 12

    Column {
        width: parent.width
        spacing: 12
        visible: content.media !== null && content.media.showsReferenceSection
        SongReferenceLinkEditor {
            id: linkEditor
            objectName: "reference-link-" + content.songId
            width: parent.width
            link: content.media ? content.media.referenceLink : ""
            canEdit: content.media ? content.media.canEditSong : false
            songId: content.songId
            preview: content.tile.link !== undefined ? linkTile : null
            Component.onCompleted: if (content.media) content.media.attachReferenceEditor(linkEditor.linkState)
        }
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
    }

    Item {
        width: parent.width
        height: 44
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("preview.recordings_section")
            textStyle: AppTextStyles.titleSmall
        }
        AppTextButton {
            objectName: "recordings-record"
            visible: content.media !== null && content.media.canEditSong
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            minimumHeight: 44
            label: Tr.t("song_recording.title")
            iconGlyph: RecordingGlyphs.record
            foregroundColor: "#FF5555"
            handler: () => {
                content.closeFirst()
                content.media.record(content.inDialog)
            }
        }
    }

    Item {
        id: area
        width: parent.width
        readonly property string status: content.media ? content.media.recordingsStatus : "loading"
        height: status === "data" ? dataView.height : status === "error" ? 64 : loadingView.height
        clip: true
        Behavior on height { NumberAnimation { duration: Motion.ms(300); easing.type: Easing.OutCubic } }

        Item {
            id: dataView
            objectName: "recordings-data"
            width: parent.width
            height: empty.visible ? 44 : Math.min(list.contentHeight, content.listHeightCap)
            opacity: area.status === "data" ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(400) } }
            AppText {
                id: empty
                visible: content.media !== null && content.media.recordings.length === 0
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("preview.recordings_empty")
                color: "#8585A5"
            }
            ListView {
                id: list
                anchors.fill: parent
                visible: !empty.visible
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                model: content.media ? content.media.recordings : []
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: list.width
                    Rectangle {
                        visible: index > 0
                        width: parent.width
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.06)
                    }
                    RecordingListTile {
                        width: parent.width
                        recordingId: modelData.id
                        label: modelData.label
                        playable: modelData.playable
                        deleting: modelData.deleting
                        accent: content.accent
                        playHandler: () => {
                            content.closeFirst()
                            content.media.playRecording(modelData.id, content.inDialog)
                        }
                        deleteHandler: content.media && content.media.canEditSong
                                       ? () => content.media.confirmDeleteRecording(modelData.id) : null
                    }
                }
            }
        }

        AppText {
            objectName: "recordings-error"
            anchors.centerIn: parent
            opacity: area.status === "error" ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(400) } }
            text: Tr.t("song_recording.list_failed")
            color: "#B0B0CC"
        }

        SkeletonAnimation {
            id: loadingView
            objectName: "recordings-loading"
            width: parent.width
            height: skeletonColumn.implicitHeight
            opacity: area.status === "loading" ? 1 : 0
            visible: opacity > 0
            running: visible
            Behavior on opacity { NumberAnimation { duration: Motion.ms(400) } }
            Column {
                id: skeletonColumn
                width: parent.width
                spacing: 21
                topPadding: 10
                bottomPadding: 10
                Repeater {
                    model: content.media ? content.media.skeletonRows : 1
                    SkeletonBox { width: skeletonColumn.width; height: 40; radius: 12 }
                }
            }
        }
    }

    Component {
        id: linkTile
        AudioUrlListTile {
            width: linkEditor.width
            title: content.tile.title || ""
            sourceLabel: content.tile.sourceLabel || ""
            opensExternally: !!content.tile.opensExternally
            accent: content.accent
            openHandler: () => {
                content.closeFirst()
                content.media.openReference(content.tile.link, content.inDialog)
            }
        }
    }
}
