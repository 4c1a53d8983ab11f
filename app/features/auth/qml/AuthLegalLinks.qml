import QtQuick
import Melodeck.Auth
import Melodeck.Localization
import Melodeck.Theme

// "By using the Melodeck app, you agree to the Terms and conditions and Privacy policy."
// The four translated parts are used only together, so the sentence never mixes languages.
Item {
    id: links

    readonly property bool translated: TranslatorBackend.revision >= 0
                                       && AuthTexts.has("auth.legal_intro") && AuthTexts.has("auth.legal_terms")
                                       && AuthTexts.has("auth.legal_between") && AuthTexts.has("auth.legal_privacy")
    readonly property string intro: translated ? Tr.t("auth.legal_intro") : "By using the Melodeck app, you agree to the"
    readonly property string terms: translated ? Tr.t("auth.legal_terms") : "Terms and conditions"
    readonly property string between: translated ? Tr.t("auth.legal_between") : "and"
    readonly property string privacy: translated ? Tr.t("auth.legal_privacy") : "Privacy policy"

    implicitHeight: sentence.implicitHeight

    AuthLegalLinksState { id: state }

    AppText {
        id: sentence
        objectName: "legalLinks"
        width: parent.width
        textStyle: AppTextStyles.metadata()
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        linkColor: "#9D97FF"
        text: links.intro + "<br><a href=\"terms\">" + links.terms + "</a> " + links.between
              + " <a href=\"privacy\">" + links.privacy + "</a>."
        onLinkActivated: (link) => link === "terms" ? state.openTerms() : state.openPrivacy()

        HoverHandler {
            cursorShape: sentence.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
