import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The frame of nearly every dialog: a dark rounded panel with a title and a close button,
// a scrolling body and an optional full-width primary button. Shown through AppDialogs,
// which hands it its `route`; the close button runs `closeHandler` or closes with no value.
FocusScope {
    id: dialog

    property var route: null
    property string title
    default property alias content: body.data
    property string primaryLabel
    property var primaryHandler: null
    property bool isPrimaryLoading: false
    property bool isPrimaryEnabled: true
    property var closeHandler: null
    property real maxWidth: 440
    property var primaryColor: undefined
    property real padding: 28
    property real topPadding: padding
    property real bottomPadding: padding
    property real horizontalPadding: padding
    property real contentTopPadding: 24
    property real contentBottomPadding: 24
    property bool showCloseButton: true
    property bool isDestructive: false
    property Component headerLeading: null
    property Component footerTop: null
    property Component customFooter: null
    property Component subHeader: null
    property bool animateSize: false
    readonly property alias flickable: scroller

    function close(result) {
        if (route)
            route.finish(result)
    }

    anchors.fill: parent

    readonly property bool mobile: ControlMetrics.isMobile(width)
    readonly property real sideMargin: mobile ? 16 : 24
    readonly property real bottomMargin: mobile ? 16 : 24
    readonly property real availableHeight: height - 24 - bottomMargin

    // The panel opens centred and keeps its top once it is laid out for a frame: content that
    // comes later (a list that loads, chips that wrap to a second row) grows it downwards, and
    // past the window's bottom the body scrolls, so nothing above the change moves under the
    // pointer. A new window size centres it again.
    property real heldTop: -1
    onWidthChanged: heldTop = -1
    onHeightChanged: heldTop = -1
    Connections {
        target: dialog.Window.window
        enabled: dialog.heldTop < 0
        function onAfterAnimating() { dialog.heldTop = panel.centredTop }
    }

    SoftShadow {
        x: panel.x
        y: panel.y
        width: panel.width
        height: panel.height
        color: "#CC000000"
        radius: 24
        offsetY: 12
        blur: 32
    }
    Rectangle {
        id: panel
        readonly property real centredTop: (dialog.height - Math.min(column.naturalHeight, dialog.availableHeight)) / 2
                                           + (dialog.mobile ? 4 : 0)
        anchors.horizontalCenter: parent.horizontalCenter
        y: dialog.heldTop < 0 ? centredTop : dialog.heldTop
        width: Math.min(dialog.maxWidth, dialog.width - 2 * dialog.sideMargin)
        height: Math.min(column.naturalHeight, dialog.height - y - dialog.bottomMargin)
        radius: 24
        color: "#27274A"
        clip: true
        Behavior on height {
            enabled: dialog.animateSize
            NumberAnimation { duration: Motion.ms(220); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic }
        }
        // The panel takes its own clicks so that they never reach the barrier.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }


        Column {
            id: column
            readonly property real naturalHeight: header.height + subHeaderBox.height
                                                  + body.implicitHeight + dialog.contentTopPadding
                                                  + dialog.contentBottomPadding + footer.height
            width: parent.width

            Item {
                id: header
                width: parent.width
                height: Math.max(titleText.implicitHeight, dialog.showCloseButton ? 32 : 0)
                        + dialog.topPadding + 16
                Row {
                    id: headerRow
                    x: dialog.horizontalPadding
                    y: dialog.topPadding
                    width: parent.width - 2 * dialog.horizontalPadding
                    spacing: 8
                    Loader {
                        id: leading
                        active: dialog.headerLeading !== null
                        visible: active
                        sourceComponent: dialog.headerLeading
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AppText {
                        id: titleText
                        width: headerRow.width - (leading.active ? leading.width + 8 : 0)
                               - (dialog.showCloseButton ? 40 : 0)
                        text: dialog.title
                        wrapMode: Text.Wrap
                        textStyle: AppTextStyles.with(AppTextStyles.titleLarge,
                                                      { size: 22, weight: 800, letterSpacing: -0.5, lineHeight: 1.1 })
                        color: "white"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AppIconButton {
                        objectName: "dialogCloseButton"
                        visible: dialog.showCloseButton
                        plain: true
                        size: 32
                        iconSize: 24
                        iconGlyph: Icons.clear
                        iconColor: Qt.rgba(1, 1, 1, 0.6)
                        handler: () => dialog.closeHandler ? dialog.closeHandler() : dialog.close(undefined)
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }

            Item {
                id: subHeaderBox
                width: parent.width
                height: subHeaderLoader.active ? subHeaderLoader.height + 20 : 0
                Loader {
                    id: subHeaderLoader
                    x: dialog.horizontalPadding
                    y: 20
                    width: parent.width - 2 * dialog.horizontalPadding
                    active: dialog.subHeader !== null
                    sourceComponent: dialog.subHeader
                }
            }

            Flickable {
                id: scroller
                width: parent.width
                height: panel.height - header.height - subHeaderBox.height - footer.height
                contentHeight: body.implicitHeight + dialog.contentTopPadding + dialog.contentBottomPadding
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height
                Column {
                    id: body
                    x: dialog.horizontalPadding
                    y: dialog.contentTopPadding
                    width: scroller.width - 2 * dialog.horizontalPadding
                }
            }

            Item {
                id: footer
                width: parent.width
                height: customFooterLoader.active
                        ? customFooterLoader.height + dialog.bottomPadding
                        : standardFooter.visible ? standardFooter.height + dialog.topPadding + dialog.bottomPadding : 0
                Loader {
                    id: customFooterLoader
                    x: dialog.horizontalPadding
                    width: parent.width - 2 * dialog.horizontalPadding
                    active: dialog.customFooter !== null
                    sourceComponent: dialog.customFooter
                }
                Column {
                    id: standardFooter
                    visible: !customFooterLoader.active && dialog.primaryLabel !== ""
                    x: dialog.horizontalPadding
                    y: dialog.topPadding
                    width: parent.width - 2 * dialog.horizontalPadding
                    spacing: 14
                    Loader {
                        active: dialog.footerTop !== null
                        visible: active
                        width: parent.width
                        sourceComponent: dialog.footerTop
                    }
                    AppButton {
                        objectName: "dialogPrimaryButton"
                        width: parent.width
                        label: dialog.primaryLabel
                        buttonHeight: 52
                        horizontalPadding: 24
                        color: dialog.primaryColor
                        isDestructive: dialog.isDestructive
                        isLoading: dialog.isPrimaryLoading
                        handler: dialog.isPrimaryEnabled ? dialog.primaryHandler : null
                    }
                }
            }
        }
    }
}
