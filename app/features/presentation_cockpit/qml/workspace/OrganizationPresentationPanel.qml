import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// The presentation section of an organisation's screen: its media library and its background
// images, and the dialog that adds to them.
Column {
    id: panel

    property int organizationId: 0
    property bool busy: false
    property bool compact: false
    property var busyHandler: null

    objectName: "organizationPresentationPanel"
    spacing: 0

    // The organisation screen's upload action.
    function openUpload() { presentation.showUploadDialog() }

    OrganizationPresentationPanelState {
        id: presentation
        organizationId: panel.organizationId
        hostBusy: panel.busy
        onMediaUploadRequested: pdf => library.pickUpload(pdf)
        onBusyReported: busy => { if (panel.busyHandler) panel.busyHandler(busy) }
    }

    AppTopNavigationTabs {
        objectName: "organizationPresentationTabs"
        width: parent.width
        items: [{ label: Tr.t("organization_workspace.media_tab"), value: "media" },
                { label: Tr.t("organization_workspace.backgrounds_tab"), value: "backgrounds" }]
        selectedValue: presentation.currentLibrary
        onSelected: value => { presentation.currentLibrary = value }
    }

    AppText {
        width: parent.width
        topPadding: 12
        bottomPadding: 16
        text: presentation.currentLibrary === "media" ? Tr.t("organization_workspace.media_desc")
                                                      : Tr.t("organization_workspace.backgrounds_desc")
        textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { lineHeight: 1.4 })
        color: "#8585A5"
        wrapMode: Text.Wrap
    }

    // Both tabs stay alive, so the library keeps its search and selection.
    Item {
        width: parent.width
        height: Math.max(420, Window.height - 320)
        PresentationMediaLibraryPanel {
            id: library
            anchors.fill: parent
            visible: presentation.currentLibrary === "media"
            organizationId: panel.organizationId
            embedded: true
            showSearchControls: true
            busyHandler: panel.busyHandler
        }
        OrganizationBackgroundsPanel {
            anchors.fill: parent
            visible: presentation.currentLibrary === "backgrounds"
            presentation: presentation
        }
    }
}
