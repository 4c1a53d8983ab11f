import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// One member: avatar, name, e-mail when it adds something, the status and the actions
// button when the row has actions.
Item {
    id: row
    objectName: "organizationMemberRow"

    property var member: ({})
    property var actionsHandler: null

    readonly property color statusColor: member.statusColor === "red" ? "#FF5555"
                                         : member.statusColor === "amber" ? "#F5B041" : AppTheme.textSecondary

    width: parent ? parent.width : 400
    implicitHeight: Math.max(44, texts.implicitHeight) + 24

    UserAvatar {
        id: avatar
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        radius: 22
        firstName: row.member.firstName || ""
        lastName: row.member.lastName || ""
        email: row.member.email || ""
        photoUrl: row.member.photoUrl || ""
        themeValue: row.member.themeIndex || ""
    }
    Column {
        id: texts
        anchors.left: avatar.right
        anchors.leftMargin: 14
        anchors.right: actions.visible ? actions.left : parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        AppText {
            objectName: "memberName"
            width: parent.width
            text: row.member.displayName || ""
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 700 })
            color: AppTheme.textPrimary
        }
        AppText {
            visible: !!row.member.showEmail
            width: parent.width
            text: row.member.email || ""
            elide: Text.ElideRight
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
        }
        Rectangle {
            visible: !!row.member.isOwnerRow
            width: ownerText.implicitWidth + 14
            height: ownerText.implicitHeight + 4
            radius: height / 2
            color: AppTheme.withOpacity("#F5B041", 0.16)
            AppText {
                id: ownerText
                anchors.centerIn: parent
                text: row.member.statusText || ""
                textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
                color: "#F5B041"
            }
        }
        AppText {
            objectName: "memberStatus"
            visible: !row.member.isOwnerRow
            width: parent.width
            text: row.member.statusText || ""
            elide: Text.ElideRight
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 700 })
            color: row.statusColor
        }
    }
    AppIconButton {
        id: actions
        objectName: "memberActionsButton"
        visible: !!row.member.hasActions
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        plain: true
        size: 36
        iconGlyph: OrganizationGlyphs.more
        handler: () => { if (row.actionsHandler) row.actionsHandler(actions) }
    }
}
