import QtQuick
import Qt5Compat.GraphicalEffects

// The toolbar's pill: it blurs what lies behind it (`source`, the song content) where the
// scene graph runs shaders; the software renderer gets a translucent fill instead.
Item {
    id: backdrop
    property real radius: 26
    property Item source: null
    readonly property bool blurs: source !== null && GraphicsInfo.api !== GraphicsInfo.Software

    Item {
        id: blurred
        anchors.fill: parent
        visible: false
        ShaderEffectSource {
            id: behind
            anchors.fill: parent
            sourceItem: backdrop.blurs ? backdrop.source : null
            sourceRect: backdrop.blurs ? backdrop.mapToItem(backdrop.source, 0, 0, backdrop.width, backdrop.height)
                                       : Qt.rect(0, 0, 0, 0)
            live: true
            visible: false
        }
        FastBlur {
            anchors.fill: parent
            source: behind
            radius: 24
        }
    }
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: backdrop.radius
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        visible: backdrop.blurs
        source: backdrop.blurs ? blurred : null
        maskSource: mask
    }
    Rectangle {
        anchors.fill: parent
        radius: backdrop.radius
        color: Qt.rgba(0x1A / 255, 0x1A / 255, 0x2E / 255, backdrop.blurs ? 0.55 : 0.86)
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }
}
