import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// Whether the set list's custom slides are saved as its slideshow, with the matching action:
// a compact row with the save button (`showSaveAction`) or an information box.
Item {
    id: bar

    required property int setlistId
    required property int organizationId
    property bool showSaveAction: false

    objectName: "presentationMediaStatusBar"
    implicitHeight: showSaveAction ? row.implicitHeight + 8 : box.implicitHeight

    MediaStatusBarState {
        id: status
        setlistId: bar.setlistId
        organizationId: bar.organizationId
        showSaveAction: bar.showSaveAction
    }
    PresentationMediaActions {
        id: actions
        organizationId: bar.organizationId
        setlistId: bar.setlistId
    }
    function runAction() {
        if (status.action === "reload")
            actions.reload()
        else if (status.action === "save")
            actions.save(0)
        else if (status.action === "load")
            status.load()
    }
    readonly property color tint: status.accent ? Accent.secondary : status.color
    readonly property var glyphs: ({ info: InspectorGlyphs.info, warning: InspectorGlyphs.warning,
                                     progress: InspectorGlyphs.progress, pencil: InspectorGlyphs.pencil,
                                     check: InspectorGlyphs.check })

    PresentationHelpText {
        id: box
        width: bar.width
        visible: !bar.showSaveAction
        text: status.text
        tint: bar.tint
        iconGlyph: bar.glyphs[status.icon]
        actionLabel: status.actionLabel
        actionHandler: () => bar.runAction()
    }

    Item {
        id: row
        visible: bar.showSaveAction
        x: 4
        y: 4
        width: bar.width - 8
        implicitHeight: Math.max(14, label.implicitHeight, action.visible ? action.implicitHeight : 0,
                                 save.visible ? 34 : 0)
        AppIcon {
            id: icon
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            glyph: bar.glyphs[status.icon]
            size: 14
            color: bar.tint
        }
        AppText {
            id: label
            objectName: "mediaStatusText"
            anchors.left: icon.right
            anchors.leftMargin: 6
            anchors.right: action.visible ? action.left : save.visible ? save.left : parent.right
            anchors.rightMargin: action.visible || save.visible ? 6 : 0
            anchors.verticalCenter: parent.verticalCenter
            // A longer language's status takes a second line beside the save button.
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            text: status.text
            textStyle: AppTextStyles.metadata(bar.tint, true)
        }
        AppTextButton {
            id: action
            objectName: "mediaStatusAction"
            visible: status.actionLabel !== ""
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            label: status.actionLabel
            foregroundColor: bar.tint
            handler: () => bar.runAction()
        }
        AppButton {
            id: save
            objectName: "mediaSaveLayoutButton"
            visible: status.showsSaveButton
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 34
            label: Tr.t("presentation.media_save_layout")
            handler: status.saveEnabled ? (() => actions.save(0)) : null
        }
    }
}
