pragma Singleton
import QtQuick

// The root navigator of the application, set by the root view once it exists; toasts and
// the navigation roots do nothing while it is null. Its window gets the toast layer.
QtObject {
    id: key

    property Item navigator: null
    property Item toastHost: null
    onNavigatorChanged: {
        if (toastHost)
            toastHost.destroy()
        toastHost = navigator ? Qt.createComponent("AppToastHost.qml").createObject(navigator, { navigator: navigator }) : null
    }
}
