import QtQuick
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components

// Where a new songbook goes: the organisation's logo or initial, or the personal glyph; the
// label, dim until the user has decided; a chevron. Not tappable while loading.
Rectangle {
    id: row

    property var organization
    property string label
    property bool loading: false
    property bool decided: false
    property bool personal: false
    property var tapHandler: null

    implicitHeight: 52
    radius: 14
    color: Qt.rgba(1, 1, 1, 0.05)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)

    Rectangle {
        id: badge
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 30; height: 30; radius: 9
        color: Qt.rgba(1, 1, 1, 0.08)
        ApiImage {
            anchors.fill: parent
            visible: !!row.organization
            url: row.organization ? row.organization.imageUrl : ""
            placeholder: Component {
                AppText {
                    text: row.organization && row.organization.name.length > 0
                          ? row.organization.name.charAt(0).toUpperCase() : "?"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textStyle: AppTextStyles.labelLarge
                }
            }
        }
        AppIcon {
            anchors.centerIn: parent
            visible: !row.organization
            glyph: row.personal ? Glyphs.scopePersonal : Glyphs.scopeOrganization
            size: 16
        }
    }
    AppText {
        objectName: "songbookTargetLabel"
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: row.loading ? "..." : row.label
        textStyle: AppTextStyles.bodyLarge
        color: row.decided ? AppTheme.textPrimary : AppTheme.textMuted
        elide: Text.ElideRight
    }
    AppIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        glyph: Glyphs.caretDown
        size: 16
        color: AppTheme.textSecondary
    }
    MouseArea {
        anchors.fill: parent
        enabled: !row.loading && row.tapHandler !== null
        onClicked: row.tapHandler()
    }
}
