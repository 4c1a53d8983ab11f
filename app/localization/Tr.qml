pragma Singleton
import QtQml
import Melodeck.Localization

// Translated texts for screens: Tr.t("nav.home"), Tr.plural("songs.count", n).
// Reading `revision` ties every binding that calls these to the current language.
QtObject {
    readonly property string locale: TranslatorBackend.localeTag

    function t(key, args) {
        return TranslatorBackend.revision >= 0 ? TranslatorBackend.text(key, args || {}) : key
    }

    function plural(key, count, args) {
        return TranslatorBackend.revision >= 0
                ? TranslatorBackend.plural(key, count, args || {}) : key
    }

    function number(value) {
        return TranslatorBackend.revision >= 0 ? TranslatorBackend.formatNumber(value) : ""
    }

    function date(dateTime, skeleton) {
        return TranslatorBackend.revision >= 0
                ? TranslatorBackend.formatDate(dateTime, skeleton) : ""
    }
}
