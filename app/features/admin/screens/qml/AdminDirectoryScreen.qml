import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The user and organisation directory, which a later part of the console fills; embedded in
// the dashboard or on its own, it says so for now.
Item {
    id: directory
    objectName: "adminDirectoryScreen"

    property string kind: "users"
    property bool embedded: false
    property bool workspaceLayout: false
    property Component headerSections: null
    property var scrollController: null
    property string presetName
    property string presetStatus

    AdminComingSoon { anchors.fill: parent }
}
