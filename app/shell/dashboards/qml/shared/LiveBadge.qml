import QtQuick

// The live sessions' badge of a set list (the dot alone when compact); nothing until the
// live sessions land.
Loader {
    id: badge

    property url badgeUrl: ""
    property bool compact: false

    active: badgeUrl.toString() !== ""
    Component.onCompleted: if (active) setSource(badgeUrl, { compact: Qt.binding(() => badge.compact) })
}
