import QtQuick
import Melodeck.Platform
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.AppUpdates

// The card of an offered release on the home: update, later or skip.
Rectangle {
    id: card
    objectName: "appUpdateCard"

    // The offer, as AppUpdateNotifier.update gives it.
    property var update: null

    readonly property QtObject updates: updatesHolder.object
    readonly property QtObject install: installHolder.object
    readonly property bool opening: updates ? updates.isOpening : false
    readonly property bool ready: install ? install.ready : false
    readonly property bool downloading: install ? install.downloading : false

    visible: view.supported && update !== null
    width: parent ? parent.width : 480
    implicitHeight: visible ? column.implicitHeight + 40 : 0
    radius: 16
    border.width: 1
    border.color: Qt.rgba(Accent.primary.r, Accent.primary.g, Accent.primary.b, 0.28)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.tint("#15151F", Qt.rgba(Accent.primary.r, Accent.primary.g, Accent.primary.b, 0.22)) }
        GradientStop { position: 1; color: "#12121A" }
    }

    AppUpdateViewState { id: view }
    Holder { id: updatesHolder; provider: "appUpdateProvider" }
    Holder { id: installHolder; provider: "appInstallProvider" }

    Column {
        id: column
        x: 20
        y: 20
        width: card.width - 40
        spacing: 12

        Row {
            width: parent.width
            spacing: 14
            Rectangle {
                width: 44
                height: 44
                radius: 12
                color: Qt.rgba(Accent.primary.r, Accent.primary.g, Accent.primary.b, 0.18)
                AppIcon {
                    anchors.centerIn: parent
                    glyph: AppUpdateGlyphs.update
                    size: 24
                    color: Accent.primary
                }
            }
            Column {
                width: parent.width - 58
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    text: Tr.upper(Tr.t("app_updates.badge"))
                    textStyle: AppTextStyles.labelSmall
                    font.weight: Font.Bold
                    color: Accent.primary
                }
                AppText {
                    objectName: "appUpdateTitle"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: card.update ? view.updateTitle(card.update) : ""
                    textStyle: AppTextStyles.titleLarge
                    font.weight: Font.Bold
                }
            }
        }

        AppText {
            objectName: "appUpdateDescription"
            width: parent.width
            wrapMode: Text.Wrap
            text: card.ready ? Tr.t("app_updates.ready")
                             : card.update ? view.updateDescription(card.update) : ""
            textStyle: AppTextStyles.bodyMedium
            color: "#B0B0CC"
        }

        AppText {
            objectName: "appUpdateInstalled"
            visible: view.installedVersion !== ""
            width: parent.width
            text: Tr.t("app_updates.installed", { version: view.installedVersion })
            textStyle: AppTextStyles.metadata()
        }

        Column {
            objectName: "appUpdateDownloading"
            visible: card.downloading
            width: parent.width
            spacing: 6
            AppText {
                text: Tr.t("app_updates.downloading")
                textStyle: AppTextStyles.bodySmall
                color: "#B0B0CC"
            }
            AppUpdateProgressBar {
                width: parent.width
                indeterminate: !card.install || !card.install.hasProgress
                value: card.install ? card.install.progress : 0
            }
        }

        Flow {
            width: parent.width
            spacing: 10
            AppButton {
                objectName: "app-update-open"
                label: Tr.t(card.ready ? "app_updates.restart" : "app_updates.update")
                iconGlyph: AppUpdateGlyphs.update
                buttonHeight: 44
                handler: card.opening || card.downloading ? null : () => view.update(card.update)
            }
            AppButton {
                objectName: "app-update-later"
                label: Tr.t("app_updates.later")
                isSubtle: true
                buttonHeight: 44
                handler: card.opening ? null : () => view.later(card.update)
            }
            AppButton {
                objectName: "app-update-skip"
                label: Tr.t("app_updates.skip")
                isSubtle: true
                buttonHeight: 44
                handler: card.opening ? null : () => view.skip(card.update)
            }
        }
    }
}
