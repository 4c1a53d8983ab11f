import QtQuick
import QtQuick.Layouts
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.SongImport

// Above the songs of the import under review: its name, how many songs, and a close button
// that ends the review.
Rectangle {
    id: banner
    objectName: "importReviewContextBanner"

    property string name
    property int count: 0
    property var closeHandler: null

    implicitHeight: row.implicitHeight + 24
    radius: 16
    color: Qt.alpha("#FFB649", 0.1)
    border.width: 1
    border.color: Qt.alpha("#FFB649", 0.3)

    RowLayout {
        id: row
        x: 14
        y: 12
        width: banner.width - 28
        spacing: 12
        AppIcon { glyph: ImportGlyphs.eye; color: "#FFB649"; size: 20 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                objectName: "reviewBannerTitle"
                Layout.fillWidth: true
                textStyle: AppTextStyles.titleSmall
                font.weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
                text: Tr.t("song_import.reviewing_context", { name: banner.name })
            }
            AppText {
                objectName: "reviewBannerCount"
                Layout.fillWidth: true
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
                text: Tr.plural("song_import.reviewing_songs", banner.count)
            }
        }
        AppIconButton {
            objectName: "reviewBannerClose"
            iconGlyph: ImportGlyphs.close
            handler: banner.closeHandler
            Accessible.name: Tr.t("common.close")
        }
    }
}
