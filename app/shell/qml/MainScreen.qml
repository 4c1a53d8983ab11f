import QtQuick
import Melodeck.Components
import Melodeck.Shell

// The screen every signed-in session lives in: the phone layout below 600 of available
// width, the large-screen shell from 600.
Rectangle {
    id: screen
    objectName: "mainScreen"
    color: "#0D0D1A"

    readonly property bool large: ShellLayout.usesLargeShell(width)
    // A set's page pushed in the phone's form gives way to its large form once the window is
    // wide, also when the page comes back on top there; narrowed under another page (a live
    // viewer), the window keeps that page on top and shows the set's page once it closes, and
    // a conversation open in the large form becomes its phone page. The screens of the layout
    // that goes are deleted after this turn, so what is typed in them is still there to carry
    // over.
    readonly property Item topPage: NavigatorKey.navigator ? NavigatorKey.navigator.currentItem : null
    onLargeChanged: screenState.switchLayout(large)
    onTopPageChanged: Qt.callLater(large ? screenState.showPhonePagesInLargeForm
                                         : screenState.showCoveredSetInPhoneForm)

    MainScreenState {
        id: screenState
        objectName: "mainScreenState"
        windowWidth: screen.Window.width
        windowHeight: screen.Window.height
        topRoute: NavigatorKey.navigator ? NavigatorKey.navigator.depth <= 1 : true
    }

    Loader {
        anchors.fill: parent
        sourceComponent: screen.large ? largeLayout : phoneLayout
    }
    Component {
        id: phoneLayout
        MobileScaffold { mainState: screenState }
    }
    Component {
        id: largeLayout
        LargeScreenAppShell { mainState: screenState }
    }
}
