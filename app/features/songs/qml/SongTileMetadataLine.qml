import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One line of author, key, tone range and tags, joined by " • ", each of the last three
// after its small icon; the tags end in an ellipsis when the line is too short. Nothing
// (no height) when every part is empty.
Item {
    id: line

    // { author, key, toneRange, tags }
    property var parts: ({})

    readonly property color textColor: "#B0B0CC"
    readonly property real fontSize: 12
    readonly property bool empty: !parts.author && !parts.key && !parts.toneRange && !parts.tags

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
            width: Math.min(implicitWidth, Math.max(0, line.width * 0.6))
            elide: Text.ElideRight
        }
        Separator { visible: !!line.parts.author && !!line.parts.key }
        PartIcon { visible: !!line.parts.key; glyph: 0xE2D6 }
        Item { visible: !!line.parts.key; width: 3; height: 1 }
        ChordText {
            objectName: "songTileKey"
            visible: !!line.parts.key
            chord: line.parts.key || ""
            fontSize: line.fontSize
            color: line.textColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Separator { visible: (!!line.parts.author || !!line.parts.key) && !!line.parts.toneRange }
        PartIcon { visible: !!line.parts.toneRange; glyph: 0xE33C }
        Item { visible: !!line.parts.toneRange; width: 3; height: 1 }
        ChordText {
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
