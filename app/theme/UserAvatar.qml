import QtQuick
import QtQuick.Shapes
import Melodeck.Core
import Melodeck.Theme

// A round avatar: the photo when there is a usable address (the face meanwhile and on
// failure), else the face: the initials on the person's accent gradient, or on a faint
// disc without an accent. `user` is a user record in its wire form ({ first_name,
// last_name, email, profile_photo_url, app_settings: { app_theme_index } }); the separate
// inputs stand in for what it lacks, and the accent falls back to the record's own.
Item {
    id: avatar

    property var user: null
    property string firstName
    property string lastName
    property string email
    property string photoUrl
    property string themeValue
    property real radius: 20
    property color backgroundColor: Qt.rgba(1, 1, 1, 0.08)
    property color borderColor: "transparent"

    function fromUser(key, fallback) {
        const value = user ? user[key] : undefined
        return typeof value === "string" && value.trim().length > 0 ? value.trim() : fallback
    }
    readonly property string shownFirstName: fromUser("first_name", firstName)
    readonly property string shownLastName: fromUser("last_name", lastName)
    readonly property string shownEmail: fromUser("email", email.trim())
    readonly property string shownPhotoUrl: user && user.profile_photo_url ? user.profile_photo_url : photoUrl
    readonly property string accentValue: themeValue.length > 0 ? themeValue
        : user && user.app_settings && user.app_settings.app_theme_index ? user.app_settings.app_theme_index : ""
    readonly property bool hasAccent: accentValue.length > 0
    readonly property bool hasPhoto: ApiImages.hasImage(shownPhotoUrl)
    readonly property string initials: AppTheme.avatarInitials(shownFirstName, shownLastName, shownEmail)

    implicitWidth: radius * 2
    implicitHeight: radius * 2

    Component {
        id: face
        Item {
            Shape {
                id: disc
                anchors.fill: parent
                visible: avatar.hasAccent
                readonly property var spec: AppTheme.avatarGradient(avatar.accentValue)
                ShapePath {
                    strokeWidth: -1
                    fillGradient: LinearGradient {
                        x1: disc.spec.beginIn(disc.width, disc.height).x
                        y1: disc.spec.beginIn(disc.width, disc.height).y
                        x2: disc.spec.endIn(disc.width, disc.height).x
                        y2: disc.spec.endIn(disc.width, disc.height).y
                        GradientStop { position: 0; color: disc.spec.colors[0] }
                        GradientStop { position: 0.58; color: disc.spec.colors[1] }
                        GradientStop { position: 1; color: disc.spec.colors[2] }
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
                text: avatar.initials
                font.family: AppTheme.fontFamily
                font.pixelSize: avatar.radius * 0.8
                font.weight: Font.Bold
                color: avatar.hasAccent ? AppTheme.avatarForeground(avatar.accentValue)
                                        : Qt.rgba(1, 1, 1, 0.9)
                renderType: Text.QtRendering
            }
        }
    }

    ApiCircularImage {
        visible: avatar.hasPhoto
        url: avatar.hasPhoto ? avatar.shownPhotoUrl : ""
        size: avatar.radius * 2
        placeholder: face
    }
    Rectangle {
        visible: !avatar.hasPhoto
        anchors.fill: parent
        radius: avatar.radius
        color: avatar.backgroundColor
        Loader {
            anchors.fill: parent
            sourceComponent: face
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: avatar.borderColor.a > 0
        radius: avatar.radius
        color: "transparent"
        border.width: 1.5
        border.color: avatar.borderColor
    }
}
