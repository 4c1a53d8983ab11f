import QtQuick
import QtQuick.Controls
import Melodeck.Platform
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.AppUpdates

// The about panel's update row: where the check stands, and one button that checks, updates
// or restarts. Nothing on a platform without updates.
Item {
    id: row
    objectName: "appUpdateSettings"

    readonly property var model: view.settingsRow
    readonly property bool stacked: view.rowStacks(width, AccessibilitySettings.textScaleFactor)
    readonly property bool actionable: model.actionable !== undefined && model.actionable !== null
    readonly property color iconColor: model.icon === "upToDate" ? "#34C77B"
                                       : model.icon === "unavailable" ? "#F5A524" : Accent.primary
    readonly property color lightAccent: Qt.lighter(Accent.primary, 1.6)

    visible: view.supported
    width: parent ? parent.width : 400
    implicitHeight: visible ? content.implicitHeight + 32 : 0

    AppUpdateViewState { id: view }

    Item {
        id: content
        x: 16
        y: 16
        width: parent.width - 32
        implicitHeight: row.stacked ? Math.max(tile.height, textColumn.implicitHeight) + 10 + button.height
                                    : Math.max(tile.height, textColumn.implicitHeight, button.height)

        Rectangle {
            id: tile
            objectName: "appUpdateStatusTile"
            width: 38
            height: 38
            radius: 11
            color: Qt.rgba(row.iconColor.r, row.iconColor.g, row.iconColor.b, 0.16)

            AppIcon {
                anchors.centerIn: parent
                visible: !row.model.spinner
                size: 20
                color: row.iconColor
                glyph: row.model.icon === "upToDate" ? AppUpdateGlyphs.upToDate
                     : row.model.icon === "appStore" ? AppUpdateGlyphs.appStore
                     : row.model.icon === "unavailable" ? AppUpdateGlyphs.unavailable
                     : row.model.icon === "available" ? AppUpdateGlyphs.update : AppUpdateGlyphs.other
            }
            BusyIndicator {
                objectName: "appUpdateSpinner"
                anchors.centerIn: parent
                visible: row.model.spinner === true
                running: visible
                width: 18
                height: 18
            }
        }

        Column {
            id: textColumn
            x: tile.width + 12
            width: content.width - x - (row.stacked ? 0 : button.width + 12)
            spacing: 2
            AppText {
                width: parent.width
                text: Tr.t("app_updates.badge")
                textStyle: AppTextStyles.titleSmall
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            AppUpdateStatusMessage {
                width: parent.width
                message: row.model.message || ""
                candidates: row.model.candidates || []
                color: row.actionable ? row.lightAccent : "#8585A5"
            }
        }

        AppTextButton {
            id: button
            objectName: "appUpdateButton"
            x: row.stacked ? 40 : content.width - width
            y: row.stacked ? Math.max(tile.height, textColumn.implicitHeight) + 10
                           : (content.implicitHeight - height) / 2
            label: row.model.buttonLabel || ""
            foregroundColor: row.lightAccent
            minimumHeight: 36
            handler: row.model.buttonEnabled
                     ? () => row.actionable ? view.update(row.model.actionable) : view.check()
                     : null
        }
    }
}
