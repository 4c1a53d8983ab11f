import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// Names the slide the inspector edits: the song with its number or the custom slide, and
// which slide of it.
Rectangle {
    id: footer

    // {icon, title, meta}, or nothing.
    property var footerData: null

    objectName: "selectedSlideFooter"
    visible: footerData !== null && footerData !== undefined
    implicitHeight: Math.max(46, content.implicitHeight + 18)
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.035)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)

    readonly property var glyphs: ({ countdown: InspectorGlyphs.countdown, document: InspectorGlyphs.document,
                                     video: InspectorGlyphs.video, song: InspectorGlyphs.songSlide })

    Row {
        id: content
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: footer.width - 24
        spacing: 10
        Rectangle {
            width: 26
            height: 26
            radius: 13
            anchors.verticalCenter: parent.verticalCenter
            color: Qt.rgba(1, 1, 1, 0.05)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.08)
            AppIcon {
                anchors.centerIn: parent
                glyph: footer.footerData ? footer.glyphs[footer.footerData.icon] : 0
                size: 15
                color: AppTheme.textSecondary
            }
        }
        Column {
            width: content.width - 26 - 10 - meta.width - 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                text: Tr.t("presentation.selected_slide_label")
                textStyle: AppTextStyles.metadata(AppTheme.textMuted, true)
            }
            AppText {
                objectName: "selectedSlideTitle"
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                text: footer.footerData ? footer.footerData.title : ""
                textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 800, color: AppTheme.textPrimary })
            }
        }
        AppText {
            id: meta
            objectName: "selectedSlideMeta"
            anchors.verticalCenter: parent.verticalCenter
            text: footer.footerData ? footer.footerData.meta : ""
            elide: Text.ElideRight
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 700, color: AppTheme.textSecondary })
        }
    }
}
