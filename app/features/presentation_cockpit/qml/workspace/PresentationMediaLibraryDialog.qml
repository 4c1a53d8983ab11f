import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.PresentationCockpit

// The media library as a picking dialog for a set list's custom slides: closes with the ids of
// the chosen library items, or with nothing.
PremiumDialog {
    id: dialog

    property int organizationId: 0
    property int setlistId: 0
    property bool canAddToSlides: false

    readonly property bool mobile: ResponsiveContext.isMobile(Window.width)
    readonly property bool idle: !content.library.busy && !content.library.uploadBusy

    objectName: "presentationMediaLibraryDialog"
    title: Tr.t("presentation.media_library")
    maxWidth: mobile ? Window.width : Window.width * 0.84
    padding: 28
    showCloseButton: idle
    closeHandler: () => { if (dialog.idle) close(undefined) }

    // Closing is refused while an operation runs.
    function popGuard() { return idle }

    PresentationMediaLibraryPanel {
        id: content
        width: parent.width
        height: Window.height * (dialog.mobile ? 0.68 : 0.72)
        organizationId: dialog.organizationId
        setlistId: dialog.setlistId
        canAddToSlides: dialog.canAddToSlides
        showUploadButton: true
        onChosen: ids => dialog.close(ids)
    }
}
