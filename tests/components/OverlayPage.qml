import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A root navigator with anchors for menus, and hooks the overlay tests drive.
Rectangle {
    id: page
    width: 900
    height: 700
    color: AppTheme.pageBackground

    property var lastResult: "none"
    property int settled: 0
    property var finishOperation: null
    // The view that starts the loading operation; the test may take it away.
    readonly property Item caller: callerLoader.item
    function dropCaller() { callerLoader.active = false }

    property var lastError: null
    function record(promise) {
        lastResult = "pending"
        promise.then(value => { lastResult = value; settled += 1 },
                     error => { lastError = error; lastResult = "error: " + error; settled += 1 })
    }

    function openConfirmation() {
        record(AppDialogs.showAppDialog(confirmation, { title: "Delete song?", message: "This removes the song.",
                                               confirmLabel: "Delete", confirmColor: "#FF5555" }))
    }
    property var lastRoute: null
    function openGrowingConfirmation() {
        lastRoute = AppDialogs.open(confirmation, { title: "Song", message: "Shown over the list.", confirmLabel: "Close" },
                                    { transition: { duration: 240, scaleFrom: 0.985 } })
    }
    function openScrollThroughConfirmation(dismissible) {
        record(AppDialogs.showAppDialog(confirmation, { title: "Transpose", message: "Pick a key.", confirmLabel: "Apply" },
                                        { allowBackgroundScroll: true, barrierDismissible: dismissible,
                                          barrierColor: "transparent" }))
    }
    property Item tallDialog: null
    function openTallDialog() {
        record(AppDialogs.showAppDialog(tall, {}))
    }
    function openDeleteOptions() {
        record(AppDialogs.showAppDialog(deleteOptions, { title: "Delete set list", message: "Its songs stay.",
                                                optionLabel: "Also delete the chat", confirmLabel: "Delete" }))
    }
    function openActionMenu(placement) {
        record(AppMenus.showAppActionPopupMenu(moreButton, [
            { value: "edit", icon: Icons.search, label: "Edit" },
            { value: "share", icon: Icons.search, label: "Share", description: "Send a link to the song",
              sectionLabel: "Sharing" },
            { value: "locked", icon: Icons.check, label: "Locked", enabled: false,
              disabledTapHandler: () => page.lastResult = "disabled tapped" },
            { value: "delete", icon: Icons.clear, label: "Delete", destructive: true, dividerBefore: true }
        ], { placement: placement, switchTargets: placement === "above"
                 ? [{ anchor: sortButton, open: () => page.openSelectionMenu() }] : [] }))
    }
    function openLongActionMenu() {
        record(AppMenus.showAppActionPopupMenu(moreButton, [
            { value: "edit", icon: Icons.search, label: "Editar canção" },
            { value: "add", icon: Icons.search, label: "Adicionar a um próximo alinhamento" }
        ], {}))
    }
    function openSelectionMenu() {
        record(AppMenus.showAppSelectionPopupMenu(sortButton, "az", [
            { title: "Sort by", options: [
                { value: "az", icon: Icons.sortAscending, label: "Title" },
                { value: "recent", icon: Icons.refresh, label: "Recently added" },
                { value: "key", icon: Icons.caretDown, label: "Key" }] }
        ], { resetValue: "az" }))
    }
    function startFailingOperation() {
        record(LoadingOverlay.runWithDeferredLoadingOverlay(() => Promise.reject({ code: 7 }), caller,
                   LoadingOverlay.standardMessages("Copying songs", "Still working", "Almost there",
                                                  "Finishing", "Taking longer")))
    }
    function startOperation() {
        record(LoadingOverlay.runWithDeferredLoadingOverlay(
                   () => new Promise(resolve => page.finishOperation = resolve), caller,
                   LoadingOverlay.standardMessages("Copying songs", "Still working", "Almost there",
                                                  "Finishing", "Taking longer")))
    }

    // The image flow with the file dialog answered by the test.
    property string pickedFile
    property var picked: "none"
    ImagePickerService {
        id: picker
        onFileRequested: request => page.pickedFile !== "" ? request.choose(page.pickedFile) : request.cancel()
        onCropRequested: request => AppDialogs.open(cropDialog, { request: request }, { barrierDismissible: false })
    }
    Component { id: cropDialog; ImageCropperDialog {} }
    function pickImage(source) {
        picked = "pending"
        const job = picker.pick(page, ImagePicking.avatar, source)
        job.finished.connect(() => page.picked = job.picked ? job.fileName + " " + job.bytes.byteLength : null)
    }

    Component.onCompleted: NavigatorKey.navigator = page
    Component.onDestruction: NavigatorKey.navigator = null

    Component { id: confirmation; ConfirmationDialog {} }
    Component {
        id: tall
        PremiumDialog {
            title: "Tall"
            Component.onCompleted: page.tallDialog = this
            Rectangle { width: 300; height: 1500; color: "#334155" }
        }
    }
    Component { id: deleteOptions; DeleteOptionsDialog {} }

    // A long page beside the dialogs, for the wheel to scroll.
    Flickable {
        objectName: "backgroundScroller"
        width: 120
        height: page.height
        contentHeight: 4000
        Rectangle { width: 120; height: 4000; color: "transparent" }
    }

    Loader { id: callerLoader; sourceComponent: Item { width: 10; height: 10 } }

    // A screen that opens a dialog and goes while the dialog stays, by file or by its own
    // Component.
    function openFromOpener(byFile) { openerLoader.item.open(byFile) }
    function dropOpener() { openerLoader.active = false }
    Loader {
        id: openerLoader
        sourceComponent: Item {
            Component { id: ownConfirmation; ConfirmationDialog {} }
            function open(byFile) {
                page.record(AppDialogs.showAppDialog(
                    byFile ? "qrc:/Melodeck/Components/ConfirmationDialog.qml" : ownConfirmation,
                    { title: "Song", message: "Shown over the list.", confirmLabel: "Close" }))
            }
        }
    }

    AppActionPopupMenuIconButton {
        id: moreButton
        objectName: "moreButton"
        x: 700
        y: 500
        handler: () => page.openActionMenu("below")
    }
    AppIconButton {
        id: sortButton
        objectName: "sortButton"
        x: 640
        y: 502
        iconGlyph: Icons.sortAscending
        handler: () => page.openSelectionMenu()
    }
    AppButton {
        objectName: "pageButton"
        x: 400
        y: 20
        label: "Beneath"
        handler: () => page.lastResult = "page tapped"
    }

}
