import QtQuick
import QtQuick.Layouts
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Organizations
import Melodeck.SongImport

// The import tab of the large layout: the main page (counts, destination and sources, the
// five latest imports), the history page over it, and an import's details over either.
Item {
    id: screen
    objectName: "importWorkspaceScreen"

    readonly property alias workspaceState: ws

    ImportWorkspaceState { id: ws }
    OrganizationListState { id: editable; source: "editableSongs" }

    readonly property string topKey: ws.openImportId >= 0 ? "import-workspace-detail-" + ws.openImportId
                                   : ws.showHistory ? "import-workspace-history" : "import-workspace-main"

    function showDestinationMenu(anchor) {
        OrganizationFilter.showOrganizationFilterPopupMenu(anchor, screen, editable.organizations,
                ws.destinationValue, Tr.t("common.select_organization_title"), { includeAll: false })
            .then(result => { if (result && screen) ws.chooseDestination(result.organizationId) })
    }

    focus: true
    Keys.onEscapePressed: if (topKey !== "import-workspace-main") ws.pageRemoved(topKey)

    // The main page.
    WorkspaceContentScaffold {
        objectName: "import-workspace-main"
        anchors.fill: parent
        visible: screen.topKey === "import-workspace-main"
        header: Component {
            WorkspaceHeader {
                title: Tr.t("song_import.workspace_title")
                subtitle: Tr.t("song_import.workspace_desc")
                subtitleTrailing: Component {
                    Row {
                        spacing: 10
                        ImportStatusPill {
                            objectName: "activePill"
                            iconGlyph: ImportGlyphs.importing
                            label: Tr.t("song_import.workspace_active")
                            value: ws.activeCount
                            tint: "#6C63FF"
                        }
                        ImportStatusPill {
                            objectName: "reviewPill"
                            iconGlyph: ImportGlyphs.eye
                            label: Tr.t("song_import.workspace_review")
                            value: ws.reviewCount
                            tint: "#FFB649"
                        }
                        ImportStatusPill {
                            objectName: "recentPill"
                            iconGlyph: ImportGlyphs.checkCircle
                            label: Tr.t("song_import.workspace_recent")
                            value: ws.recentCount
                            tint: "#4ADE80"
                        }
                    }
                }
            }
        }
        Column {
            width: parent ? parent.width : 0
            spacing: 24
            bottomPadding: 56

            // The launch panel: destination, then the four sources.
            Rectangle {
                objectName: "importLaunchPanel"
                width: parent.width
                height: launch.implicitHeight + 40
                radius: 20
                color: "#12122A"
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.06)
                Column {
                    id: launch
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 18

                    RowLayout {
                        width: parent.width
                        spacing: 14
                        AppIcon { glyph: ImportGlyphs.organization; color: Accent.primary; size: 24 }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            AppText { textStyle: AppTextStyles.titleSmall; text: Tr.t("song_import.workspace_destination") }
                            AppText {
                                Layout.fillWidth: true
                                textStyle: AppTextStyles.bodySmall
                                color: AppTheme.textSecondary
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                text: Tr.t("song_import.workspace_destination_desc")
                            }
                        }
                        Item {
                            id: destinationAnchor
                            objectName: "import-workspace-destination-menu"
                            Layout.preferredWidth: 300
                            Layout.preferredHeight: selector.implicitHeight
                            AppOrganizationSelector {
                                id: selector
                                objectName: "importDestinationSelector"
                                width: parent.width
                                label: ws.destinationLabel
                                organization: ws.destinationOrganization
                                hasSelection: ws.hasDestination
                                personal: ws.destinationPersonal
                                tapHandler: editable.hasValue && !editable.loading
                                            ? () => screen.showDestinationMenu(destinationAnchor) : null
                            }
                        }
                    }

                    SectionTitle { label: Tr.t("song_import.workspace_sources") }

                    Row {
                        id: sources
                        width: parent.width
                        spacing: launch.width >= 900 ? 14 : 10
                        readonly property real cardWidth: (width - 3 * spacing) / 4
                        readonly property real cardHeight: Math.max(text.implicitHeight, camera.implicitHeight,
                                                                    gallery.implicitHeight, document.implicitHeight)
                        ImportSourceCard {
                            id: text
                            objectName: "importSourceText"
                            width: sources.cardWidth
                            height: sources.cardHeight
                            iconGlyph: ImportGlyphs.fileText
                            title: Tr.t("songs.import_text")
                            description: Tr.t("songs.import_text_support")
                            accent: Accent.primary
                            pressHandler: () => ws.startImport("text")
                        }
                        ImportSourceCard {
                            id: camera
                            objectName: "importSourceCamera"
                            width: sources.cardWidth
                            height: sources.cardHeight
                            iconGlyph: ImportGlyphs.camera
                            title: Tr.t("songs.take_photo")
                            description: ws.cameraSupported ? Tr.t("songs.take_photo_support")
                                                            : Tr.t("songs.import_camera_unsupported")
                            accent: Accent.primary
                            pressHandler: ws.cameraSupported ? () => ws.startImport("camera") : null
                        }
                        ImportSourceCard {
                            id: gallery
                            objectName: "importSourceGallery"
                            width: sources.cardWidth
                            height: sources.cardHeight
                            iconGlyph: ImportGlyphs.items
                            title: Tr.t("songs.choose_from_gallery")
                            description: Tr.t("songs.choose_from_gallery_support")
                            accent: Accent.primary
                            pressHandler: () => ws.startImport("gallery")
                        }
                        ImportSourceCard {
                            id: document
                            objectName: "importSourceDocument"
                            width: sources.cardWidth
                            height: sources.cardHeight
                            iconGlyph: ImportGlyphs.fileText
                            title: Tr.t("songs.import_document")
                            description: Tr.t("songs.import_document_support")
                            accent: Accent.primary
                            pressHandler: () => ws.startImport("document")
                        }
                    }
                }
            }

            // The five latest imports.
            Rectangle {
                objectName: "recentImportsPanel"
                width: parent.width
                height: recent.implicitHeight + 40
                radius: 20
                color: "#12122A"
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.06)
                Column {
                    id: recent
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 14
                    RowLayout {
                        width: parent.width
                        Item {
                            objectName: "importHistoryTitleButton"
                            Layout.preferredWidth: titleRow.implicitWidth
                            Layout.preferredHeight: titleRow.implicitHeight
                            Accessible.role: Accessible.Button
                            Accessible.name: Tr.t("song_import.history_title")
                            Row {
                                id: titleRow
                                spacing: 6
                                AppText { textStyle: AppTextStyles.titleMedium; text: Tr.t("song_import.history_title") }
                                AppIcon { glyph: ImportGlyphs.caretRight; color: AppTheme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                            }
                            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: ws.openHistory() }
                        }
                        Item { Layout.fillWidth: true }
                        AppIconButton {
                            objectName: "importRefreshButton"
                            iconGlyph: ImportGlyphs.refresh
                            handler: () => ws.refresh()
                        }
                    }
                    ImportSkeletonBlocks {
                        visible: ws.isInitialLoading && ws.recentRows.length === 0
                        width: parent.width
                        heights: visible ? [112, 112, 112, 112] : []
                    }
                    Column {
                        objectName: "recentImportRows"
                        width: parent.width
                        spacing: 10
                        Repeater {
                            model: ws.recentRows
                            delegate: RecentImportRow {
                                required property var modelData
                                objectName: "recentImportRow-" + modelData.id
                                width: parent ? parent.width : 0
                                item: modelData
                                tapHandler: () => ws.openImportDetails(modelData.id)
                            }
                        }
                    }
                    EmptyStateWidget {
                        objectName: "recentImportsEmpty"
                        visible: !ws.isInitialLoading && ws.recentRows.length === 0
                        width: parent.width
                        height: visible ? 220 : 0
                        iconGlyph: ImportGlyphs.importing
                        title: Tr.t("song_import.history_empty_title")
                        message: Tr.t("song_import.history_empty_desc")
                    }
                }
            }
        }
    }

    // The history page.
    Loader {
        anchors.fill: parent
        active: ws.showHistory
        visible: screen.topKey === "import-workspace-history"
        sourceComponent: ImportWorkspaceHistoryPage { workspace: ws }
    }

    // An import's details, over the page it was opened from.
    Loader {
        objectName: "importWorkspaceDetail"
        anchors.fill: parent
        active: ws.openImportId >= 0
        sourceComponent: ImportHistoryScreen {
            importId: ws.openImportId
            embedded: true
            closeHandler: () => ws.closeImportDetails()
        }
    }
}
