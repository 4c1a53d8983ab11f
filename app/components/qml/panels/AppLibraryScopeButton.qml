import QtQuick
import QtQuick.Templates as T
import Melodeck.Core
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// The chip naming the workspace scope a library list shows: all accessible content
// (scope undefined), the personal library (-1) or one organisation (its id, looked up in
// `organizations`: [{ id, name, imageUrl }]). A tap opens the caller's scope picker.
T.AbstractButton {
    id: button

    property var scope: undefined
    property var organizations: []
    property string allLabel
    property var handler: null
    property bool compact: false

    readonly property bool isAll: LibraryScope.isAll(scope)
    readonly property string logoUrl: LibraryScope.logoUrl(scope, organizations)

    enabled: handler !== null && handler !== undefined
    opacity: enabled ? 1 : 0.46
    Behavior on opacity { NumberAnimation { duration: Motion.ms(160) } }
    leftPadding: compact ? 7 : 11
    rightPadding: leftPadding
    implicitHeight: compact ? 24 : 40
    // Everything but the label; the label takes what is left and ends in "…" when short.
    readonly property real fixedWidth: (compact ? 18 : 26) + (compact ? 6 : 9) + (compact ? 3 : 5)
                                       + caret.implicitWidth
    implicitWidth: fixedWidth + scopeLabel.implicitWidth + leftPadding + rightPadding
    transform: Translate { x: button.compact ? -3 : 0 }
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.032)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.overlayColor(button.down, button.hovered, button.visualFocus)
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                readonly property real size: button.compact ? 18 : 26
                width: size
                height: size
                radius: size / 2
                color: button.isAll ? AppTheme.withOpacity("#6C63FF", 0.14) : Qt.rgba(1, 1, 1, 0.055)
                anchors.verticalCenter: parent.verticalCenter
                ApiCircularImage {
                    anchors.fill: parent
                    size: parent.size
                    url: button.logoUrl
                    // Nothing while a logo loads; the scope's icon when there is none.
                    placeholder: ApiImages.hasImage(button.logoUrl) ? null : scopeIcon
                }
                Component {
                    id: scopeIcon
                    Item {
                        AppIcon {
                            anchors.centerIn: parent
                            glyph: LibraryScope.glyph(button.scope)
                            size: button.compact ? 11 : 15
                            color: Qt.rgba(1, 1, 1, 0.82)
                        }
                    }
                }
            }
            Item { width: button.compact ? 6 : 9; height: 1 }
            AppText {
                id: scopeLabel
                objectName: "scopeLabel"
                width: Math.max(0, Math.min(implicitWidth, button.availableWidth - button.fixedWidth))
                text: TranslatorBackend.revision >= 0
                      ? LibraryScope.label(button.scope, button.organizations, button.allLabel) : ""
                elide: Text.ElideRight
                textStyle: AppTextStyles.with(button.compact ? AppTextStyles.metadata() : AppTextStyles.labelLarge,
                                              { weight: 700, letterSpacing: 0 })
                color: "#B0B0CC"
                anchors.verticalCenter: parent.verticalCenter
            }
            Item { width: button.compact ? 3 : 5; height: 1 }
            AppIcon {
                id: caret
                glyph: Glyphs.caretDown
                size: button.compact ? 17 : 20
                color: Qt.rgba(1, 1, 1, 0.56)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
