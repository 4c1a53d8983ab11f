import QtQuick
import QtQuick.Controls
import Melodeck.Components

// The root view as the program has it, with the main screen as its first page.
Item {
    width: 1280
    height: 720

    StackView {
        id: navigator
        objectName: "rootNavigator"
        anchors.fill: parent
        initialItem: "qrc:/Melodeck/Shell/MainScreen.qml"
    }

    Component.onCompleted: NavigatorKey.navigator = navigator
}
