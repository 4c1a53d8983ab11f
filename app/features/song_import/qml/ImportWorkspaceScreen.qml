import QtQuick
import QtQuick.Controls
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

    // The keys of the pages the state asks for, bottom first.
    readonly property var wantedPages: {
        const keys = ["import-workspace-main"]
        if (ws.showHistory)
            keys.push("import-workspace-history")
        if (ws.openImportId >= 0)
            keys.push("import-workspace-detail-" + ws.openImportId)
        return keys
    }

    function showDestinationMenu(anchor) {
        OrganizationFilter.showOrganizationFilterPopupMenu(anchor, screen, editable.organizations,
                ws.destinationValue, Tr.t("common.select_organization_title"), { includeAll: false })
            .then(result => { if (result && screen) ws.chooseDestination(result.organizationId) })
    }

    focus: true
    Keys.onEscapePressed: event => {
        event.accepted = pages.depth > 1
        pages.popPage()
    }
    Shortcut {
        sequences: [StandardKey.Back]
        enabled: screen.visible && pages.depth > 1
        onActivated: pages.popPage()
    }

    // The workspace's own navigator: the main page, the history over it, an import's details
    // over either. It follows the state; a page it removes by itself (Escape, Back, a pop of
    // its own) is told to the state, top page first.
    StackView {
        id: pages
        objectName: "importWorkspacePages"
        anchors.fill: parent
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
        replaceEnter: null
        replaceExit: null
        initialItem: mainPage

        property var shownKeys: ["import-workspace-main"]
        property bool following: false

        function popPage() {
            if (depth > 1)
                pop()
        }
        function sync() {
            if (following)
                return
            const wanted = screen.wantedPages
            let keep = 1
            while (keep < wanted.length && keep < shownKeys.length && wanted[keep] === shownKeys[keep])
                ++keep
            following = true
            if (depth > keep)
                pop(get(keep - 1))
            for (let i = keep; i < wanted.length; ++i) {
                if (wanted[i] === "import-workspace-history")
                    push(historyPage)
                else
                    push(detailPage, { importId: ws.openImportId })
            }
            shownKeys = wanted
            following = false
            // Escape reaches the pages through the screen.
            if (screen.visible)
                screen.forceActiveFocus()
        }
        onDepthChanged: {
            if (following || depth >= shownKeys.length)
                return
            const removed = shownKeys.slice(depth).reverse()
            shownKeys = shownKeys.slice(0, depth)
            following = true
            for (const key of removed)
                ws.pageRemoved(key)
            following = false
            sync()
        }
    }
    onWantedPagesChanged: pages.sync()

    // The main page.
    Component {
        id: mainPage
        WorkspaceContentScaffold {
            objectName: "import-workspace-main"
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
    }

    Component {
        id: historyPage
        ImportWorkspaceHistoryPage { workspace: ws }
    }

    // An import's details, over the page it was opened from; another import replaces it.
    Component {
        id: detailPage
        ImportHistoryScreen {
            objectName: "importWorkspaceDetail"
            embedded: true
            closeHandler: () => ws.closeImportDetails()
        }
    }
}
