import QtQuick
import QtQuick.Controls as C
import Melodeck.Theme
import Melodeck.Components

// The frame of full-page screens: a flat app bar whose title fades in once the content
// has scrolled 40 px under it, a large header, and a scroll view of `sections` that can
// be pulled to refresh when `refreshAction` is set. `bodyBuilder` replaces the whole body
// and gets the header as `headerSections` (null when the header is hidden). The scroll
// view follows `scrollController` when the screen gives one (a ScrollController), else
// one of its own; `scrolled` passes the controller in use on every scroll change.
Rectangle {
    id: screen

    property string title
    // The lines the header's title may take before it ends in an ellipsis: a song's title
    // keeps one, a section's name may take two where the language's words are longer.
    property int titleLines: 1
    property string subtitle
    property Component subtitleView: null
    property Component titleBadge: null
    property Component header: null
    property Component actions: null
    default property alias sections: sectionsColumn.data
    property var backHandler: null
    property bool initiallyShowAppBarTitle: false
    property bool alwaysShowAppBarTitle: false
    property bool centerHeader: false
    property Component bottomBar: null
    property Component floatingButton: null
    property Component sidePanel: null
    property Component body: null
    property var refreshAction: null
    property bool showBackButton: true
    property Component leading: null
    property real leadingWidth: 56
    property Component bodyBuilder: null
    property bool centerTitle: false
    property bool showSubtitleInAppBar: true
    property bool showHeader: true
    property ScrollController scrollController: null
    // Toasts drop in below the bar and the part of the large header still in view (a viewer's
    // title and key), while the screen lives.
    property bool raisesTopChrome: false
    signal scrolled(ScrollController controller)

    readonly property Flickable flickable: refreshAction ? refreshView : plainView
    property bool showAppBarTitle: initiallyShowAppBarTitle
    readonly property ScrollController controllerInUse: scrollController ? scrollController : ownController

    ScrollController { id: ownController }
    // The controller in use serves the view in use; one handed over picks up where it is.
    property ScrollController attachedController: null
    property bool ready: false
    function attachController(first) {
        if (!ready && !first)
            return
        if (attachedController && attachedController !== controllerInUse && attachedController.view === flickable)
            attachedController.view = null
        const start = controllerInUse.offset
        controllerInUse.view = flickable
        controllerInUse.jumpTo(start)
        attachedController = controllerInUse
        if (!first)
            showAppBarTitle = ControlMetrics.appBarTitleVisible(controllerInUse.offset)
    }
    onControllerInUseChanged: attachController(false)
    onFlickableChanged: attachController(false)
    Component.onCompleted: {
        attachController(true)
        ready = true
        if (raisesTopChrome)
            NavigatorKey.raiseTopChrome(topChromeExtent)
    }
    Component.onDestruction: NavigatorKey.lowerTopChrome(topChromeExtent)

    function syncTitle() {
        const visibleNow = ControlMetrics.appBarTitleVisible(flickable.contentY + flickable.topMargin)
        if (visibleNow !== showAppBarTitle)
            showAppBarTitle = visibleNow
    }
    function goBack() {
        if (backHandler)
            backHandler()
        else if (NavigatorKey.navigator && NavigatorKey.navigator.depth > 1)
            NavigatorKey.navigator.pop()
    }

    color: AppTheme.pageBackground

    // A tap outside a field takes the keyboard focus away from it.
    TapHandler { onTapped: screen.forceActiveFocus() }

    Item {
        id: appBar
        width: parent.width
        height: 56
        z: 2
        Rectangle { anchors.fill: parent; color: AppTheme.pageBackground }
        Item {
            id: leadingSlot
            width: leadingLoader.item ? screen.leadingWidth : 0
            height: parent.height
        }
        Loader {
            id: leadingLoader
            anchors.centerIn: leadingSlot
            sourceComponent: screen.leading ? screen.leading
                                            : screen.showBackButton ? backButton : null
        }
        Component {
            id: backButton
            AppIconButton {
                objectName: "screenBackButton"
                iconGlyph: Icons.caretLeft
                size: 40
                handler: () => screen.goBack()
            }
        }
        Column {
            id: appBarTitle
            anchors.verticalCenter: parent.verticalCenter
            x: screen.centerTitle ? (parent.width - width) / 2 : leadingSlot.width + 12
            // Clear of the actions; a centred title keeps the same room on both sides.
            readonly property real room: Math.max(0, appBar.width - actionsLoader.width - 12
                                                  - (screen.centerTitle ? actionsLoader.width + 12 : leadingSlot.width + 12))
            width: Math.min(implicitWidth, room)
            opacity: screen.alwaysShowAppBarTitle || screen.showAppBarTitle ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(200) } }
            Row {
                spacing: 8
                AppText {
                    objectName: "screenAppBarTitle"
                    // A long title ends in an ellipsis before the badge and the actions.
                    width: Math.min(implicitWidth, appBarTitle.room
                                    - (appBarBadge.item ? appBarBadge.width + 8 : 0))
                    text: screen.title
                    textStyle: AppTextStyles.titleSmall
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Loader { id: appBarBadge; sourceComponent: screen.titleBadge; anchors.verticalCenter: parent.verticalCenter }
            }
            AppText {
                visible: screen.showSubtitleInAppBar && screen.subtitle.length > 0
                width: Math.min(implicitWidth, appBarTitle.room)
                elide: Text.ElideRight
                maximumLineCount: 1
                text: screen.subtitle
                textFormat: Text.PlainText
                textStyle: AppTextStyles.metadata(Qt.rgba(1, 1, 1, 0.6), true)
            }
        }
        Loader {
            id: actionsLoader
            objectName: "screenActions"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: screen.actions
        }
    }

    Component {
        id: headerBlock
        Item {
            width: screen.width
            implicitHeight: screen.showHeader
                            ? (customHeader.active ? customHeader.height : headerColumn.implicitHeight) + 24
                            : 0
            visible: screen.showHeader
            Loader {
                id: customHeader
                x: 20
                width: parent.width - 40
                sourceComponent: screen.header
                active: screen.header !== null
            }
            Column {
                id: headerColumn
                visible: screen.header === null
                x: screen.centerHeader ? (parent.width - width) / 2 : 20
                width: Math.min(implicitWidth, parent.width - 40)
                spacing: 6
                Row {
                    spacing: 12
                    anchors.horizontalCenter: screen.centerHeader ? parent.horizontalCenter : undefined
                    AppText {
                        objectName: "screenLargeTitle"
                        // A long title ends in an ellipsis within the page's margins.
                        width: Math.min(implicitWidth, screen.width - 40
                                        - (largeTitleBadge.item ? largeTitleBadge.width + 12 : 0))
                        text: screen.title
                        textStyle: AppTextStyles.displayLarge
                        wrapMode: screen.titleLines > 1 ? Text.Wrap : Text.NoWrap
                        elide: Text.ElideRight
                        maximumLineCount: screen.titleLines
                    }
                    Loader {
                        id: largeTitleBadge
                        sourceComponent: screen.titleBadge
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Loader {
                    active: screen.subtitleView !== null
                    sourceComponent: screen.subtitleView
                }
                AppText {
                    objectName: "screenSubtitle"
                    visible: screen.subtitleView === null && screen.subtitle.length > 0
                    // A long subtitle wraps within the page's margins.
                    width: Math.min(implicitWidth, screen.width - 40)
                    wrapMode: Text.Wrap
                    text: screen.subtitle
                    // Subtitles are often a record's name from the service.
                    textFormat: Text.PlainText
                    textStyle: AppTextStyles.bodySmall
                    color: Qt.rgba(1, 1, 1, 0.5)
                }
            }
        }
    }

    // The bar and what is left in view of the header scrolling under it.
    Item {
        id: topChromeExtent
        width: parent.width
        height: appBar.height + (content.visible
                                 ? Math.max(0, headerLoader.height - (screen.flickable.contentY - screen.flickable.originY))
                                 : 0)
    }

    Row {
        id: content
        anchors.top: appBar.bottom
        anchors.bottom: bottomLoader.top
        width: parent.width
        visible: screen.body === null && screen.bodyBuilder === null

        Item {
            width: parent.width - sideLoader.width
            height: parent.height
            Flickable {
                id: plainView
                anchors.fill: parent
                visible: !screen.refreshAction
                contentWidth: width
                contentHeight: pageColumn.implicitHeight
                clip: true
                onContentYChanged: { screen.syncTitle(); screen.scrolled(screen.controllerInUse) }
            }
            AppPullToRefresh {
                id: refreshView
                anchors.fill: parent
                visible: !!screen.refreshAction
                refreshAction: screen.refreshAction
                contentHeight: pageColumn.implicitHeight
                clip: true
                onContentYChanged: { screen.syncTitle(); screen.scrolled(screen.controllerInUse) }
            }
            // The header and sections live once, inside whichever view is in use.
            Column {
                id: pageColumn
                parent: screen.refreshAction ? refreshView.contentItem : plainView.contentItem
                width: parent ? parent.width : 0
                // Beside a side panel the header centres on what is left.
                Loader { id: headerLoader; width: parent.width; sourceComponent: headerBlock }
                Column {
                    id: sectionsColumn
                    width: parent.width
                }
            }
        }
        Loader {
            id: sideLoader
            height: parent.height
            sourceComponent: screen.sidePanel
        }
    }
    Loader {
        anchors.top: appBar.bottom
        anchors.bottom: bottomLoader.top
        width: parent.width
        active: screen.body !== null && screen.bodyBuilder === null
        sourceComponent: Column {
            Loader { sourceComponent: headerBlock }
            Loader { width: parent.width; sourceComponent: screen.body }
        }
    }

    Loader {
        anchors.top: appBar.bottom
        anchors.bottom: bottomLoader.top
        width: parent.width
        active: screen.bodyBuilder !== null
        sourceComponent: screen.bodyBuilder
        property Component headerSections: screen.showHeader ? headerBlock : null
    }

    Loader {
        id: bottomLoader
        anchors.bottom: parent.bottom
        width: parent.width
        height: item ? item.implicitHeight : 0
        sourceComponent: screen.bottomBar
    }
    Loader {
        anchors.right: parent.right
        anchors.bottom: bottomLoader.top
        anchors.margins: 16
        sourceComponent: screen.floatingButton
    }
}
