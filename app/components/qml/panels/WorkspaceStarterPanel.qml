import QtQuick
import QtQuick.Shapes
import Melodeck.Theme
import Melodeck.Components

// The onboarding card of an empty workspace: an icon tile with a title and a description,
// an optional main action, further actions and explanatory tiles. Actions: { label, icon,
// handler }; tiles: { title, description, icon }.
Item {
    id: panel

    property int iconGlyph: 0
    property string title
    property string description
    property var primaryAction: null
    property var actions: []
    property var tiles: []
    property bool prominentActions: false
    property real tilesSpacing: 34

    width: parent ? parent.width : 800
    implicitHeight: card.height + 34 + 36

    Rectangle {
        id: card
        y: 34
        width: parent.width
        height: column.implicitHeight + 48
        radius: 16
        color: Qt.rgba(1, 1, 1, 0.055)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.09)
        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            Row {
                width: parent.width
                spacing: 18
                // The icon tile: its gradient runs from the top-left to the bottom-right corner.
                Shape {
                    id: iconTile
                    width: 58
                    height: 58
                    readonly property real r: 18
                    ShapePath {
                        strokeWidth: 1
                        strokeColor: AppTheme.withOpacity(Accent.primary, 0.2)
                        fillGradient: LinearGradient {
                            x1: 0; y1: 0; x2: iconTile.width; y2: iconTile.height
                            GradientStop { position: 0; color: AppTheme.withOpacity(Accent.primary, 0.28) }
                            GradientStop { position: 1; color: AppTheme.withOpacity(Accent.secondary, 0.12) }
                        }
                        startX: iconTile.r; startY: 0.5
                        PathLine { x: iconTile.width - iconTile.r; y: 0.5 }
                        PathArc { x: iconTile.width - 0.5; y: iconTile.r; radiusX: iconTile.r - 0.5; radiusY: iconTile.r - 0.5 }
                        PathLine { x: iconTile.width - 0.5; y: iconTile.height - iconTile.r }
                        PathArc { x: iconTile.width - iconTile.r; y: iconTile.height - 0.5; radiusX: iconTile.r - 0.5; radiusY: iconTile.r - 0.5 }
                        PathLine { x: iconTile.r; y: iconTile.height - 0.5 }
                        PathArc { x: 0.5; y: iconTile.height - iconTile.r; radiusX: iconTile.r - 0.5; radiusY: iconTile.r - 0.5 }
                        PathLine { x: 0.5; y: iconTile.r }
                        PathArc { x: iconTile.r; y: 0.5; radiusX: iconTile.r - 0.5; radiusY: iconTile.r - 0.5 }
                    }
                    AppIcon { anchors.centerIn: parent; glyph: panel.iconGlyph; size: 28; color: Accent.primary }
                }
                Column {
                    width: parent.width - 58 - 18 - (primary.visible ? primary.width + 16 : 0)
                    spacing: 8
                    AppText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: panel.title
                        textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { weight: 900, lineHeight: 1.08 })
                        color: "#F0F0FF"
                    }
                    AppText {
                        width: Math.min(parent.width, 560)
                        wrapMode: Text.Wrap
                        text: panel.description
                        textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { lineHeight: 1.28 })
                        color: "#B0B0CC"
                    }
                }
                WorkspaceStarterPrimaryButton {
                    id: primary
                    visible: panel.primaryAction !== null
                    starterAction: panel.primaryAction || ({})
                }
            }
            Item { visible: panel.actions.length > 0; width: 1; height: panel.prominentActions ? 26 : 18 }
            Flow {
                visible: panel.actions.length > 0
                width: parent.width
                spacing: panel.prominentActions ? 14 : 10
                Repeater {
                    model: panel.actions
                    WorkspaceStarterActionButton {
                        required property var modelData
                        starterAction: modelData
                        prominent: panel.prominentActions
                    }
                }
            }
            Item { visible: panel.tiles.length > 0; width: 1; height: panel.tilesSpacing }
            Flow {
                visible: panel.tiles.length > 0
                width: parent.width
                spacing: 12
                Repeater {
                    model: panel.tiles
                    WorkspaceStarterInfoTile {
                        required property var modelData
                        tile: modelData
                    }
                }
            }
        }
    }
}
