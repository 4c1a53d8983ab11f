import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// The offer to follow the live set to its new song: the song, the seconds left, keep or
// follow; the amber fill shows the time running out.
Rectangle {
    id: prompt

    required property LiveFollowPromptState prompt

    objectName: "presentationLiveFollowPrompt"
    implicitHeight: 20 + Math.max(texts.implicitHeight, 34)
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.06)
    border.width: 1
    border.color: Qt.rgba(1, 0.714, 0.286, 0.42)
    clip: true

    Rectangle {
        objectName: "liveFollowProgress"
        width: parent.width * prompt.prompt.progress
        height: parent.height
        radius: parent.radius
        color: Qt.rgba(1, 0.714, 0.286, 0.16)
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.topMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 10
        spacing: 10

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: WorkspaceGlyphs.follow
            size: 18
            color: "#FFB649"
        }
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 18 - keep.width - follow.width - 3 * 10 - 8
            spacing: 3
            AppText {
                width: parent.width
                text: Tr.t("presentation.live_follow_title")
                textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 800 })
                color: "#F0F0FF"
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                objectName: "liveFollowDetail"
                width: parent.width
                text: prompt.prompt.detailLine
                textStyle: AppTextStyles.with(AppTextStyles.metadata("#B0B0CC", true), { weight: 700 })
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        AppTextButton {
            id: keep
            objectName: "liveFollowKeepButton"
            anchors.verticalCenter: parent.verticalCenter
            label: Tr.t("presentation.live_follow_keep")
            iconGlyph: WorkspaceGlyphs.keep
            minimumHeight: 34
            foregroundColor: "#B0B0CC"
            handler: () => prompt.prompt.keep()
        }
        AppTextButton {
            id: follow
            objectName: "liveFollowFollowButton"
            anchors.verticalCenter: parent.verticalCenter
            label: Tr.t("presentation.live_follow_follow")
            iconGlyph: WorkspaceGlyphs.follow
            minimumHeight: 34
            foregroundColor: "#FFB649"
            handler: () => prompt.prompt.follow()
        }
    }
}
