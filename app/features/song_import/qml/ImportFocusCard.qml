import QtQuick
import QtQuick.Layouts
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongImport
import Melodeck.Localization

// One import at a glance: an icon tile, the eyebrow, the title and a message, then the
// running bar, or the metric pills and one action once it has ended. Texts come translated.
Rectangle {
    id: card

    property string eyebrow
    property string title
    property string message
    property color accent: "#38BDF8"
    property int iconGlyph: ImportGlyphs.importing
    property bool isProcessing: false
    property var progress: undefined
    // Each {icon (a glyph), label, color}.
    property var metrics: []
    property string actionLabel
    property int actionIcon: ImportGlyphs.arrowRight
    property var tapHandler: null
    property var actionHandler: null
    property var dismissHandler: null

    readonly property bool showsAction: !isProcessing && actionLabel !== "" && !!actionHandler

    implicitHeight: content.implicitHeight + 32
    radius: 18
    color: "#15152B"
    border.width: 1
    border.color: Qt.alpha(accent, 0.28)

    MouseArea {
        objectName: "focusCardTap"
        anchors.fill: parent
        enabled: !!card.tapHandler
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: card.tapHandler()
    }

    ColumnLayout {
        id: content
        x: 16
        y: 16
        width: card.width - 32
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignTop
                radius: 12
                color: Qt.alpha(card.accent, 0.16)
                AppIcon { anchors.centerIn: parent; glyph: card.iconGlyph; size: 22; color: card.accent }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                RowLayout {
                    spacing: 6
                    Layout.fillWidth: true
                    Rectangle { width: 6; height: 6; radius: 3; color: card.accent }
                    AppText {
                        objectName: "focusEyebrow"
                        Layout.fillWidth: true
                        textStyle: AppTextStyles.labelSmall
                        text: Tr.upper(card.eyebrow)
                        textFormat: Text.PlainText
                        color: card.accent
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                AppText {
                    objectName: "focusTitle"
                    Layout.fillWidth: true
                    textStyle: AppTextStyles.titleSmall
                    text: card.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    objectName: "focusMessage"
                    Layout.fillWidth: true
                    visible: card.message !== ""
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                    text: card.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: card.isProcessing ? 2 : 1
                }
            }
            AppIconButton {
                objectName: "focusDismiss"
                visible: !!card.dismissHandler
                Layout.alignment: Qt.AlignTop
                iconGlyph: ImportGlyphs.close
                handler: card.dismissHandler
            }
            AppIcon {
                objectName: "focusForward"
                visible: !card.dismissHandler && !!card.tapHandler
                Layout.alignment: Qt.AlignVCenter
                glyph: ImportGlyphs.caretRight
                color: card.accent
            }
        }

        AnimatedImportProgress {
            objectName: "focusProgress"
            Layout.fillWidth: true
            visible: card.isProcessing
            progress: card.progress
            color: card.accent
        }

        Flow {
            objectName: "focusMetrics"
            Layout.fillWidth: true
            visible: !card.isProcessing && card.metrics.length > 0
            spacing: 8
            Repeater {
                model: card.isProcessing ? [] : card.metrics
                delegate: Rectangle {
                    required property var modelData
                    height: 28
                    width: pill.implicitWidth + 20
                    radius: 14
                    color: Qt.alpha(modelData.color, 0.14)
                    Row {
                        id: pill
                        anchors.centerIn: parent
                        spacing: 5
                        AppIcon { glyph: modelData.icon; size: 14; color: modelData.color; anchors.verticalCenter: parent.verticalCenter }
                        AppText {
                            textStyle: AppTextStyles.labelSmall
                            text: modelData.label
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "focusAction"
            visible: card.showsAction
            Layout.preferredHeight: 40
            Layout.preferredWidth: actionRow.implicitWidth + 28
            radius: 12
            color: Qt.alpha(card.accent, 0.16)
            Row {
                id: actionRow
                anchors.centerIn: parent
                spacing: 8
                AppIcon { glyph: card.actionIcon; size: 16; color: card.accent; anchors.verticalCenter: parent.verticalCenter }
                AppText {
                    textStyle: AppTextStyles.labelMedium
                    text: card.actionLabel
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppIcon { glyph: ImportGlyphs.arrowRight; size: 14; color: card.accent; anchors.verticalCenter: parent.verticalCenter }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: card.actionHandler()
            }
        }
    }
}
