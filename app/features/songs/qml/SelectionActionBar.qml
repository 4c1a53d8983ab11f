import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Songs

// The floating bar of bulk actions at the bottom of a list in selection mode: add to a set
// list, add to a songbook and copy when the host gives their handlers, then delete (or
// remove), always. It slides in from below while shown and greys out every action while
// nothing is selected. Place it as a child of the host; it lays itself out 24 pixels from
// the host's sides and `bottomOffset` above its bottom edge.
Item {
    id: bar

    property int selectedCount: 0
    property bool isSelectionMode: false
    property bool showWhenEmpty: false
    property bool showLabels: false
    property var addToSetlistHandler: null
    property bool canAddToSetlist: true
    property var addToSetlistLabel: null
    property var addToSongbookHandler: null
    property bool canAddToSongbook: true
    property var addToSongbookLabel: null
    property var copyHandler: null
    property bool canCopy: true
    property var copyLabel: null
    property var deleteHandler: null
    property bool canDelete: true
    property var deleteLabel: null
    property int deleteIcon: Glyphs.trash
    property real bottomOffset: 24

    readonly property int removeIcon: 0xE32C
    readonly property bool mobile: ResponsiveContext.isMobile(Window.width)
    readonly property bool labelled: showLabels || mobile
    readonly property var model: SongListTexts.selectionBar({
        selectedCount: selectedCount, isSelectionMode: isSelectionMode,
        showWhenEmpty: showWhenEmpty,
        hasAddToSetlist: !!addToSetlistHandler, canAddToSetlist: canAddToSetlist,
        addToSetlistLabel: addToSetlistLabel,
        hasAddToSongbook: !!addToSongbookHandler, canAddToSongbook: canAddToSongbook,
        addToSongbookLabel: addToSongbookLabel,
        hasCopy: !!copyHandler, canCopy: canCopy, copyLabel: copyLabel,
        canDelete: canDelete, deleteLabel: deleteLabel,
        deleteIsRemove: deleteIcon === removeIcon
    })
    readonly property bool shown: model.shown
    property real currentBottom: shown ? bottomOffset : -100
    Behavior on currentBottom { NumberAnimation { duration: Motion.ms(200); easing.type: Easing.OutCubic } }

    function glyphOf(id) {
        return id === "setlist" ? 0xE6AA : id === "songbook" ? 0xE0E2 : id === "copy" ? 0xE1CA
                                                                          : bar.deleteIcon
    }
    function handlerOf(id) {
        return id === "setlist" ? addToSetlistHandler : id === "songbook" ? addToSongbookHandler
             : id === "copy" ? copyHandler : deleteHandler
    }
    function labelOf(action) { return action.labelKey ? Tr.t(action.labelKey) : action.label }

    x: 24
    width: parent ? parent.width - 48 : 0
    height: mobile ? 72 : 56
    y: parent ? parent.height - height - currentBottom : 0
    visible: currentBottom > -100 || shown
    z: 10

    SoftShadow {
        anchors.fill: card
        radius: card.radius
        color: Qt.rgba(0, 0, 0, 0.45)
        offsetY: 8
        blur: 24
    }
    Rectangle {
        id: card
        objectName: "selectionActionBar"
        anchors.fill: parent
        radius: 20
        color: "#1D1D3A"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.06)

        Row {
            visible: bar.mobile
            anchors.fill: parent
            anchors.margins: 6
            Repeater {
                model: bar.mobile ? bar.model.actions : []
                delegate: Row {
                    required property var modelData
                    required property int index
                    height: parent.height
                    Rectangle {
                        visible: index > 0
                        width: 1
                        height: parent.height - 16
                        y: 8
                        color: Qt.rgba(1, 1, 1, 0.08)
                    }
                    T.AbstractButton {
                        id: mobileButton
                        objectName: "selectionAction_" + modelData.id
                        width: (card.width - 12) / bar.model.actions.length - (index > 0 ? 1 : 0)
                        height: parent.height
                        enabled: modelData.enabled
                        opacity: enabled ? 1 : 0.38
                        onClicked: { const h = bar.handlerOf(modelData.id); if (h) h() }
                        background: Rectangle {
                            radius: 14
                            color: AppTheme.withOpacity(modelData.color,
                                mobileButton.down ? 0.14 : mobileButton.hovered ? 0.08 : 0)
                        }
                        contentItem: Column {
                            topPadding: 8
                            spacing: 4
                            AppIcon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                glyph: bar.glyphOf(modelData.id)
                                size: 20
                                color: modelData.color
                            }
                            AppText {
                                width: mobileButton.width - 8
                                anchors.horizontalCenter: parent.horizontalCenter
                                horizontalAlignment: Text.AlignHCenter
                                text: bar.labelOf(modelData)
                                textStyle: AppTextStyles.metadata(modelData.color, true)
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }

        Flickable {
            id: strip
            visible: !bar.mobile
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            contentWidth: Math.max(width, actionsRow.implicitWidth)
            contentHeight: height
            boundsBehavior: Flickable.DragAndOvershootBounds
            flickableDirection: Flickable.HorizontalFlick
            interactive: actionsRow.implicitWidth > width
            clip: true
            Row {
                id: actionsRow
                anchors.centerIn: parent
                spacing: 4
                Repeater {
                    model: bar.mobile ? [] : bar.model.actions
                    delegate: Row {
                        required property var modelData
                        required property int index
                        spacing: 4
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        Rectangle {
                            visible: index > 0
                            width: 1
                            height: 24
                            anchors.verticalCenter: parent.verticalCenter
                            color: Qt.rgba(1, 1, 1, 0.08)
                        }
                        AppTextButton {
                            objectName: "selectionAction_" + modelData.id
                            visible: bar.labelled
                            anchors.verticalCenter: parent.verticalCenter
                            label: bar.labelOf(modelData)
                            iconGlyph: bar.glyphOf(modelData.id)
                            foregroundColor: modelData.color
                            disabledForegroundColor: modelData.color
                            opacity: modelData.enabled ? 1 : 0.38
                            handler: modelData.enabled ? bar.handlerOf(modelData.id) : null
                        }
                        AppIconButton {
                            objectName: "selectionIconAction_" + modelData.id
                            visible: !bar.labelled
                            anchors.verticalCenter: parent.verticalCenter
                            plain: true
                            iconGlyph: bar.glyphOf(modelData.id)
                            iconColor: AppTheme.withOpacity(modelData.color, modelData.enabled ? 1 : 0.38)
                            handler: modelData.enabled ? bar.handlerOf(modelData.id) : null
                        }
                    }
                }
            }
        }
    }
}
