import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// One account section as a compact screen of its own: the shared screen frame with the
// section's title and actions; `content` fills the body and gets the frame's header
// (`headerSections`) and scroll controller (`scrollController`) to place first.
AppScreenWrapper {
    id: screen
    objectName: "mobileAccountSectionScreen"

    property string section
    property Component content: null

    titleLines: 2
    backHandler: () => { if (NavigatorKey.navigator && NavigatorKey.navigator.depth > 1) NavigatorKey.navigator.pop() }
    scrollController: ScrollController {}
    bodyBuilder: Component {
        Item {
            id: body
            readonly property Component headerSections: parent ? parent.headerSections : null
            readonly property ScrollController scrollController: screen.scrollController
            Loader {
                anchors.fill: parent
                sourceComponent: screen.content
                property Component headerSections: body.headerSections
                property ScrollController scrollController: body.scrollController
            }
        }
    }
}
