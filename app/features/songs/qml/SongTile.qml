import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songs

// The card of one song in a list: organisation line, title, alternative title and a
// metadata line (author, key, tone range, tags), with a selection marker slot at its left.
// `song` is a map as songTileData() makes it: id, title, alternativeTitle, author,
// originalKey, toneRangeLow, toneRangeHigh, tags, organizationId (null: personal). The
// caller decides what a tap, a long press and the marker mean.
SongListRowSurface {
    id: tile

    property var song: ({})
    property var author: null
    property Component orderBadge: null
    property Component trailing: null
    property bool isSelectionMode: false
    property bool isSelectable: true
    property var displayKey: null
    property Component metadataRibbon: null
    property bool stretchToRowHeight: false
    property bool showOrganization: false
    property int organizationMaxLines: 0
    property var personalLabel: null
    property bool showAlternativeTitle: false
    property var backgroundColor: undefined
    property var borderColor: undefined
    property int readOnlyIcon: 0xE308
    property var leadingGap: undefined
    property real trailingLeftInset: 0
    property real trailingRightInset: 14

    readonly property real gap: leadingGap !== undefined ? leadingGap : (stretchToRowHeight ? 10 : 12)
    readonly property bool hasBadge: orderBadge !== null
    readonly property string organizationLine: {
        SongListTexts.revision
        if (!showOrganization)
            return ""
        const id = song.organizationId
        if (id === null || id === undefined)
            return personalLabel === null || personalLabel === undefined ? "" : String(personalLabel).trim()
        return SongListTexts.organizationName(id)
    }
    readonly property string alternativeTitle: showAlternativeTitle && song.alternativeTitle
                                               ? String(song.alternativeTitle).trim() : ""
    readonly property var metadata: {
        SongListTexts.revision
        return SongListTexts.tileMetadata(song, author, displayKey)
    }

    fillColor: backgroundColor
    edgeColor: borderColor
    horizontalInset: 0
    verticalInset: 12
    bottomMargin: 0
    minHeight: 64

    Item {
        id: rowBox
        width: tile.contentWidth
        height: tile.stretchToRowHeight ? tile.contentHeight : row.implicitHeight
        anchors.verticalCenter: tile.stretchToRowHeight ? undefined : parent.verticalCenter
        implicitHeight: row.implicitHeight

        Row {
            id: row
            x: 12
            height: tile.stretchToRowHeight ? parent.height : implicitHeight
            width: parent.width - 12

            Item {
                id: selectionSlot
                objectName: "songTileSelectionSlot"
                width: tile.isSelectionMode ? 32 : 0
                Behavior on width { NumberAnimation { duration: Motion.ms(300); easing.type: Easing.OutCubic } }
                height: 24
                anchors.verticalCenter: row.verticalCenter
                clip: true
                opacity: tile.isSelectionMode ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: Motion.ms(250) } }
                SongTileMarker {
                    anchors.verticalCenter: parent.verticalCenter
                    isSelectable: tile.isSelectable
                    isSelected: tile.isSelected
                    readOnlyIcon: tile.readOnlyIcon
                }
            }
            Loader {
                sourceComponent: tile.orderBadge
                active: tile.hasBadge
                visible: active
                anchors.verticalCenter: row.verticalCenter
            }
            Item {
                width: tile.hasBadge && (tile.stretchToRowHeight || tile.leadingGap === undefined) ? tile.gap : 0
                height: 1
            }
            Item {
                width: !tile.stretchToRowHeight && (tile.isSelectionMode || tile.hasBadge) ? tile.gap : 0
                height: 1
            }
            Column {
                id: info
                width: Math.max(0, row.width - x - trailingBox.width)
                anchors.verticalCenter: row.verticalCenter
                spacing: 2
                AppText {
                    objectName: "songTileOrganization"
                    width: parent.width
                    visible: text.length > 0
                    text: tile.organizationLine
                    textStyle: AppTextStyles.metadata(Accent.primary, true)
                    wrapMode: Text.Wrap
                    maximumLineCount: tile.organizationMaxLines > 0 ? tile.organizationMaxLines : 1000
                    elide: tile.organizationMaxLines > 0 ? Text.ElideRight : Text.ElideNone
                }
                AppText {
                    objectName: "songTileTitle"
                    width: parent.width
                    text: tile.song.title || ""
                    textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 700 })
                    color: "#F0F0FF"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    objectName: "songTileAlternativeTitle"
                    width: parent.width
                    visible: text.length > 0
                    text: tile.alternativeTitle
                    textStyle: AppTextStyles.metadata("#B0B0CC", false)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Loader {
                    width: parent.width
                    sourceComponent: tile.metadataRibbon
                    active: tile.metadataRibbon !== null
                    visible: active
                }
                SongTileMetadataLine {
                    objectName: "songTileMetadata"
                    width: parent.width
                    visible: tile.metadataRibbon === null && !empty
                    parts: tile.metadata
                }
            }
            Item {
                id: trailingBox
                width: trailingLoader.active ? trailingLoader.width + tile.trailingLeftInset + tile.trailingRightInset : 14
                height: trailingLoader.height
                anchors.verticalCenter: row.verticalCenter
                Loader {
                    id: trailingLoader
                    x: tile.trailingLeftInset
                    sourceComponent: tile.trailing
                    active: tile.trailing !== null
                }
            }
        }
    }
}
