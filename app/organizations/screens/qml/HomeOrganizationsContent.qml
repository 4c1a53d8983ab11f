import QtQuick
import Melodeck.Components
import Melodeck.Organizations

// The organisations block of the home screens: the placeholder while the list first loads,
// the caller's error view when it fails, else the cards with the caller's empty state
// below them while there are none; a change of view cross-fades (400 ms) while the height
// follows (300 ms).
OrganizationsBodySwitcher {
    id: content

    property var organizations: []
    property bool loading: false
    property string errorMessage
    property var currentUserId: -1
    property var openHandler: null
    property Component emptyState: null
    property Component errorView: null

    width: parent ? parent.width : 400
    fadeInDuration: 400
    fadeInCurve: Easings.easeIn
    fadeOutDuration: 400
    fadeOutCurve: Easings.easeOut
    sizeDuration: 300
    sizeCurve: Easings.easeInOut

    OrganizationsBody {
        objectName: "home-organizations-loading"
        current: content.loading && content.errorMessage === ""
        HomeOrganizationsSkeleton { width: content.width }
    }
    OrganizationsBody {
        objectName: "home-organizations-error"
        current: content.errorMessage !== "" && content.errorView !== null
        Loader {
            active: content.errorMessage !== "" && content.errorView !== null
            width: content.width
            sourceComponent: content.errorView
        }
    }
    OrganizationsBody {
        objectName: "home-organizations-data"
        current: !content.loading && content.errorMessage === ""
        Column {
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
}
