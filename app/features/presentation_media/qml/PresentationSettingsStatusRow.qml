import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// The one-line state of the presentation settings' synchronisation, with a retry after a
// failure. Shows what it is given: the controller's flags, the edit mode and the retry.
Item {
    id: row

    property bool loaded: false
    property bool saving: false
    property bool pendingEdits: false
    property bool failed: false
    property bool editMode: false
    property var retryHandler: null

    readonly property bool busy: !loaded || saving || pendingEdits
    readonly property color rowColor: failed ? "#FF5555" : "#8585A5"
    readonly property string textKey: failed ? "presentation.settings_not_saved"
        : !loaded ? "presentation.settings_loading_short"
        : busy ? "presentation.settings_saving_short"
        : editMode ? "presentation.settings_backstage_short"
        : "presentation.settings_autosave_short"

    objectName: "presentationSettingsStatusRow"
    implicitWidth: content.implicitWidth + 8
    implicitHeight: content.implicitHeight + 8

    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    // A padding of 4 all round; the text takes the width the icon and the retry leave.
    Item {
        id: content
        anchors.fill: parent
        anchors.margins: 4
        implicitWidth: icon.width + 6 + label.implicitWidth + (retry.visible ? 8 + retry.implicitWidth : 0)
        implicitHeight: Math.max(icon.height, label.implicitHeight, retry.visible ? retry.implicitHeight : 0)

        AppIcon {
            id: icon
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            glyph: row.failed ? Glyphs.error : row.busy ? Icons.refresh : Icons.check
            size: 14
            color: row.rowColor
        }
        AppText {
            id: label
            objectName: "presentationSettingsStatusText"
            anchors.left: icon.right
            anchors.leftMargin: 6
            anchors.right: retry.visible ? retry.left : parent.right
            anchors.rightMargin: retry.visible ? 8 : 0
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t(row.textKey)
            textStyle: AppTextStyles.metadata(row.rowColor, true)
            elide: Text.ElideRight
        }
        AppTextButton {
            id: retry
            objectName: "presentationSettingsRetry"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.failed
            label: Tr.t("common.retry")
            foregroundColor: row.rowColor
            handler: row.retryHandler
        }
    }
}
