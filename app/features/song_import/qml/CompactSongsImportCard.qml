import QtQuick
import QtQuick.Layouts
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.SongImport

// One import as a compact card: the running line with its percentage, or the ended line
// with one action; tinted by its colour over the dark surface.
Rectangle {
    id: card

    // compactImportCardMap() of the import.
    property var view: ({})
    property var actionHandler: null

    readonly property color tint: view.color ? view.color : "#4ADE80"
    readonly property bool running: !!view.running

    implicitHeight: content.implicitHeight + 24
    radius: 16
    color: Qt.tint("#15152B", Qt.alpha(tint, 0.07))
    border.width: 1
    border.color: Qt.alpha(tint, 0.28)
    Behavior on color { ColorAnimation { duration: Motion.ms(260) } }

    Item {
        id: content
        x: 14
        y: 12
        width: card.width - 28
        implicitHeight: card.running ? runningLine.implicitHeight : endedLine.implicitHeight
        height: implicitHeight
        Behavior on implicitHeight { NumberAnimation { duration: Motion.ms(260); easing.type: Easing.OutCubic } }

        ColumnLayout {
            id: runningLine
            objectName: "compactImportRunning"
            width: parent.width
            visible: card.running
            opacity: card.running ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(260) } }
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                AppText {
                    Layout.fillWidth: true
                    textStyle: AppTextStyles.labelMedium
                    text: Tr.t("song_import.importing_songs")
                }
                AppText {
                    objectName: "compactImportPercent"
                    textStyle: AppTextStyles.labelMedium
                    color: "#38BDF8"
                    text: card.view.progressText || ""
                }
            }
            AnimatedImportProgress {
                Layout.fillWidth: true
                progress: card.view.progress
                color: "#38BDF8"
            }
        }
        RowLayout {
            id: endedLine
            objectName: "compactImportEnded"
            width: parent.width
            visible: !card.running
            opacity: card.running ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: Motion.ms(260) } }
            spacing: 10
            AppIcon {
                glyph: card.view.attention ? ImportGlyphs.warning : ImportGlyphs.checkCircle
                color: card.tint
                size: 20
            }
            AppText {
                objectName: "compactImportTitle"
                Layout.fillWidth: true
                textStyle: AppTextStyles.titleSmall
                text: card.view.title || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppTextButton {
                objectName: "compactImportAction"
                label: card.view.actionLabel || ""
                foregroundColor: card.tint
                backgroundColor: Qt.alpha(card.tint, 0.12)
                minimumHeight: 34
                handler: card.actionHandler
            }
        }
    }
}
