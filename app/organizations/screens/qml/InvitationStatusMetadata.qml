import QtQuick
import Melodeck.Theme
import Melodeck.Organizations

// The invitation's status in its colour and, when dated, "•" and the date text.
Flow {
    property string label
    property color color
    property string metadata

    spacing: 6
    AppText {
        objectName: "invitationStatusLabel"
        text: parent.label
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
        color: parent.color
    }
    AppText {
        visible: parent.metadata !== ""
        text: "•"
        textStyle: AppTextStyles.labelSmall
        color: AppTheme.textSecondary
    }
    AppText {
        objectName: "invitationMetadata"
        visible: parent.metadata !== ""
        text: parent.metadata
        textStyle: AppTextStyles.labelSmall
        color: AppTheme.textSecondary
    }
}
