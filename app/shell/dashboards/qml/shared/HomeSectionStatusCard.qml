import QtQuick
import QtQuick.Templates as T
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// A section that could not load: an icon tile, the offline or the generic wording, and a
// retry pill that reloads every home source. It spans the width, inset by
// `horizontalPadding` on each side.
Item {
    id: card
    objectName: "homeSectionError"

    property bool offline: false
    property var retryHandler: null
    property real horizontalPadding: 20
    property string sectionKey

    implicitHeight: box.implicitHeight

    Rectangle {
        id: box
        x: card.horizontalPadding
        width: card.width - 2 * card.horizontalPadding
        implicitHeight: row.implicitHeight + 32
        radius: 18
        color: Qt.rgba(1, 1, 1, 0.045)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)

        Row {
            id: row
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 14
            Rectangle {
                width: 44
                height: 44
                radius: 14
                anchors.verticalCenter: parent.verticalCenter
                color: AppTheme.withOpacity(Accent.primary, 0.16)
                AppIcon {
                    anchors.centerIn: parent
                    glyph: card.offline ? HomeGlyphs.offline : HomeGlyphs.error
                    size: 22
                    color: AppTheme.lerp(Accent.primary, "white", 0.4)
                }
            }
            Column {
                width: parent.width - 44 - retry.width - 2 * parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                AppText {
                    objectName: "homeSectionErrorTitle"
                    width: parent.width
                    text: Tr.t(card.offline ? "dashboard.offline_title" : "dashboard.section_error_title")
                    textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: 700 })
                    color: AppTheme.textPrimary
                    elide: Text.ElideRight
                }
                AppText {
                    width: parent.width
                    text: Tr.t(card.offline ? "dashboard.offline_desc" : "dashboard.section_error_desc")
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            T.AbstractButton {
                id: retry
                objectName: "homeSectionRetry"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 14
                rightPadding: 14
                topPadding: 9
                bottomPadding: 9
                implicitWidth: label.implicitWidth + leftPadding + rightPadding
                implicitHeight: label.implicitHeight + topPadding + bottomPadding
                onClicked: if (card.retryHandler) card.retryHandler()
                background: Rectangle {
                    radius: height / 2
                    color: AppTheme.withOpacity(Accent.primary, retry.down ? 0.3 : retry.hovered ? 0.24 : 0.18)
                }
                contentItem: AppText {
                    id: label
                    text: Tr.t("common.retry")
                    textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 700 })
                    color: AppTheme.textPrimary
                }
            }
        }
    }
}
