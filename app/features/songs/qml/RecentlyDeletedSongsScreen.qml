import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Organizations
import Melodeck.Songs

// The deleted songs that can still come back, for one scope, with a restore button each;
// the workspace form has a workspace header, the compact form a screen title.
Rectangle {
    id: screen
    objectName: "recentlyDeletedScreen"

    property bool workspaceLayout: false
    property var closeHandler: null
    readonly property alias screenState: deleted

    color: "#0D0D1A"

    // The workspace form opens the menu at the scope button, the compact form the dialog.
    function chooseScope(anchor) {
        const title = Tr.t("recently_deleted.filter_title")
        const allLabel = Tr.t("recently_deleted.all_accessible")
        const shown = screen.workspaceLayout
            ? OrganizationFilter.showOrganizationFilterPopupMenu(anchor, screen, deleted.scopeOrganizations(),
                                                                 deleted.organizationFilter, title, { allLabel: allLabel })
            : OrganizationFilter.showOrganizationFilterDialog(screen, deleted.scopeOrganizations(),
                                                              deleted.organizationFilter, title,
                                                              { allLabel: allLabel,
                                                                description: Tr.t("recently_deleted.filter_description") })
        shown.then(result => {
            if (result)
                deleted.setScope(result.organizationId === undefined ? null : result.organizationId)
        })
    }

    Item {
        id: top
        x: 24
        y: 20
        width: parent.width - 48
        height: titleRow.height
        Row {
            id: titleRow
            spacing: 12
            AppIconButton {
                objectName: "recentlyDeletedBack"
                iconGlyph: Glyphs.caretLeft
                size: 40
                handler: screen.closeHandler
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    text: Tr.t("recently_deleted.title")
                    textStyle: AppTextStyles.titleLarge
                    color: "#F0F0FF"
                }
                AppText {
                    width: top.width - 220
                    text: Tr.t("recently_deleted.subtitle")
                    textStyle: AppTextStyles.bodySmall
                    color: "#B0B0CC"
                    wrapMode: Text.Wrap
                }
            }
        }
        AppSecondaryButton {
            id: scopeButton
            objectName: "recentlyDeletedScope"
            anchors.right: parent.right
            anchors.verticalCenter: titleRow.verticalCenter
            label: deleted.scopeLabel
            iconGlyph: Glyphs.scopeAll
            handler: deleted.scopeEnabled ? () => screen.chooseScope(scopeButton) : null
        }
    }

    // Every state of the list sits in one scroll view, so that a pull reloads it from any
    // of them.
    AppPullToRefreshListView {
        id: list
        objectName: "recentlyDeletedList"
        x: 24
        y: top.y + top.height + 18
        width: parent.width - 48
        height: parent.height - y
        refreshAction: () => new Promise(resolve => {
            const done = () => { deleted.refreshFinished.disconnect(done); resolve(true) }
            deleted.refreshFinished.connect(done)
            deleted.refresh()
        })
        model: deleted.rows
        onContentYChanged: if (contentHeight > 0 && contentY - originY + height >= contentHeight - 400) deleted.loadMore()
        header: Item {
            objectName: "recentlyDeletedStates"
            width: list.width
            height: deleted.listMode === "rows" ? 0 : Math.max(list.height - list.topMargin, 0)
            visible: height > 0
            SkeletonAnimation {
                anchors.fill: parent
                visible: deleted.listMode === "skeleton"
                Column {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: 5
                        SkeletonBox { width: parent.width; height: screen.workspaceLayout && width >= 760 ? 86 : 126; radius: 16 }
                    }
                }
            }
            EmptyStateWidget {
                objectName: "recentlyDeletedFailed"
                anchors.centerIn: parent
                width: Math.min(parent.width, 520)
                visible: deleted.listMode === "error"
                title: Tr.t("recently_deleted.load_failed_title")
                message: Tr.t("recently_deleted.load_failed_description")
                actionLabel: Tr.t("common.retry")
                actionHandler: () => deleted.refresh()
            }
            EmptyStateWidget {
                objectName: "recentlyDeletedEmpty"
                anchors.centerIn: parent
                width: Math.min(parent.width, 520)
                visible: deleted.listMode === "empty"
                iconGlyph: Glyphs.trash
                title: Tr.t("recently_deleted.empty_title")
                message: Tr.t("recently_deleted.empty_description")
            }
        }
        delegate: AnimatedListItemExit {
            id: entry
            required property var songId
            required property string title
            required property string alternativeTitle
            required property string byline
            required property string scopeText
            required property string deletedLabel
            required property string remainingLabel
            required property bool expired
            required property var recordings
            required property bool restoring
            required property bool leaving
            width: ListView.view.width
            exiting: entry.leaving
            onExitComplete: deleted.exitFinished(entry.songId)
            RecentlyDeletedSongTile {
                objectName: "recentlyDeletedTile"
                width: entry.width
                songTitle: entry.title
                alternativeTitle: entry.alternativeTitle
                byline: entry.byline
                scopeText: entry.scopeText
                deletedLabel: entry.deletedLabel
                remainingLabel: entry.remainingLabel
                expired: entry.expired
                recordings: entry.recordings
                isRestoring: entry.restoring
                allowWideLayout: screen.workspaceLayout
                restoreHandler: () => deleted.restore(entry.songId)
            }
        }
        footer: Item {
            width: ListView.view ? ListView.view.width : 0
            height: deleted.listMode === "rows" ? (deleted.loadingMore ? 60 : 24) : 0
            AppWaveformLoader {
                visible: deleted.loadingMore
                anchors.centerIn: parent
            }
        }
    }

    // Declared last so that it goes last: the rows' views still report to it while they go.
    RecentlyDeletedScreenState { id: deleted }
}
