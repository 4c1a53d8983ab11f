import QtQuick
import Melodeck.Localization
import Melodeck.Components

// The crop dialog: the picture under the preset's frame; Save turns the frame into the
// preset's JPEG. While the crop runs Save shows its loading state and the dialog cannot
// be closed. `request` answers the picker.
PremiumDialog {
    id: dialog

    required property QtObject request
    property bool cropping: false

    title: Tr.t("profile.crop_image")
    primaryLabel: Tr.t("common.save")
    isPrimaryLoading: cropping
    primaryHandler: cropping ? null : () => {
        dialog.cropping = true
        // Let the loading state paint before the blocking crop.
        Qt.callLater(() => {
            dialog.request.crop(cropView)
            dialog.close(undefined)
        })
    }
    showCloseButton: !cropping
    closeHandler: () => {
        if (dialog.cropping)
            return
        dialog.request.cancel()
        dialog.close(undefined)
    }
    maxWidth: 500

    Rectangle {
        width: parent.width
        height: 400
        radius: 16
        color: "black"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.1)
        clip: true
        ImageCropView {
            id: cropView
            objectName: "cropView"
            anchors.fill: parent
            anchors.margins: 1
            cornerRadius: 15
            // The request may go before the dialog's exit has finished.
            Binding on image { when: dialog.request !== null; value: dialog.request ? dialog.request.image : null; restoreMode: Binding.RestoreNone }
            Binding on aspectRatio { when: dialog.request !== null; value: dialog.request ? dialog.request.aspectRatio : 1; restoreMode: Binding.RestoreNone }
            Binding on circular { when: dialog.request !== null; value: dialog.request ? dialog.request.circular : false; restoreMode: Binding.RestoreNone }

            DragHandler {
                target: null
                property point last
                onActiveChanged: last = Qt.point(0, 0)
                onTranslationChanged: {
                    cropView.pan(translation.x - last.x, translation.y - last.y)
                    last = Qt.point(translation.x, translation.y)
                }
            }
            WheelHandler {
                onWheel: event => cropView.zoomAt(event.x, event.y, event.angleDelta.y / 120)
            }
            PinchHandler {
                target: null
                property real last: 1
                onActiveChanged: last = 1
                onScaleChanged: {
                    cropView.zoomAt(centroid.position.x, centroid.position.y, (scale / last - 1) / 0.05)
                    last = scale
                }
            }
            Item {
                visible: !cropView.circular
                x: cropView.frame.x
                y: cropView.frame.y
                width: cropView.frame.width
                height: cropView.frame.height
                DragHandler {
                    target: null
                    property point last
                    onActiveChanged: last = Qt.point(0, 0)
                    onTranslationChanged: {
                        cropView.moveFrame(translation.x - last.x, translation.y - last.y)
                        last = Qt.point(translation.x, translation.y)
                    }
                }
                Repeater {
                    model: 4
                    Rectangle {
                        required property int index
                        width: 16
                        height: 16
                        radius: 3
                        color: "white"
                        x: (parent && (index === 1 || index === 2) ? parent.width : 0) - 8
                        y: (parent && index >= 2 ? parent.height : 0) - 8
                        DragHandler {
                            target: null
                            onCentroidChanged: if (active) {
                                const p = parent.mapToItem(cropView, centroid.position.x, centroid.position.y)
                                cropView.dragCorner(parent.index, p.x, p.y)
                            }
                        }
                    }
                }
            }
        }
    }
    Item { width: 1; height: 16 }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Tr.t("profile.crop_hint")
        textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: 13 })
        color: Qt.rgba(1, 1, 1, 0.54)
    }
}
