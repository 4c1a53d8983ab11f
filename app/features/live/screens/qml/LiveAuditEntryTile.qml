import QtQuick
import Melodeck.Live
import Melodeck.Theme

// One entry of the session log: its icon badge, the label, the time and actor, and the summary.
// entry: { id, label, iconGroup, metaLine, summary }
Rectangle {
    id: tile

    property var entry: ({})

    readonly property int glyph: LiveGlyphs[entry.iconGroup || "generic"] || LiveGlyphs.generic
    readonly property color tint: entry.iconGroup === "sessionStarted" || entry.iconGroup === "participantJoined"
        ? AppTheme.teal
        : entry.iconGroup === "sessionEnded" || entry.iconGroup === "participantLeft" ? AppTheme.liveRed
        : entry.iconGroup === "leadership" ? AppTheme.amber
        : entry.iconGroup === "pause" ? AppTheme.pink : AppTheme.lavender

    implicitHeight: Math.max(badge.height, texts.implicitHeight) + 28
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.04)
    border.color: Qt.rgba(1, 1, 1, 0.08)
    border.width: 1

    Rectangle {
        id: badge
        x: 14
        y: 14
        width: 40
        height: 40
        radius: 12
        color: Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, 0.16)
        AppIcon {
            anchors.centerIn: parent
            glyph: tile.glyph
            size: 20
            color: tile.tint
        }
    }
    Column {
        id: texts
        x: badge.x + badge.width + 14
        y: 14
        width: tile.width - x - 16
        spacing: 4
        AppText {
            width: parent.width
            text: tile.entry.label || ""
            textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 800 })
            color: AppTheme.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            width: parent.width
            text: tile.entry.metaLine || ""
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textMuted
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            width: parent.width
            visible: text.length > 0
            text: tile.entry.summary || ""
            textStyle: AppTextStyles.bodyMedium
            color: AppTheme.textSecondary
            wrapMode: Text.Wrap
        }
    }
}
