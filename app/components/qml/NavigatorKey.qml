pragma Singleton
import QtQuick

// The root navigator of the application, set by the root view once it exists; toasts and
// the navigation roots do nothing while it is null.
QtObject {
    property Item navigator: null
}
