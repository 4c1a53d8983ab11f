import QtQuick

// The application logo.
Image {
    property real size: 96
    source: "qrc:/Melodeck/Auth/assets/app_logo.png"
    width: size
    height: size
    sourceSize.width: 256
    sourceSize.height: 256
    fillMode: Image.PreserveAspectFit
    smooth: true
    Accessible.role: Accessible.Graphic
    Accessible.name: "Melodeck"
}
