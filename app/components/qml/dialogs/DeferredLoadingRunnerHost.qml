import QtQml
import Melodeck.Components

// The runner of LoadingOverlay with the view side of its dialog: each request opens a
// PremiumLoadingDialog that only the run closes.
QtObject {
    id: host

    property Component dialogComponent: Component { PremiumLoadingDialog {} }
    property DeferredLoadingOverlayRunner runner: DeferredLoadingOverlayRunner {
        onDialogRequested: request => {
            request.attach(AppDialogs.open(host.dialogComponent, { controller: request.controller },
                                           { barrierDismissible: false }))
        }
    }
}
