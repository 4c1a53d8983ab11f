import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Songs
import Melodeck.Shell
import Melodeck.PresentationCockpit

// The custom slides of an organisation's set list as a grid of tiles: select, add, remove,
// reorder by a long press and drag, and save the layout; under them whether the layout is
// saved.
PresentationPanel {
    id: panel

    required property LyricsPresentationControlScreenState control

    objectName: "customSlidesPanel"
    title: Tr.t("presentation.additional_slides")
    subtitle: Tr.t("presentation.extra_presentation_content")
    subtitleLines: 2
    bottomPadding: 0

    CustomSlidesPanelState {
        id: slides
        setlistId: panel.control.setlistId
        organizationId: panel.control.organizationId
        inspectorTab: panel.control.inspectorTab
        onInspectorTabRequested: tab => { panel.control.inspectorTab = tab }
    }

    trailing: Component {
        Row {
            spacing: 6
            // The selection's switch and, while selecting, how many slides are chosen.
            SelectionCountBadge {
                objectName: "customSlidesSelectedCount"
                anchors.verticalCenter: parent.verticalCenter
                visible: slides.selectionActive
                count: slides.selectedCount
            }
            WorkspaceSelectionControls {
                objectName: "customSlidesSelectButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: slides.canEdit || slides.selectionMode
                selectionMode: slides.selectionMode
                enterAction: () => { if (!slides.selectionMode) slides.toggleSelectionMode() }
                cancelAction: () => { if (slides.selectionMode) slides.toggleSelectionMode() }
                selectLabel: Tr.t("common.select")
                cancelLabel: Tr.t("common.cancel")
            }
            WorkspacePillButton {
                id: addButton
                objectName: "customSlidesAddButton"
                label: Tr.t("common.add")
                iconGlyph: WorkspaceGlyphs.add
                handler: slides.addEnabled ? () => panel.showAddMenu(addButton) : null
            }
            AppButton {
                objectName: "customSlidesSaveButton"
                label: Tr.t("presentation.media_save_layout")
                iconGlyph: WorkspaceGlyphs.save
                buttonHeight: 44
                fontSize: 14
                handler: slides.saveEnabled ? () => slides.saveLayout() : null
            }
        }
    }

    function showAddMenu(anchor) {
        const entries = slides.addMenuEntries().map(entry => ({
            value: entry.value, objectName: "customSlidesAdd-" + entry.value,
            label: entry.label, description: entry.description,
            enabled: entry.enabled,
            // A description may take two lines ("A timer shown before or between songs").
            descriptionMaxLines: 2,
            icon: entry.value === "upload" ? WorkspaceGlyphs.upload
                : entry.value === "document" ? WorkspaceGlyphs.document
                : entry.value === "countdown" ? WorkspaceGlyphs.countdown : WorkspaceGlyphs.image,
            disabledTapHandler: () => slides.chooseAdd(entry.value)
        }))
        AppMenus.showAppActionPopupMenu(anchor, entries, { width: 244, feedbackColor: Accent.secondary })
            .then(value => { if (value !== undefined && value !== null) slides.chooseAdd(value) })
    }

    Item {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: mediaStatus.top

        AppWaveformLoader {
            anchors.centerIn: parent
            visible: slides.isLoading
            size: 30
        }

        Column {
            anchors.centerIn: parent
            visible: slides.loadFailed
            spacing: 8
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Tr.t("presentation.media_load_failed")
                color: "#B0B0CC"
            }
            AppTextButton {
                objectName: "customSlidesRetryButton"
                anchors.horizontalCenter: parent.horizontalCenter
                label: Tr.t("common.retry")
                handler: () => slides.reload()
            }
        }

        EmptyStateWidget {
            objectName: "customSlidesEmpty"
            anchors.centerIn: parent
            width: Math.min(parent.width, 340)
            visible: !slides.isLoading && !slides.loadFailed && slides.tiles.length === 0
            iconGlyph: WorkspaceGlyphs.image
            title: Tr.t("presentation.no_media_slides_title")
            message: Tr.t("presentation.no_media_slides_desc")
        }

        CustomSlidesGrid {
            id: grid
            anchors.fill: parent
            visible: !slides.isLoading && !slides.loadFailed && slides.tiles.length > 0
            slides: slides
            bottomSpace: bar.shown ? 100 : 14
        }

        SelectionActionBar {
            id: bar
            readonly property bool shown: slides.selectionActive && slides.selectedCount > 0
            anchors.horizontalCenter: parent.horizontalCenter
            selectedCount: slides.selectedCount
            isSelectionMode: slides.selectionActive
            bottomOffset: 12
            deleteLabel: Tr.t("common.remove")
            deleteIcon: removeIcon
            deleteHandler: slides.canEdit ? () => slides.removeSelected() : null
        }
    }

    // The header holds the save button, so this is the information box.
    PresentationMediaStatusBar {
        id: mediaStatus
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        setlistId: panel.control.setlistId
        organizationId: panel.control.organizationId
        showSaveAction: false
    }
}
