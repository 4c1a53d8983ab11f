import QtQuick
import Melodeck.Localization
import Melodeck.Theme

// "12 SONGS": the count and its plural word, upper case, small and muted; "..." while the
// count loads.
AppText {
    property int count: 0
    property bool loading: false

    text: loading ? "..." : Tr.upper(count + " " + Tr.plural("songbooks.song", count))
    textStyle: AppTextStyles.with(AppTextStyles.metadata(AppTheme.textMuted, true), { weight: 700, letterSpacing: 0.8 })
    color: AppTheme.textMuted
    maximumLineCount: 1
    elide: Text.ElideRight
}
