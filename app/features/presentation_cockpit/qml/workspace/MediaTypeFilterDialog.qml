import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// The library's type filter on compact windows: closes with "all", "image" or "video" on
// apply, with nothing when closed.
PremiumDialog {
    id: dialog

    property string initialValue: "all"
    property string kind: initialValue

    objectName: "mediaTypeFilterDialog"
    title: Tr.t("songbook.filters_title")
    maxWidth: 440
    padding: 28
    primaryLabel: Tr.t("common.apply")
    primaryHandler: () => close(kind)
    closeHandler: () => close(undefined)

    Column {
        width: parent.width
        spacing: 0

        AppText {
            text: Tr.t("organization_workspace.media_type")
            color: "#B0B0CC"
        }
        Item { width: 1; height: 10 }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: [{ value: "all", label: Tr.t("common.all") },
                        { value: "image", label: Tr.t("presentation.media_images") },
                        { value: "video", label: Tr.t("presentation.media_videos") }]
                delegate: AppFilterChip {
                    required property var modelData
                    objectName: "mediaTypeChip-" + modelData.value
                    label: modelData.label
                    selected: dialog.kind === modelData.value
                    handler: () => { dialog.kind = modelData.value }
                }
            }
        }
        Item { width: 1; height: 18 }
        AppTextButton {
            objectName: "mediaTypeReset"
            anchors.horizontalCenter: parent.horizontalCenter
            label: Tr.t("common.reset")
            iconGlyph: WorkspaceGlyphs.reset
            foregroundColor: "#B0B0CC"
            handler: () => { dialog.kind = "all" }
        }
    }
}
