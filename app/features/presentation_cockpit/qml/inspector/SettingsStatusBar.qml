import QtQuick
import Melodeck.Platform
import Melodeck.PresentationMedia
import Melodeck.PresentationCockpit

// The bottom line of the inspector: the slideshow's save status while a custom slide of an
// organisation's set list is edited, else the settings' synchronisation with its retry.
Item {
    id: bar

    required property int setlistId
    property int organizationId: 0
    property bool showMediaStatus: false
    property bool editMode: false

    objectName: "settingsStatusBar"
    implicitHeight: media.visible ? media.implicitHeight : settings.implicitHeight

    Holder {
        id: sync
        provider: "presentationSettingsControllerProvider"
        key: bar.setlistId
    }

    PresentationMediaStatusBar {
        id: media
        width: bar.width
        visible: bar.showMediaStatus && bar.organizationId > 0
        setlistId: bar.setlistId
        organizationId: bar.organizationId
        showSaveAction: true
    }
    PresentationSettingsStatusRow {
        id: settings
        width: bar.width
        visible: !media.visible
        loaded: sync.object ? sync.object.loaded : false
        saving: sync.object ? sync.object.isSaving : false
        pendingEdits: sync.object ? sync.object.hasPendingEdits : false
        failed: sync.object ? sync.object.failed : false
        editMode: bar.editMode
        retryHandler: () => sync.object.retry()
    }
}
