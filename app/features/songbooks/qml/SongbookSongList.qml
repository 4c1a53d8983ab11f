import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songs

// A songbook's songs: the error panel, the placeholders while the first page loads, the
// rows, or the empty panel; more pages load near the end, and with a `refreshAction` a pull
// reloads them.
AppPullToRefreshListView {
    id: list
    objectName: "songbookSongList"

    property var songbook
    property int skeletonRows: 8
    property real loadAhead: 600
    property real endSpace: 110
    property var emptyAction: null
    // The colour of the page under the list, which the rows' faint fill is mixed into.
    property color pageColor: "#15152B"

    readonly property string kind: songbook.contentKind

    clip: true
    spacing: 10
    model: kind === "content" ? songbook.rows : []
    boundsBehavior: refreshAction ? Flickable.DragOverBounds : Flickable.StopAtBounds
    delegate: SongTile {
        id: tile
        required property var modelData
        objectName: "songRow_" + modelData.songId
        width: list.width
        song: modelData.tile
        author: modelData.tile.author
        showAlternativeTitle: true
        isSelectionMode: modelData.selectionMode
        isSelected: modelData.selected
        // Opaque: the card draws its accent edge underneath.
        backgroundColor: AppTheme.lerp(list.pageColor, "white", 0.035)
        borderColor: Qt.rgba(1, 1, 1, 0.06)
        tapHandler: () => list.songbook.tapSong(modelData.songId)
        longPressHandler: list.songbook.mayEdit ? () => list.songbook.longPressSong(modelData.songId) : null
        trailing: modelData.trailing !== "" ? trailingText : null
        Component {
            id: trailingText
            AppText {
                objectName: "songRowTrailing"
                text: tile.modelData.trailing
                textStyle: AppTextStyles.metadata(AppTheme.textMuted, true)
            }
        }
    }
    onContentYChanged: {
        if (kind === "content" && contentHeight > 0 && contentY + height >= contentHeight - loadAhead)
            songbook.loadMoreIfNeeded()
    }
    footer: Column {
        width: list.width
        Item {
            width: parent.width
            height: list.songbook.isLoadingMore && list.kind === "content" ? 48 : 0
            visible: height > 0
            AppLoadingState { anchors.centerIn: parent }
        }
        Item { width: 1; height: list.endSpace }
    }

    // The placeholders, the error and the empty panel stay in view under whatever sits
    // above the list's top margin.
    SkeletonAnimation {
        parent: list
        anchors.fill: parent
        anchors.topMargin: list.topMargin
        visible: list.kind === "loading"
        Column {
            width: parent.width
            spacing: 10
            Repeater {
                model: list.skeletonRows
                SkeletonBox { width: parent.width; height: 68; radius: 16 }
            }
        }
    }
    EmptyStateWidget {
        objectName: "songbookSongsError"
        parent: list
        anchors.fill: parent
        anchors.topMargin: list.topMargin
        visible: list.kind === "error"
        iconGlyph: Glyphs.error
        title: Tr.t("api_errors.generic")
        message: list.songbook.errorMessage
        // Without rows there is no scrolling that would load the page again.
        actionLabel: Tr.t("common.retry")
        actionHandler: () => list.songbook.refresh()
    }
    EmptyStateWidget {
        objectName: "songbookSongsEmpty"
        parent: list
        anchors.fill: parent
        anchors.topMargin: list.topMargin
        visible: list.kind === "empty"
        iconGlyph: 0xE33C
        title: Tr.t("songbook.no_songs_yet")
        message: Tr.t("songbook.no_songs_desc")
        actionLabel: list.emptyAction ? Tr.t("songbook.explore_songs") : ""
        actionHandler: list.emptyAction
    }
}
