import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Organizations
import Melodeck.Songs

// The library screens' ways of adding a song: the add-song dialog, and writing one after
// choosing its library. Both hand the choice to the screen state.
QtObject {
    id: flows

    property SongsScreenState songs
    property Item caller

    readonly property Component dialog: Component { AddSongDialog {} }
    // The open add-song dialog answers this screen alone: when the screen goes (the window
    // switching between the wide and phone layouts) the dialog goes too, instead of staying
    // as a dimmed layer whose content no longer shows.
    property QtObject openDialog: null
    Component.onDestruction: if (openDialog) openDialog.finish(undefined)

    // `request` is the screen state's addSongRequest: the libraries offered and the songbook
    // the new song goes into, if any.
    function addSong(request) {
        const route = AppDialogs.open(dialog, {
            organizations: request.organizations,
            initialOrganizationId: request.initialOrganizationId,
            editorAvailable: songs.editorAvailable,
            importAvailable: songs.importAvailable
        })
        if (!route)
            return
        openDialog = route
        route.finished.connect(result => {
            if (result && caller && caller.visible)
                songs.addSongChosen(Object.assign({ songbookId: request.songbookId }, result))
        })
    }

    function writeSong() {
        OrganizationFilter.showOrganizationFilterDialog(caller, songs.editableOrganizations(), undefined,
            Tr.t("common.select_organization_title"), {
                description: Tr.t("songs.save_target_desc"),
                includeAll: false,
                useNavigationAffordance: true
            }).then(choice => {
                if (choice && choice.organizationId !== null && caller && caller.visible)
                    songs.addSongChosen({ mode: "manual",
                                          organizationId: choice.organizationId === -1 ? null : choice.organizationId })
            })
    }
}
