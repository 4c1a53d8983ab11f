import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// The quick reactions above a focused message, with the toggle that opens the emoji pane.
Item {
    id: root
    property bool expanded: false
    property bool alignEnd: false
    property var expandedHandler: null
    property var reactHandler: null

    height: 48 + (expanded ? 248 : 0)

    function react(emoji) {
        if (root.expanded && root.expandedHandler)
            root.expandedHandler(false)
        if (root.reactHandler)
            root.reactHandler(emoji)
    }

    Rectangle {
        id: bar
        x: root.alignEnd ? root.width - width : 0
        width: Math.min(root.width, strip.implicitWidth + 20)
        height: 48
        radius: 24
        color: AppTheme.withOpacity("#15152B", 0.94)
        Row {
            id: strip
            anchors.verticalCenter: parent.verticalCenter
            x: 10
            spacing: 0
            Repeater {
                model: ReactionCatalogue.quick
                delegate: Item {
                    required property string modelData
                    objectName: "quick-reaction-" + modelData
                    width: 39
                    height: 40
                    Text {
                        anchors.centerIn: parent
                        text: parent.modelData
                        textFormat: Text.PlainText
                        font.pixelSize: 27
                        font.family: ChatGlyphs.emojiFamily
                        renderType: Text.QtRendering
                    }
                    TapHandler { gesturePolicy: TapHandler.WithinBounds; onTapped: root.react(parent.modelData) }
                }
            }
            Item { width: 3; height: 1 }
            Rectangle {
                objectName: "reaction-pane-toggle"
                anchors.verticalCenter: parent.verticalCenter
                width: 34; height: 34; radius: 17
                color: Qt.rgba(1, 1, 1, 0.18)
                Accessible.role: Accessible.Button
                Accessible.name: Tr.t("chat.more_reactions")
                AppToolTipArea { anchors.fill: parent; text: parent.Accessible.name }
                AppIcon {
                    anchors.centerIn: parent
                    glyph: ChatGlyphs.caretDown
                    size: 22
                    color: "#F0F0FF"
                    rotation: root.expanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }
                }
                TapHandler { gesturePolicy: TapHandler.WithinBounds; onTapped: if (root.expandedHandler) root.expandedHandler(!root.expanded) }
            }
        }
    }

    Rectangle {
        objectName: root.expanded ? "expanded-emoji-pane" : "collapsed-emoji-pane"
        visible: root.expanded
        x: bar.x
        y: 56
        width: bar.width
        height: 240
        radius: 18
        color: AppTheme.withOpacity("#15152B", 0.96)
        clip: true
        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            contentHeight: categories.implicitHeight + 22
            Column {
                id: categories
                y: 10
                width: parent.width
                spacing: 10
                Repeater {
                    model: ReactionCatalogue.categories
                    delegate: Column {
                        required property var modelData
                        width: categories.width
                        spacing: 6
                        AppText {
                            x: 4
                            text: parent.modelData.name
                            textStyle: AppTextStyles.labelSmall
                            font.pixelSize: 10
                            font.weight: Font.ExtraBold
                            font.letterSpacing: 1.2
                            color: AppTheme.withOpacity("#B0B0CC", 0.78)
                        }
                        Grid {
                            columns: ReactionCatalogue.columns(parent.width)
                            Repeater {
                                model: parent.parent.modelData.emoji
                                delegate: Item {
                                    required property string modelData
                                    width: 39; height: 39
                                    Text {
                                        anchors.centerIn: parent
                                        text: parent.modelData
                                        textFormat: Text.PlainText
                                        font.pixelSize: 27
                                        font.family: ChatGlyphs.emojiFamily
                                        renderType: Text.QtRendering
                                    }
                                    TapHandler { gesturePolicy: TapHandler.WithinBounds; onTapped: root.react(parent.modelData) }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
