pragma Singleton
import QtQml
import Melodeck.Localization

// Translated texts for screens: Tr.t("nav.home"), Tr.plural("songs.count", n).
// Reading `revision` ties every binding that calls these to the current language: a call into
// C++ alone (TranslatorBackend.text) would not be evaluated again on a switch, which is why this
// layer stands in front of the bridge.
QtObject {
    readonly property string locale: TranslatorBackend.localeTag

    function t(key, args) {
        return TranslatorBackend.revision >= 0 ? TranslatorBackend.text(key, args || {}) : key
    }

    function plural(key, count, args) {
        return TranslatorBackend.revision >= 0
                ? TranslatorBackend.plural(key, count, args || {}) : key
    }

    // Upper or lower case by the interface language's rules: Tr.upper(Tr.t("sets.title")).
    function upper(text) {
        return TranslatorBackend.revision >= 0 ? TranslatorBackend.upper(text || "") : ""
    }

    function lower(text) {
        return TranslatorBackend.revision >= 0 ? TranslatorBackend.lower(text || "") : ""
    }

    function number(value) {
        return TranslatorBackend.revision >= 0 ? TranslatorBackend.formatNumber(value) : ""
    }

    function date(dateTime, skeleton) {
        return TranslatorBackend.revision >= 0
                ? TranslatorBackend.formatDate(dateTime, skeleton) : ""
    }
}
