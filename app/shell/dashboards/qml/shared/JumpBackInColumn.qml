import QtQuick
import Melodeck.Localization
import Melodeck.Platform
import Melodeck.Songs
import Melodeck.Theme
import Melodeck.Dashboards

// One or two recent songs, rows 10 apart, each exactly one tile high, on a faint white
// card with the owner line. A tap runs `openHandler` with the song's record and the
// column's records.
Column {
    id: column

    property var songs: []
    property var openHandler: null

    readonly property real tileHeight: HomeMetrics.recentSongTileHeight(AccessibilitySettings.textScaleFactor)

    spacing: 10

    Repeater {
        model: column.songs
        SongTile {
            required property var modelData
            objectName: "jumpBackInTile"
            width: column.width
            height: column.tileHeight
            song: modelData.tile
            showOrganization: true
            organizationMaxLines: 1
            personalLabel: Tr.t("common.personal")
            showAlternativeTitle: false
            displayKey: modelData.tile.originalKey || null
            stretchToRowHeight: true
            backgroundColor: AppTheme.lerp(AppTheme.pageBackground, "white", 0.055)
            borderColor: Qt.rgba(1, 1, 1, 0.09)
            tapHandler: () => {
                if (column.openHandler)
                    column.openHandler(modelData.record, column.songs.map(s => s.record))
            }
        }
    }
}
