import QtQuick
import QtQuick.Templates as T
import Melodeck.Localization
import Melodeck.Theme

// "On the runway" and a view-all pill.
Item {
    id: header

    property var viewAll: null

    implicitHeight: Math.max(title.implicitHeight, pill.implicitHeight)

    AppText {
        id: title
        width: header.width - pill.width - 12
        anchors.verticalCenter: parent.verticalCenter
        text: Tr.t("dashboard.on_the_runway")
        textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: 800 })
        color: AppTheme.textPrimary
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    T.AbstractButton {
        id: pill
        objectName: "runwayViewAll"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 12
        rightPadding: 12
        topPadding: 6
        bottomPadding: 6
        hoverEnabled: true
        implicitWidth: label.implicitWidth + leftPadding + rightPadding
        implicitHeight: label.implicitHeight + topPadding + bottomPadding
        onClicked: if (header.viewAll) header.viewAll()
        background: Rectangle {
            radius: height / 2
            color: Qt.rgba(1, 1, 1, pill.down ? 0.14 : pill.hovered ? 0.1 : 0.07)
        }
        contentItem: AppText {
            id: label
            text: Tr.t("dashboard.view_all")
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 700 })
            color: AppTheme.textSecondary
        }
    }
}
