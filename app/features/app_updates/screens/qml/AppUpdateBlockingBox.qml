import QtQuick

// Nothing to see: the program's window stays visible but takes no input while the host's
// updater window is open. Refuses every pop.
Item {
    objectName: "appUpdateBlockingBox"
    property var route: null
    function popGuard() { return false }
}
