import QtQuick
import QtQuick.Controls
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Songbooks

// The root navigator of the songbook screen tests: opens the editor dialog and shows the
// screen under test as its page.
Rectangle {
    id: root

    color: AppTheme.pageBackground

    property var lastResult
    property int closedCount: 0
    readonly property Item screen: navigator.depth > 1 ? navigator.currentItem : null

    function openEditor(songbook, initialOrganizationId) {
        const props = {}
        if (songbook !== undefined && songbook !== null)
            props.songbook = songbook
        if (initialOrganizationId !== undefined && initialOrganizationId !== null)
            props.initialOrganizationId = initialOrganizationId
        AppDialogs.showAppDialog(editor, props).then(result => {
            root.lastResult = result
            root.closedCount += 1
        })
        return true
    }

    // "SongbooksWorkspaceScreen", "SongbooksScreen" or "SongbookScreen" with its inputs.
    function showScreen(name, properties) {
        navigator.push("qrc:/Melodeck/Songbooks/" + name + ".qml", properties || {})
        return true
    }

    // Any page by its address, as a navigator push gives it.
    function showPage(url, properties) {
        navigator.push(url, properties || {})
        return true
    }

    // What a home does with the songbook pieces the shell hands it: a cover card, and the
    // create dialog from its create action; gives the cover palette.
    function showHomeCover(properties, unusedSecond) {
        homeCover.setSource(ShellScreens.songbookCoverCard, properties)
        return true
    }
    function openHomeCreate(initialOrganizationId, unusedSecond) {
        AppDialogs.showAppDialog(Qt.createComponent(ShellScreens.createSongbookDialog),
                                 { initialOrganizationId: initialOrganizationId })
        return ShellScreens.songbookCoverPalette
    }

    Component { id: editor; CreateEditSongbookDialog {} }

    StackView {
        id: navigator
        anchors.fill: parent
        initialItem: Item {}
    }

    Loader {
        id: homeCover
        objectName: "homeCover"
        width: 174
        height: 248
    }

    Component.onCompleted: NavigatorKey.navigator = root
    Component.onDestruction: NavigatorKey.navigator = null
}
