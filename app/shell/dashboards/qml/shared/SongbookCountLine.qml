import QtQuick
import Melodeck.Theme
import Melodeck.Dashboards

// A songbook's song count on a home card: "..." while it loads, the count once known,
// nothing when it cannot be read.
Item {
    id: line

    property var songbookId: -1
    property color color: AppTheme.textMuted

    implicitWidth: shown.visible ? shown.implicitWidth : 0
    implicitHeight: shown.visible ? shown.implicitHeight : 0

    HomeItemCount {
        id: count
        kind: "songbook"
        itemId: line.songbookId
    }
    SongbookCountText {
        id: shown
        objectName: "songbookCount"
        visible: count.state !== "failed"
        width: line.width
        count: count.count
        loading: count.state === "loading"
        color: line.color
    }
}
