import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One line of author, key, tone range and tags, joined by " • ", each of the last three
// after its small icon; the tags end in an ellipsis when the line is too short, and the
// author before the key and the range would be cut. Nothing (no height) when every part is
// empty.
Item {
    id: line

    // { author, key, toneRange, tags }
    property var parts: ({})

    readonly property color textColor: "#B0B0CC"
    readonly property real fontSize: 12
    readonly property bool empty: !parts.author && !parts.key && !parts.toneRange && !parts.tags
    // What the key and the range take after the author, with their separators and icons.
    readonly property real keyAndRangeWidth: {
        let sum = 0
        for (const item of [keySeparator, keyIcon, keyGap, keyText, rangeSeparator, rangeIcon, rangeGap, rangeText])
            sum += item.visible ? item.width : 0
        return sum
    }

    implicitHeight: empty ? 0 : 18
    visible: !empty
    clip: true

    component Separator: AppText {
        text: " • "
        textStyle: AppTextStyles.metadata(line.textColor, true)
        anchors.verticalCenter: parent.verticalCenter
    }
    component PartIcon: AppIcon {
        size: 12
        color: "#8585A5"
        anchors.verticalCenter: parent.verticalCenter
    }

    Row {
        id: row
        height: parent.height
        spacing: 0
        AppText {
            objectName: "songTileAuthor"
            visible: !!line.parts.author
            text: line.parts.author || ""
            textStyle: AppTextStyles.metadata(line.textColor, true)
            anchors.verticalCenter: parent.verticalCenter
            // It gives way to the key and the range, which are never cut.
            width: Math.max(0, Math.min(implicitWidth, line.width * 0.6, line.width - line.keyAndRangeWidth))
            elide: Text.ElideRight
        }
        Separator { id: keySeparator; visible: !!line.parts.author && !!line.parts.key }
        PartIcon { id: keyIcon; visible: !!line.parts.key; glyph: 0xE2D6 }
        Item { id: keyGap; visible: !!line.parts.key; width: 3; height: 1 }
        ChordText {
            id: keyText
            objectName: "songTileKey"
            visible: !!line.parts.key
            chord: line.parts.key || ""
            fontSize: line.fontSize
            color: line.textColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Separator { id: rangeSeparator; visible: (!!line.parts.author || !!line.parts.key) && !!line.parts.toneRange }
        PartIcon { id: rangeIcon; visible: !!line.parts.toneRange; glyph: 0xE33C }
        Item { id: rangeGap; visible: !!line.parts.toneRange; width: 3; height: 1 }
        ChordText {
            id: rangeText
            objectName: "songTileRange"
            visible: !!line.parts.toneRange
            chord: line.parts.toneRange || ""
            fontSize: line.fontSize
            color: line.textColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Separator {
            visible: (!!line.parts.author || !!line.parts.key || !!line.parts.toneRange)
                     && !!line.parts.tags
        }
        PartIcon { id: tagIcon; visible: !!line.parts.tags; glyph: 0xE478 }
        Item { visible: !!line.parts.tags; width: 3; height: 1 }
        AppText {
            objectName: "songTileTags"
            visible: !!line.parts.tags
            text: line.parts.tags || ""
            textStyle: AppTextStyles.metadata(line.textColor, true)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, line.width - x))
            elide: Text.ElideRight
        }
    }
}
