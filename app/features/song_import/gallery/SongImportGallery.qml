import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongImport

// The import's cards where no home or songs screen hosts them yet: the home's import card
// beside the songs library's activity area.
Rectangle {
    id: gallery
    objectName: "songImportGallery"

    color: AppTheme.pageBackground
    implicitWidth: 1000
    implicitHeight: 640

    Row {
        x: 24
        y: 24
        spacing: 24
        Column {
            width: 460
            spacing: 12
            AppText { textStyle: AppTextStyles.sectionLabel; text: "HomeImportActivityCard" }
            HomeImportActivityCard { width: parent.width }
        }
        Column {
            width: 460
            spacing: 12
            AppText { textStyle: AppTextStyles.sectionLabel; text: "SongsImportActivityCard" }
            SongsImportActivityCard { width: parent.width }
        }
    }
}
