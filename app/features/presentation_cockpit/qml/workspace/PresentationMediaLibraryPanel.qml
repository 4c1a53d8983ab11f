import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// One organisation's media library: the picking dialog's body (type tabs, upload, add) or the
// organisation's management panel (search and filter, rename, delete, usage counts).
Item {
    id: panel

    property int organizationId: 0
    // 0 in panel mode.
    property int setlistId: 0
    property bool canAddToSlides: false
    property bool embedded: false
    property bool showUploadButton: false
    property bool showSearchControls: false
    property var busyHandler: null

    readonly property alias library: library
    signal chosen(var mediaIds)

    objectName: "presentationMediaLibraryPanel"

    // The organisation screen's uploads land here.
    function pickUpload(pdf) { library.pickUpload(pdf) }

    PresentationMediaLibraryPanelState {
        id: library
        organizationId: panel.organizationId
        setlistId: panel.setlistId
        canAddToSlides: panel.canAddToSlides
        showSearchControls: panel.showSearchControls
        onChosen: ids => panel.chosen(ids)
        onBusyReported: busy => { if (panel.busyHandler) panel.busyHandler(busy) }
    }

    readonly property bool idle: !library.busy && !library.uploadBusy

    Item {
        id: header
        width: parent.width
        height: panel.showSearchControls ? controls.implicitHeight : 40

        PresentationMediaLibraryControls {
            id: controls
            visible: panel.showSearchControls
            width: parent.width - (upload.visible ? upload.width + 12 : 0)
            library: library
            enabled_: panel.idle
        }
        AppTopNavigationTabs {
            visible: !panel.showSearchControls
            objectName: "mediaLibraryTypeTabs"
            width: parent.width - (upload.visible ? upload.width + 12 : 0)
            items: [{ label: Tr.t("common.all"), value: "" },
                    { label: Tr.t("presentation.media_images"), value: "image" },
                    { label: Tr.t("presentation.media_videos"), value: "video" }]
            selectedValue: library.typeFilter
            onSelected: value => { if (panel.idle) library.typeFilter = value }
        }
        WorkspacePillButton {
            id: upload
            objectName: "mediaLibraryUploadButton"
            anchors.right: parent.right
            visible: panel.showUploadButton && library.canUpload
            label: Tr.t("common.upload")
            iconGlyph: WorkspaceGlyphs.upload
            handler: panel.idle && library.listState === "data" && !library.reloading
                     ? () => panel.showUploadMenu(upload) : null
        }
    }

    function showUploadMenu(anchor) {
        const items = [
            { value: "media", label: Tr.t("presentation.media_upload"), description: Tr.t("presentation.media_upload_desc"), icon: WorkspaceGlyphs.upload },
            { value: "pdf", label: Tr.t("presentation.media_add_pdf"), description: Tr.t("presentation.media_add_pdf_desc"), icon: WorkspaceGlyphs.document }]
        AppMenus.showAppActionPopupMenu(anchor, items, { width: 244, feedbackColor: Accent.secondary })
            .then(value => { if (value === "media" || value === "pdf") library.pickUpload(value === "pdf") })
    }

    Item {
        id: body
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: footer.visible ? footer.top : parent.bottom
        anchors.bottomMargin: footer.visible ? 14 : 0
        width: parent.width

        AppWaveformLoader {
            anchors.centerIn: parent
            visible: library.listState === "loading"
            size: 30
        }
        AppTextButton {
            objectName: "mediaLibraryRetry"
            anchors.centerIn: parent
            visible: library.listState === "error"
            label: Tr.t("common.retry")
            handler: library.busy ? null : () => library.refresh()
        }
        PresentationMediaCards {
            anchors.fill: parent
            visible: library.listState === "data"
            library: library
            panelMode: panel.embedded
            empty: Component {
                EmptyStateWidget {
                    objectName: "mediaLibraryEmpty"
                    iconGlyph: library.emptyView.icon === "search" ? WorkspaceGlyphs.search : WorkspaceGlyphs.image
                    title: library.emptyView.title || ""
                    message: library.emptyView.text || ""
                    actionLabel: library.emptyView.reset ? Tr.t("common.reset") : ""
                    actionHandler: library.emptyView.reset ? () => library.resetSearchAndFilters() : null
                }
            }
        }
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 48
        visible: !panel.embedded || library.canManage || library.canAdd

        WorkspaceSelectionActionTray {
            visible: library.canManage
            count: library.selectedCount
            actions: [{ icon: WorkspaceGlyphs.trash, label: Tr.t("presentation.media_delete_selected_action"),
                        handler: library.actionsEnabled ? () => library.deleteSelected() : null, destructive: true }]
        }
        AppButton {
            objectName: "mediaLibraryAddButton"
            anchors.right: parent.right
            visible: library.canAdd
            label: Tr.t("common.add")
            iconGlyph: WorkspaceGlyphs.add
            buttonHeight: 44
            handler: library.actionsEnabled ? () => library.addSelected() : null
        }
    }
}
