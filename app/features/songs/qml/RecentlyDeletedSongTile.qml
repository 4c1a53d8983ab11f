import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Songs

// One deleted song: where it was, its titles and byline, when it was deleted, how long it
// can still come back and its recordings, with the restore button. Wide from 760 pixels
// when the caller allows it, compact below.
SongListRowSurface {
    id: tile

    property string songTitle
    property string alternativeTitle
    property string byline
    property string scopeText
    property string deletedLabel
    property string remainingLabel
    property bool expired: false
    property int recordings: 0
    property bool isRestoring: false
    property bool allowWideLayout: false
    property var restoreHandler: null

    readonly property bool wide: SongListTexts.deletedTileIsWide(allowWideLayout, width)

    minHeight: wide ? 86 : 0
    focusPolicy: Qt.NoFocus
    hoverEnabled: false

    component Identity: Column {
        spacing: 2
        AppText {
            width: parent.width
            text: tile.scopeText
            textStyle: AppTextStyles.with(AppTextStyles.metadata(Accent.primary, true), { weight: 700 })
            elide: Text.ElideRight
        }
        AppText {
            objectName: "deletedSongTitle"
            width: parent.width
            text: tile.songTitle
            textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 800 })
            color: "#F0F0FF"
            elide: Text.ElideRight
        }
        AppText {
            visible: text.length > 0
            width: parent.width
            text: tile.alternativeTitle
            textStyle: AppTextStyles.metadata("#B0B0CC", false)
            elide: Text.ElideRight
        }
        AppText {
            visible: text.length > 0
            width: parent.width
            text: tile.byline
            textStyle: AppTextStyles.metadata("#8585A5", false)
            elide: Text.ElideRight
        }
    }
    component RestoreButton: AppSecondaryButton {
        objectName: "restoreButton"
        label: Tr.t("recently_deleted.restore")
        iconGlyph: Glyphs.reset
        keepContentWhileLoading: true
        spinIconWhileLoading: true
        isLoading: tile.isRestoring
        opacity: tile.expired ? 0.3 : 1
        handler: tile.expired || tile.isRestoring ? null : tile.restoreHandler
    }
    component MetadataLine: Row {
        property string label
        property string value
        property bool warning: false
        spacing: 6
        AppText { text: parent.label; textStyle: AppTextStyles.metadata("#8585A5", true) }
        AppText {
            text: parent.value
            textStyle: AppTextStyles.with(AppTextStyles.metadata(parent.warning ? "#FF5555" : "#F0F0FF", true), { weight: 700 })
        }
    }

    Item {
        objectName: tile.wide ? "deletedTileWide" : "deletedTileCompact"
        width: tile.contentWidth
        implicitHeight: tile.wide ? wideRow.implicitHeight : compactColumn.implicitHeight
        height: implicitHeight
        anchors.verticalCenter: tile.wide ? parent.verticalCenter : undefined

        Row {
            id: wideRow
            visible: tile.wide
            width: parent.width
            spacing: 16
            Identity { width: parent.width - metadata.width - restore.width - 32 }
            Column {
                id: metadata
                width: 230
                spacing: 2
                anchors.verticalCenter: parent.verticalCenter
                MetadataLine { label: Tr.t("editor.status"); value: tile.deletedLabel }
                MetadataLine { label: Tr.t("recently_deleted.available"); value: tile.remainingLabel; warning: tile.expired }
                MetadataLine { label: Tr.t("preview.recording"); value: tile.recordings > 0 ? String(tile.recordings) : "-" }
            }
            RestoreButton { id: restore; anchors.verticalCenter: parent.verticalCenter }
        }
        Column {
            id: compactColumn
            visible: !tile.wide
            width: parent.width
            spacing: 10
            Identity { width: parent.width }
            Flow {
                width: parent.width
                spacing: 12
                AppText { text: tile.deletedLabel; textStyle: AppTextStyles.metadata("#B0B0CC", true) }
                AppText {
                    objectName: "deletedRemaining"
                    text: tile.remainingLabel
                    textStyle: AppTextStyles.metadata(tile.expired ? "#FF5555" : "#B0B0CC", true)
                }
                AppText {
                    visible: tile.recordings > 0
                    text: Tr.plural("recently_deleted.recordings_count", tile.recordings, { count: tile.recordings })
                    textStyle: AppTextStyles.metadata("#B0B0CC", true)
                }
            }
            RestoreButton { isFullWidth: true; width: parent.width }
        }
    }
}
