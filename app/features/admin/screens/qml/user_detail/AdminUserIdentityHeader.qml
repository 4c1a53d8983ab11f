import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// Who the user is: the avatar, name, badges, e-mail, id and language, and the account's dates
// (beside the name on a wide page, on a line of their own on a compact one).
Column {
    id: header

    property AdminUserDetailScreenState detail
    property var userId
    property bool workspaceLayout

    spacing: 28
    Row {
        objectName: "adminUserIdentity"
        width: parent.width
        spacing: 16
        AdminAvatar {
            size: 60
            name: header.detail.identity.name || ""
            imageUrl: header.detail.identity.photo || ""
            visible: header.detail.hasUser
        }
        AdminFieldSkeleton {
            objectName: "adminUserAvatarPlaceholder"
            visible: !header.detail.hasUser
            width: 60
            height: 60
            radius: 30
        }
        Column {
            width: parent.width - 76
            spacing: 6
            AdminLoadingText {
                width: parent.width
                value: header.detail.hasUser ? header.detail.identity.name : undefined
                textStyle: AppTextStyles.displayMedium
                placeholderWidth: 140
                Accessible.role: Accessible.Heading
                Accessible.name: header.detail.title
            }
            Flow {
                width: parent.width
                spacing: 6
                AppMetadataChip { visible: !!header.detail.identity.admin; label: Tr.t("admin_dashboard.admin"); iconGlyph: Glyphs.shieldCheck }
                AdminBadge { visible: !!header.detail.identity.deleted; label: Tr.t("admin_dashboard.deleted_account"); tint: AppTheme.error }
            }
            AdminLoadingText {
                visible: !header.detail.hasUser || (header.detail.identity.email || "") !== ""
                width: parent.width
                value: header.detail.hasUser ? header.detail.identity.email : undefined
                color: AppTheme.textSecondary
                placeholderWidth: 180
            }
            Flow {
                width: parent.width
                spacing: 16
                AdminInlineFact { label: Tr.t("admin_dashboard.user_id"); value: "#" + header.userId }
                AdminInlineFact {
                    visible: !header.detail.hasUser || (header.detail.identity.language || "") !== ""
                    label: Tr.t("admin_dashboard.language")
                    value: header.detail.hasUser ? header.detail.identity.language : undefined
                }
            }
            Flow {
                objectName: "adminUserInlineDates"
                visible: header.workspaceLayout
                width: parent.width
                spacing: 16
                AdminInlineFact { label: Tr.t("admin_dashboard.created_at"); value: header.detail.hasUser ? header.detail.identity.createdAt : undefined }
                AdminInlineFact { label: Tr.t("admin_dashboard.last_active"); value: header.detail.hasUser ? header.detail.identity.lastActive : undefined }
            }
        }
    }
    // The compact page gives the dates a line of their own, in two columns.
    AdminSectionColumns {
        objectName: "adminUserDates"
        visible: !header.workspaceLayout
        width: parent.width
        minColumnWidth: 150
        spacing: 20
        runSpacing: 12
        AdminDetailFact { objectName: "adminUserCreatedAt"; label: Tr.t("admin_dashboard.created_at"); value: header.detail.hasUser ? header.detail.identity.createdAt : undefined }
        AdminDetailFact { objectName: "adminUserLastActive"; label: Tr.t("admin_dashboard.last_active"); value: header.detail.hasUser ? header.detail.identity.lastActive : undefined }
    }
}
