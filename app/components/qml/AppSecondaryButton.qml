import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A quiet pill on a faint fill, for secondary actions; spins its icon while loading
// when `spinIconWhileLoading`.
T.Button {
    id: control

    property string label
    property int iconGlyph: 0
    property var handler: null
    property bool isFullWidth: false
    property bool isLoading: false
    property bool keepContentWhileLoading: false
    property bool spinIconWhileLoading: false
    property real pressedOpacity: 0.1
    property real buttonHeight: 44
    property real radius: 999
    horizontalPadding: 16
    property real iconSize: 17
    property real fontSize: 12
    property var color: undefined
    property var backgroundColor: undefined
    property var borderColor: undefined
    property int fontWeight: 800

    readonly property color accent: color !== undefined ? color : Accent.secondary
    readonly property color foreground: color !== undefined ? color : "#B0B0CC"
    readonly property bool showsContent: !isLoading || keepContentWhileLoading

    enabled: handler !== null && handler !== undefined
    opacity: !handler && !isLoading ? 0.3 : 1
    implicitHeight: buttonHeight
    readonly property real iconSpace: iconGlyph !== 0 ? iconSize + 8 : 0
    implicitWidth: isFullWidth && parent ? parent.width
                                         : (showsContent ? iconSpace + labelText.implicitWidth : 20)
                                           + 2 * horizontalPadding
    onClicked: if (!isLoading && handler) handler()

    background: Rectangle {
        radius: Math.min(control.radius, height / 2)
        color: control.backgroundColor !== undefined ? control.backgroundColor
                                                     : Qt.rgba(1, 1, 1, 0.06)
        border.width: 1
        border.color: control.borderColor !== undefined ? control.borderColor
                                                        : Qt.rgba(1, 1, 1, 0.09)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.down && !control.isLoading
                   ? AppTheme.withOpacity(control.accent, control.pressedOpacity)
                   : AppTheme.overlayColor(false, control.hovered, control.visualFocus)
        }
    }

    contentItem: Item {
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8
            visible: control.showsContent
            Item {
                visible: control.iconGlyph !== 0
                width: control.iconSize
                height: control.iconSize
                anchors.verticalCenter: parent.verticalCenter
                AppIcon {
                    visible: !control.isLoading
                    glyph: control.iconGlyph
                    size: control.iconSize
                    color: control.foreground
                }
                // The loading forms are made only while loading: every button would carry
                // their animations otherwise.
                Loader {
                    active: control.isLoading
                    sourceComponent: control.spinIconWhileLoading ? spinningIcon : iconLoader
                }
                Component {
                    id: spinningIcon
                    RotatingButtonIcon {
                        glyph: control.iconGlyph
                        size: control.iconSize
                        color: control.foreground
                    }
                }
                Component {
                    id: iconLoader
                    AppWaveformLoader {
                        size: control.iconSize
                        color: control.foreground
                    }
                }
            }
            AppText {
                id: labelText
                text: control.label
                textStyle: AppTextStyles.with(AppTextStyles.labelMedium,
                                              { size: control.fontSize, weight: control.fontWeight })
                color: control.foreground
                elide: Text.ElideRight
                maximumLineCount: 1
                width: Math.min(implicitWidth, control.availableWidth - control.iconSpace)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Loader {
            anchors.centerIn: parent
            active: control.isLoading && !control.keepContentWhileLoading
            sourceComponent: AppWaveformLoader {
                size: 20
                color: control.foreground
            }
        }
    }
}
