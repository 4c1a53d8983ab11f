import QtQuick

// A page outside the admin console, for the tests of what closing the console leaves.
Rectangle {
    color: "#101020"
    implicitHeight: 240
}
