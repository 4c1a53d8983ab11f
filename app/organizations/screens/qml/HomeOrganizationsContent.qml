import QtQuick
import Melodeck.Components
import Melodeck.Organizations

// The organisations block of the home screens: the placeholder while the list first loads,
// the caller's error view when it fails, else the cards with the caller's empty state
// below them while there are none.
Column {
    id: content

    property var organizations: []
    property bool loading: false
    property string errorMessage
    property var currentUserId: -1
    property var openHandler: null
    property Component emptyState: null
    property Component errorView: null

    width: parent ? parent.width : 400

    HomeOrganizationsSkeleton {
        objectName: "home-organizations-loading"
        visible: content.loading && content.errorMessage === ""
        width: content.width
    }
    Loader {
        objectName: "home-organizations-error"
        active: content.errorMessage !== "" && content.errorView !== null
        visible: active
        width: content.width
        sourceComponent: content.errorView
    }
    Column {
        objectName: "home-organizations-data"
        visible: !content.loading && content.errorMessage === ""
        width: content.width
        HomeOrganizationsList {
            width: content.width
            organizations: content.organizations
            currentUserId: content.currentUserId
            openHandler: content.openHandler
        }
        SizeFadeVisibility {
            shown: content.organizations.length === 0
            width: content.width
            Loader { width: content.width; sourceComponent: content.emptyState }
        }
    }
}
