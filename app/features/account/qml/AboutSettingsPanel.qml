import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Account

// The about section: the product with its version, the platforms it is offered on, the
// maker, the information and support links (the app update section on top) and the year.
// `scrollable` fills the given space and scrolls; otherwise it takes its content's height
// for a host that scrolls it.
Item {
    id: panel
    objectName: "aboutSettingsPanel"

    property bool scrollable: false
    property real leftInset: 32
    property real topInset: 32
    property real rightInset: 32
    property real bottomInset: 56

    implicitHeight: scrollable ? 0 : contentColumn.implicitHeight + topInset + bottomInset

    AboutPanelState { id: about }

    Flickable {
        id: scroller
        objectName: "aboutScroll"
        anchors.fill: parent
        interactive: panel.scrollable
        contentWidth: width
        contentHeight: contentColumn.implicitHeight + panel.topInset + panel.bottomInset
        clip: panel.scrollable

        Column {
            id: contentColumn
            x: panel.leftInset + (available - width) / 2
            y: panel.topInset
            readonly property real available: panel.width - panel.leftInset - panel.rightInset
            width: Math.min(820, available)

            MelodeckIdentityCard { versionText: about.versionText }
            Item { width: 1; height: 24 }
            SupportedPlatformsSection {}
            Item { width: 1; height: 24 }
            MakerCard {
                tint: Accent.secondary
                handler: () => about.openMakerWebsite()
            }
            Item { width: 1; height: 56 }
            SectionTitle { label: Tr.t("about.information_and_support") }
            Item { width: 1; height: 10 }
            AboutLinksCard {
                tint: Accent.primary
                updateSection: about.updateSection
                items: [
                    { icon: 0xE288, title: Tr.t("about.melodeck_website"), subtitle: about.websiteHost,
                      handler: () => about.openWebsite() },
                    { icon: 0xE40C, title: Tr.t("about.privacy_policy"), subtitle: Tr.t("about.privacy_policy_desc"),
                      handler: () => about.openPrivacyPolicy() },
                    { icon: 0xE23A, title: Tr.t("about.terms_and_conditions"),
                      subtitle: Tr.t("about.terms_and_conditions_desc"), handler: () => about.openTermsAndConditions() },
                    { icon: 0xE218, title: Tr.t("about.contact_support"), subtitle: about.supportAddress,
                      handler: () => about.openSupport() }
                ]
            }
            Item { width: 1; height: 24 }
            AppText {
                objectName: "aboutFooter"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Tr.t("about.copyright", { year: String(about.currentYear()) })
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.bodySmall
                color: "#8585A5"
            }
        }
    }
}
