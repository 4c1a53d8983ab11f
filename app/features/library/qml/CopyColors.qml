pragma Singleton
import QtQuick

// Amber marks what needs the user's decision in a copy, green what copies as it is.
QtObject {
    readonly property color conflict: "#F5A524"
    readonly property color automatic: "#4ADE80"
}
