import QtQuick
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Dashboards

// A songbook on the shelf: its cover image, else its gradient (or the palette's entry for
// its place), a shade from the bottom, its icon large and faint at the top right corner,
// and at the bottom its organisation, name and song count. A click opens it.
Item {
    id: spine
    objectName: "homeSongbookSpine"

    property var songbook: ({})
    property int position: 0
    property var openHandler: null

    readonly property var palette: ShellScreens.songbookCoverPalette
    readonly property string coverColor: songbook.coverColor
        ? songbook.coverColor : palette.length > 0 ? palette[position % palette.length] : "#0F172A;#334155"
    readonly property var gradient: AppTheme.songbookGradient(coverColor)

    clip: true

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 18
        clip: true
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: spine.gradient.colors[0] }
            GradientStop { position: 1; color: spine.gradient.colors[spine.gradient.colors.length - 1] }
        }
        ApiImage {
            anchors.fill: parent
            url: spine.songbook.coverImageUrl || ""
            placeholder: Component { Item {} }
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.2; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.62) }
            }
        }
        Loader {
            x: parent.width - 58
            y: -14
            opacity: 0.16
            Component.onCompleted: setSource(ShellScreens.songbookCoverIcon, {
                iconName: Qt.binding(() => spine.songbook.coverIcon || null),
                size: 72,
                color: "white"
            })
        }
        Column {
            x: 14
            width: parent.width - 28
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            spacing: 2
            AppText {
                width: parent.width
                visible: text.length > 0
                text: spine.songbook.organizationName || ""
                textStyle: AppTextStyles.metadata(Qt.rgba(1, 1, 1, 0.78), true)
                color: Qt.rgba(1, 1, 1, 0.78)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                objectName: "homeSongbookSpineName"
                width: parent.width
                text: spine.songbook.name || ""
                textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: 800 })
                color: "white"
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            SongbookCountLine {
                width: parent.width
                songbookId: spine.songbook.id
                color: Qt.rgba(1, 1, 1, 0.7)
            }
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: if (spine.openHandler) spine.openHandler(spine.songbook.record)
            Rectangle {
                anchors.fill: parent
                color: AppTheme.overlayColor(parent.pressed, parent.containsMouse, false)
            }
        }
    }
}
