import QtQuick
import Melodeck.Components
import Melodeck.Theme
import Melodeck.Shell

// A workspace's header: an optional back button, the title (with a live badge), the
// subtitle row, a bottom element, the actions (beside the title, or under it on narrow
// headers that allow it) and the inline controls under everything.
Item {
    id: header

    property string title
    property string subtitle
    property Component subtitleElement: null
    property Component subtitleTrailing: null
    property var backAction: null
    property Component actions: null
    property bool stackActionsWhenNarrow: false
    property Component liveBadge: null
    property Component bottomElement: null
    property Component inlineControls: null

    readonly property bool actionsStacked: WorkspaceChromeLayout.stacksActions(width, stackActionsWhenNarrow)
    readonly property bool trailingStacked: WorkspaceChromeLayout.stacksSubtitleTrailing(width)
    readonly property bool subtitleRowShown: WorkspaceChromeLayout.showsSubtitleRow(
        subtitle, subtitleElement !== null, subtitleTrailing !== null)

    implicitHeight: block.height + (inline.item ? 12 + inline.height : 0)

    Item {
        id: block
        width: parent.width
        height: Math.max(titleColumn.height, back.visible ? back.height : 0,
                         actionsLoader.item && !header.actionsStacked ? actionsLoader.height : 0)

        AppIconButton {
            id: back
            objectName: "workspaceBackButton"
            visible: header.backAction !== null
            size: 42
            iconSize: 18
            iconGlyph: 0xE058
            backgroundColor: Qt.rgba(1, 1, 1, 0.06)
            borderColor: Qt.rgba(1, 1, 1, 0.08)
            handler: header.backAction
        }

        Column {
            id: titleColumn
            objectName: "workspaceTitleColumn"
            x: back.visible ? back.width + 16 : 0
            width: block.width - x - (actionsLoader.item && !header.actionsStacked ? actionsLoader.width + 24 : 0)

            Row {
                width: parent.width
                spacing: 10
                AppText {
                    objectName: "workspaceTitle"
                    width: Math.min(implicitWidth, parent.width - (badge.item ? badge.width + 10 : 0))
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: AppTextStyles.displayLarge
                    text: header.title
                }
                Loader {
                    id: badge
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: header.liveBadge
                }
            }
            Item {
                width: 1
                height: 8
                visible: header.subtitleRowShown
            }
            Item {
                objectName: "workspaceSubtitleRow"
                visible: header.subtitleRowShown
                width: parent.width
                height: header.trailingStacked
                        ? subtitleBox.height + (trailing.item ? 14 + trailing.height : 0)
                        : Math.max(subtitleBox.height, trailing.item ? trailing.height : 0)

                Item {
                    id: subtitleBox
                    width: header.trailingStacked || !trailing.item
                           ? parent.width
                           : Math.min(WorkspaceChromeLayout.subtitleMaxWidth,
                                      parent.width - trailing.item.implicitWidth - 24)
                    height: subtitleLoader.item ? subtitleLoader.height : subtitleText.height
                    Loader {
                        id: subtitleLoader
                        width: parent.width
                        sourceComponent: header.subtitleElement
                    }
                    AppText {
                        id: subtitleText
                        visible: !subtitleLoader.item
                        width: parent.width
                        wrapMode: Text.WordWrap
                        textStyle: AppTextStyles.bodyMedium
                        color: AppTheme.textSecondary
                        text: header.subtitle
                        // Subtitles are often a record's name from the service.
                        textFormat: Text.PlainText
                    }
                }
                Loader {
                    id: trailing
                    objectName: "workspaceSubtitleTrailing"
                    x: header.trailingStacked ? 0 : subtitleBox.width + 24
                    y: header.trailingStacked ? subtitleBox.height + 14 : 0
                    sourceComponent: header.subtitleTrailing
                }
            }
            Item {
                width: 1
                height: 12
                visible: bottom.item !== null
            }
            Loader {
                id: bottom
                width: parent.width
                // An unloaded Loader keeps its last size: hidden, the column leaves it out.
                visible: item !== null
                sourceComponent: header.bottomElement
            }
            Item {
                width: 1
                height: 14
                visible: header.actionsStacked && actionsLoader.item !== null
            }
            Item {
                id: stackedActionsSlot
                width: parent.width
                height: header.actionsStacked && actionsLoader.item ? actionsLoader.height : 0
            }
        }

        Loader {
            id: actionsLoader
            objectName: "workspaceActions"
            x: header.actionsStacked ? titleColumn.x : block.width - width
            y: header.actionsStacked ? titleColumn.y + stackedActionsSlot.y : 0
            sourceComponent: header.actions
        }
    }

    Loader {
        id: inline
        y: block.height + 12
        width: parent.width
        sourceComponent: header.inlineControls
    }
}
