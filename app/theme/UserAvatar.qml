import QtQuick
import QtQuick.Shapes
import Melodeck.Theme

// A round avatar: the photo when there is a usable address, else the initials on the
// person's accent gradient (or on a faint disc without an accent).
Item {
    id: avatar

    property string firstName
    property string lastName
    property string email
    property string photoUrl
    property string themeValue
    property real radius: 20
    property color backgroundColor: Qt.rgba(1, 1, 1, 0.08)
    property color borderColor: "transparent"

    readonly property bool hasAccent: themeValue.length > 0
    readonly property bool hasPhoto: AppTheme.isImageUrl(photoUrl)
    readonly property string initials: AppTheme.avatarInitials(firstName, lastName, email)

    implicitWidth: radius * 2
    implicitHeight: radius * 2

    Rectangle {
        anchors.fill: parent
        radius: avatar.radius
        color: avatar.hasPhoto ? "transparent" : avatar.backgroundColor
        border.width: avatar.borderColor.a > 0 ? 1.5 : 0
        border.color: avatar.borderColor
    }

    Shape {
        id: face
        anchors.fill: parent
        visible: avatar.hasAccent && (!avatar.hasPhoto || photo.status !== Image.Ready)
        readonly property var spec: AppTheme.avatarGradient(avatar.themeValue)
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: face.spec.beginIn(face.width, face.height).x
                y1: face.spec.beginIn(face.width, face.height).y
                x2: face.spec.endIn(face.width, face.height).x
                y2: face.spec.endIn(face.width, face.height).y
                GradientStop { position: 0; color: face.spec.colors[0] }
                GradientStop { position: 0.58; color: face.spec.colors[1] }
                GradientStop { position: 1; color: face.spec.colors[2] }
            }
            PathAngleArc {
                centerX: avatar.radius; centerY: avatar.radius
                radiusX: avatar.radius; radiusY: avatar.radius
                startAngle: 0; sweepAngle: 360
            }
        }
    }

    Text {
        anchors.centerIn: parent
        visible: !avatar.hasPhoto || photo.status !== Image.Ready
        text: avatar.initials
        font.family: AppTheme.fontFamily
        font.pixelSize: avatar.radius * 0.8
        font.weight: Font.Bold
        color: avatar.hasAccent ? AppTheme.avatarForeground(avatar.themeValue)
                                : Qt.rgba(1, 1, 1, 0.9)
    }

    Image {
        id: photo
        anchors.fill: parent
        visible: avatar.hasPhoto && status === Image.Ready
        source: avatar.hasPhoto ? avatar.photoUrl.trim() : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
}
