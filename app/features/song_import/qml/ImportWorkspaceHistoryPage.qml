import QtQuick
import QtQuick.Layouts
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Shell
import Melodeck.SongImport

// The workspace's whole history: the filters beside (or above) an endless feed of imports.
Item {
    id: page
    objectName: "import-workspace-history"

    property var workspace: null
    readonly property var layout: SongImportRules.historyLayout(width, Math.min(Window.width, Window.height))
    readonly property string bodyKey: "import-history-" + workspace.historyFilter + "-" + workspace.isInitialLoading

    WorkspaceContentScaffold {
    anchors.fill: parent
    header: Component {
        WorkspaceHeader {
            title: Tr.t("song_import.history_title")
            subtitle: Tr.t("song_import.import_history_support")
            backAction: () => page.workspace.closeHistory()
            subtitleTrailing: Component {
                ImportStatusPill {
                    objectName: "historyTotalPill"
                    iconGlyph: ImportGlyphs.checkCircle
                    label: Tr.t("song_import.workspace_recent")
                    value: page.workspace.totalCount
                    tint: "#4ADE80"
                }
            }
        }
    }
    body: Component {
        GridLayout {
            id: grid
            columns: page.layout.stacked ? 1 : 2
            columnSpacing: page.layout.gap
            rowSpacing: page.layout.gap
            WorkspaceFilterPanel {
                objectName: "importHistoryFilters"
                Layout.preferredWidth: page.layout.stacked ? grid.width : page.layout.panelWidth
                Layout.alignment: Qt.AlignTop
                title: Tr.t("notifications_workspace.filters")
                selectedValue: page.workspace.historyFilter
                items: [
                    { icon: ImportGlyphs.items, label: Tr.t("common.all"), value: "all" },
                    { icon: ImportGlyphs.importing, label: Tr.t("song_import.workspace_active"), value: "active" },
                    { icon: ImportGlyphs.eye, label: Tr.t("song_import.workspace_review"), value: "needsReview" },
                    { icon: ImportGlyphs.checkCircle, label: Tr.t("song_import.status_completed"), value: "completed" }
                ]
                onSelected: value => page.workspace.historyFilter = value
            }
            ColumnLayout {
                objectName: "importHistoryFeedPanel"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 12
                SectionTitle { label: Tr.t("song_import.workspace_recent") }
                AppPullToRefresh {
                    id: feed
                    objectName: "importHistoryFeed"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    refreshAction: () => page.workspace.refresh()
                    contentHeight: feedColumn.implicitHeight
                    clip: true
                    onContentYChanged: page.workspace.handleHistoryScroll(contentY, Math.max(0, contentHeight - height))
                    Column {
                        id: feedColumn
                        width: feed.width
                        // One body at a time: a new filter or loading state fades the new one in.
                        Loader {
                            id: feedBody
                            objectName: "importHistoryFeedBody"
                            property string key: page.bodyKey
                            width: parent.width
                            sourceComponent: page.workspace.isInitialLoading ? feedSkeleton
                                           : page.workspace.feedRows.length === 0 ? feedEmpty : feedRows
                            onKeyChanged: { opacity = 0; bodyFade.restart() }
                            NumberAnimation { id: bodyFade; target: feedBody; property: "opacity"; from: 0; to: 1; duration: Motion.ms(400); easing.type: Easing.InQuad }
                        }
                        Item {
                            visible: page.workspace.isLoadingMore
                            width: parent.width
                            height: visible ? 72 : 0
                            AppLoadingState { anchors.centerIn: parent; size: 24 }
                        }
                        Item { width: 1; height: 56 }
                    }
                }
            }
        }
    }

    }

    Component {
        id: feedSkeleton
        ImportSkeletonBlocks { heights: [112, 112, 112, 112, 112, 112, 112, 112] }
    }
    Component {
        id: feedEmpty
        Item {
            implicitHeight: 72 + empty.height + 72
            EmptyStateWidget {
                id: empty
                objectName: "importHistoryFeedEmpty"
                y: 72
                width: parent.width
                height: 220
                iconGlyph: ImportGlyphs.importing
                title: Tr.t("song_import.history_empty_title")
                message: Tr.t("song_import.history_empty_desc")
            }
        }
    }
    Component {
        id: feedRows
        AnimatedItemList {
            id: rows
            objectName: "importHistoryFeedRows"
            height: contentHeight
            cacheBuffer: 100000
            interactive: false
            items: page.workspace.feedRows
            rowSpacing: 10
            duration: 320
            rowDelegate: Component {
                RecentImportRow {
                    required property var modelData
                    objectName: "feedImportRow-" + modelData.id
                    width: rows.width
                    item: modelData
                    tapHandler: () => page.workspace.openImportDetails(modelData.id)
                }
            }
        }
    }
}
