import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One job chip: as wide as its widest possible label, so it keeps its width when the label
// changes, and a new state cross-fades in 180 ms.
Item {
    id: badge

    property var chip: ({})
    property real availableWidth: 400

    readonly property color tint: chip.tone === "done" ? AppTheme.teal
                                : chip.tone === "failed" ? AppTheme.error : Accent.secondary
    readonly property int glyph: chip.tone === "done" ? 0xE184
                               : chip.tone === "failed" ? 0xE4E2 : 0xEB44

    implicitWidth: Math.min(availableWidth, measure.widest + 31)
    implicitHeight: Math.max(32, measure.fontSize * 1.6 + 8)

    FontMetrics {
        id: measure
        readonly property real fontSize: AppTextStyles.labelSmall.size
        readonly property real widest: {
            let widest = 0
            for (const label of (badge.chip.candidates || []))
                widest = Math.max(widest, advanceWidth(label))
            return widest
        }
        font.family: AppTheme.fontFamily
        font.pixelSize: fontSize
        font.weight: Font.DemiBold
    }
    SizeFadeSwitcher {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        duration: Motion.ms(180)
        contentKey: badge.chip.key || ""
        sourceComponent: Component {
            AppMetadataChip {
                objectName: "adminJobChip"
                width: Math.min(implicitWidth, badge.width)
                iconGlyph: badge.glyph
                label: badge.chip.label || ""
                foregroundColor: badge.tint
                backgroundColor: AppTheme.withOpacity(badge.tint, 0.08)
                borderColor: AppTheme.withOpacity(badge.tint, 0.14)
            }
        }
    }
}
