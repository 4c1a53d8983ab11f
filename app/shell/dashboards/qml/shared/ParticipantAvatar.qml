import QtQuick
import QtQuick.Shapes
import Melodeck.Core
import Melodeck.Theme

// A participant's round avatar: the photo when usable, else the initial on the avatar
// gradient of the participant's accent, with a ring in the page colour so that
// overlapping avatars stay apart.
Item {
    id: avatar

    property var participant: ({})
    property real size: 24
    property real initialScale: 0.42

    readonly property string theme: participant.theme || ""
    readonly property var spec: AppTheme.avatarGradient(theme)

    width: size
    height: size

    ApiCircularImage {
        anchors.fill: parent
        size: avatar.size
        url: avatar.participant.photoUrl || ""
        placeholder: Component {
            Item {
                Shape {
                    id: disc
                    anchors.fill: parent
                    ShapePath {
                        strokeWidth: -1
                        fillGradient: LinearGradient {
                            x1: avatar.spec.beginIn(disc.width, disc.height).x
                            y1: avatar.spec.beginIn(disc.width, disc.height).y
                            x2: avatar.spec.endIn(disc.width, disc.height).x
                            y2: avatar.spec.endIn(disc.width, disc.height).y
                            GradientStop { position: 0; color: avatar.spec.colors[0] }
                            GradientStop { position: 0.58; color: avatar.spec.colors[1] }
                            GradientStop { position: 1; color: avatar.spec.colors[2] }
                        }
                        PathAngleArc {
                            centerX: avatar.size / 2; centerY: avatar.size / 2
                            radiusX: avatar.size / 2; radiusY: avatar.size / 2
                            startAngle: 0; sweepAngle: 360
                        }
                    }
                }
                Text {
                    anchors.centerIn: parent
                    text: avatar.participant.initial || ""
                    font.family: AppTheme.fontFamily
                    font.pixelSize: avatar.size * avatar.initialScale
                    font.weight: Font.Bold
                    color: AppTheme.avatarForeground(avatar.theme)
                    renderType: Text.QtRendering
                }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1.5
        border.color: AppTheme.pageBackground
    }
}
