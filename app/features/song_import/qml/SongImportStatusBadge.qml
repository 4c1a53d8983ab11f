import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.SongImport

// A song's import mark: the review pill, the mark-reviewed button (review with a callback),
// the reviewed or new-import pill, or nothing at all (no room either).
Item {
    id: badge

    // "none", "review", "reviewed" or "newImport".
    property string type: "none"
    property var markReviewedHandler: null

    readonly property var look: SongImportRules.badgeLook(type, !!markReviewedHandler)

    visible: look.visible
    implicitWidth: visible ? row.implicitWidth + 16 : 0
    implicitHeight: visible ? 26 : 0

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.alpha(badge.look.color || "transparent", badge.look.isButton ? 0.22 : 0.14)
        border.width: badge.look.isButton ? 1 : 0
        border.color: Qt.alpha(badge.look.color || "transparent", 0.5)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        AppIcon {
            visible: badge.look.isButton
            glyph: ImportGlyphs.check
            size: 13
            color: badge.look.color || "transparent"
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            textStyle: AppTextStyles.labelSmall
            text: badge.look.textKey ? Tr.t(badge.look.textKey) : ""
            color: badge.look.color || "transparent"
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea {
        objectName: "markReviewedBadgeButton"
        anchors.fill: parent
        enabled: badge.look.isButton
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: badge.markReviewedHandler()
        Accessible.role: Accessible.Button
        Accessible.name: badge.look.isButton ? Tr.t("songs.mark_reviewed") : ""
    }
}
