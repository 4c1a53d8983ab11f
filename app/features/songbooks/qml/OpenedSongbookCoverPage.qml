import QtQuick
import Melodeck.Localization
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songbooks

// The cover page of an opened songbook: close, the actions button, the cover, the
// organisation, the name and the two metric pills; one row when compact.
Rectangle {
    id: page
    objectName: "openedSongbookCoverPage"

    property var songbookState
    property var shown
    property bool compact: false
    property var closeHandler: null
    property var actionsHandler: null

    radius: 24
    color: "#15152B"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.06)

    Component {
        id: identity
        Row {
            spacing: 8
            Rectangle {
                width: 22; height: 22; radius: 6
                color: Qt.rgba(1, 1, 1, 0.1)
                ApiImage {
                    anchors.fill: parent
                    url: page.songbookState.organization ? page.songbookState.organization.imageUrl : ""
                    placeholder: Component {
                        AppText {
                            text: page.songbookState.organizationName.length > 0
                                  ? page.songbookState.organizationName.charAt(0).toUpperCase() : "?"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            textStyle: AppTextStyles.labelSmall
                        }
                    }
                }
            }
            AppText {
                objectName: "openedSongbookOrganization"
                anchors.verticalCenter: parent.verticalCenter
                text: page.songbookState.organizationName
                textStyle: AppTextStyles.labelMedium
                color: AppTheme.textSecondary
                elide: Text.ElideRight
            }
        }
    }
    Component {
        id: metrics
        Flow {
            spacing: 8
            Repeater {
                model: [
                    { glyph: 0xE33C, text: page.songbookState.songCountLabel },
                    { glyph: 0xE19A, text: page.songbookState.updatedLabel }
                ]
                Rectangle {
                    required property var modelData
                    objectName: "openedSongbookMetric"
                    width: Math.min(260, metricRow.implicitWidth + 20)
                    height: 28
                    radius: 14
                    color: Qt.rgba(1, 1, 1, 0.06)
                    Row {
                        id: metricRow
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        AppIcon { glyph: modelData.glyph; size: 13; color: AppTheme.textSecondary }
                        AppText {
                            width: Math.min(implicitWidth, 260 - 40)
                            text: modelData.text
                            textStyle: AppTextStyles.labelSmall
                            color: AppTheme.textSecondary
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    AppIconButton {
        id: closeButton
        objectName: "openedSongbookClose"
        x: 14
        y: page.compact ? (page.height - height) / 2 : 14
        iconGlyph: Glyphs.close
        handler: () => { if (page.closeHandler) page.closeHandler() }
    }
    AppIconButton {
        id: actionsButton
        objectName: "openedSongbookActions"
        visible: page.songbookState.mayEdit
        x: page.width - width - 14
        y: page.compact ? (page.height - height) / 2 : 14
        iconGlyph: Glyphs.more
        handler: () => { if (page.actionsHandler) page.actionsHandler(actionsButton) }
    }

    SongbookCoverCard {
        id: cover
        objectName: "openedSongbookCover"
        width: page.compact ? 66 : 174
        height: page.compact ? 94 : 248
        x: page.compact ? closeButton.x + closeButton.width + 12 : (page.width - width) / 2
        y: page.compact ? (page.height - height) / 2 : 64
        title: ""
        coverIcon: page.shown ? page.shown.coverIcon : undefined
        coverColor: page.shown ? page.shown.coverColor : SongbookCovers.defaultColor
        coverImageUrl: page.shown ? page.shown.coverImageUrl : ""
    }

    Column {
        id: details
        x: page.compact ? cover.x + cover.width + 14 : 24
        y: page.compact ? (page.height - height) / 2 : cover.y + cover.height + 20
        width: page.compact ? actionsButton.x - x - 12 : page.width - 48
        spacing: 10
        Loader {
            active: page.songbookState.organizationName !== ""
            visible: active
            sourceComponent: identity
        }
        AppText {
            objectName: "openedSongbookName"
            width: parent.width
            text: page.shown ? page.shown.name : ""
            textStyle: page.compact ? AppTextStyles.titleLarge : AppTextStyles.displayMedium
            wrapMode: Text.Wrap
            maximumLineCount: page.compact ? 4 : 6
            elide: Text.ElideRight
        }
        Loader {
            width: parent.width
            sourceComponent: metrics
            onLoaded: item.width = Qt.binding(() => width)
        }
    }
}
