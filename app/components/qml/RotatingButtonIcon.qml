import QtQuick
import Melodeck.Theme

// An icon turning counter-clockwise, one turn every 900 ms, while it is shown.
AppIcon {
    id: icon

    RotationAnimation on rotation {
        from: 360; to: 0; duration: 900; loops: Animation.Infinite
        running: icon.visible
    }
}
