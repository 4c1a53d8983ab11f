import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The centred empty, error or not-found state of a list or screen: an accent disc with
// the icon (none without an icon), a title, a message and an optional action.
Item {
    id: emptyState

    property int iconGlyph: 0
    property string title
    property string message
    property string actionLabel
    property var actionHandler: null
    property bool secondaryAction: false
    property real messageMaxWidth: -1

    readonly property bool hasAction: actionLabel !== "" && actionHandler !== null && actionHandler !== undefined

    implicitWidth: column.implicitWidth + 64
    implicitHeight: column.implicitHeight + 64

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.max(0, emptyState.width - 64)
        spacing: 0
        Rectangle {
            objectName: "emptyStateIcon"
            visible: emptyState.iconGlyph !== 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            radius: 50
            border.width: 1
            border.color: AppTheme.withOpacity(Accent.primary, 0.2)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: AppTheme.withOpacity(Accent.primary, 0.15) }
                GradientStop { position: 1; color: AppTheme.withOpacity(Accent.secondary, 0.1) }
            }
            AppIcon { anchors.centerIn: parent; glyph: emptyState.iconGlyph; size: 44; color: AppTheme.withOpacity(Accent.primary, 0.7) }
        }
        Item { width: 1; height: 24; visible: emptyState.iconGlyph !== 0 }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: emptyState.title
            textStyle: AppTextStyles.titleLarge
        }
        Item { width: 1; height: 8 }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: emptyState.messageMaxWidth > 0 ? Math.min(parent.width, emptyState.messageMaxWidth) : parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: emptyState.message
            textStyle: AppTextStyles.bodyMedium
            color: AppTheme.textSecondary
        }
        Item { visible: emptyState.hasAction; width: 1; height: 24 }
        Loader {
            active: emptyState.hasAction
            visible: active
            anchors.horizontalCenter: parent.horizontalCenter
            sourceComponent: emptyState.secondaryAction ? secondary : primary
        }
    }
    Component {
        id: primary
        AppButton { label: emptyState.actionLabel; handler: emptyState.actionHandler; buttonHeight: 52; horizontalPadding: 24 }
    }
    Component {
        id: secondary
        AppSecondaryButton { label: emptyState.actionLabel; handler: emptyState.actionHandler; buttonHeight: 44 }
    }
}
