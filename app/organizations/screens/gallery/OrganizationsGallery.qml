import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// The organisation controls and dialogs on sample data, for the screen tests. Each `open…`
// keeps the answer in `lastResult` (with `answered` set) once the dialog closes.
Rectangle {
    id: gallery

    color: AppTheme.pageBackground

    property var sampleOrganizations: [
        { id: 7, name: "St. Mary Choir", imageUrl: "", ownerId: 1, type: "CHOIR", memberCount: 12 },
        { id: 9, name: "", imageUrl: "", ownerId: 2, type: "BAND", memberCount: -1 }
    ]
    property var lastResult
    property bool answered: false
    property var typeChanges: []

    function answer(promise) {
        answered = false
        promise.then(result => { lastResult = result; answered = true })
    }
    function openFilterDialog(scope, options) {
        answer(OrganizationFilter.showOrganizationFilterDialog(gallery, sampleOrganizations, scope,
                                                               "Choose a library", options))
    }
    function openFilterMenu(scope, options) {
        answer(OrganizationFilter.showOrganizationFilterPopupMenu(menuAnchor, gallery, sampleOrganizations,
                                                                  scope, "Library", options))
    }

    property var sampleMember: ({ userId: 12, displayName: "Bob Stone", email: "bob@example.com", status: "accepted",
                                  permissions: { canEditSongs: true } })

    function openCreate() { answer(AppDialogs.showAppDialog(createDialog, {})) }
    function openEdit(organization) { answer(AppDialogs.showAppDialog(editDialog, { organization: organization })) }
    function openAddMember(organizationId) { answer(AppDialogs.showAppDialog(addMemberDialog, { organizationId: organizationId })) }
    function openEditPermissions(organizationId, member) {
        answer(AppDialogs.showAppDialog(editPermissionsDialog, { organizationId: organizationId, member: member }))
    }
    function openMyPermissions(member) { answer(AppDialogs.showAppDialog(myPermissionsDialog, { member: member })) }
    function openDelete(name) { answer(AppDialogs.showAppDialog(deleteDialog, { organizationName: name })) }

    Component { id: createDialog; CreateOrganizationDialog {} }
    Component { id: editDialog; EditOrganizationDialog {} }
    Component { id: addMemberDialog; AddMemberDialog {} }
    Component { id: editPermissionsDialog; EditMemberPermissionsDialog {} }
    Component { id: myPermissionsDialog; MyPermissionsDialog {} }
    Component { id: deleteDialog; DeleteOrganizationDialog {} }

    Column {
        x: 24
        y: 24
        width: 320
        spacing: 12
        AppOrganizationSelector {
            objectName: "menuAnchor"
            id: menuAnchor
            width: 300
            label: "St. Mary Choir"
            organization: gallery.sampleOrganizations[0]
            hasSelection: true
            tapHandler: () => gallery.openFilterMenu(7, { allLabel: "All libraries" })
        }
        AppOrganizationSelector {
            width: 300
            label: "Personal"
            personal: true
            hasSelection: true
        }
        AppOrganizationSelector {
            width: 300
            label: "Choose"
            loading: true
        }
        OrganizationTypeSelector {
            objectName: "gallerySelector"
            width: 300
            type: "BAND"
            changeHandler: chosen => { gallery.typeChanges = gallery.typeChanges.concat([chosen]); type = chosen }
        }
    }

    HomeOrganizationsContent {
        objectName: "galleryHomeOrganizations"
        x: 372
        y: 24
        width: 500
        loading: true
        currentUserId: 1
        emptyState: Component {
            AppText {
                objectName: "galleryHomeEmpty"
                text: "No organisations yet"
                color: AppTheme.textSecondary
            }
        }
    }

    Component.onCompleted: NavigatorKey.navigator = gallery
    Component.onDestruction: NavigatorKey.navigator = null
}
