/*
 * Translates between the viewer's state and the text settings controls. One direction applies a
 * single control's value to a copy of the state, the other lists the state as named values for QML
 * to bind to. The small label functions word sizes as whole percentages.
 */
#include "features/viewer/text_settings_rules.h"

#include "features/viewer/lyric_colors.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck::TextSettingsRules {

QString chordSizeLabel(int level)
{
    // Scaling a base of 100 makes the resulting size readable directly as a percentage.
    return QString::number(std::lround(chordSizeForLevel(100, level))) + u'%';
}

QString diagramZoomLabel(double zoom)
{
    // A zoom of 1.25 reads as 125%.
    return QString::number(std::lround(zoom * 100)) + u'%';
}

int initialTab(bool showsChordDiagrams)
{
    return showsChordDiagrams ? 2 : 0;
}

SongPreviewState changed(const SongPreviewState &state, TextSettingControl control,
                         const QVariant &value)
{
    // Works on a copy, so the caller's state stays as it was and fields the control does not own
    // carry over.
    SongPreviewState next = state;
    switch (control) {
    case TextSettingControl::FontSize:
        next.fontSize = value.toDouble();
        break;
    case TextSettingControl::UppercaseLyrics:
        next.uppercaseLyrics = value.toBool();
        break;
    case TextSettingControl::DimLyrics:
        next.dimLyrics = value.toBool();
        break;
    case TextSettingControl::ShowInColumns:
        next.columns = value.toBool() ? 2 : 1;
        break;
    case TextSettingControl::AlignCenter:
        next.textAlign = value.toBool() ? PreviewTextAlign::center : PreviewTextAlign::left;
        break;
    case TextSettingControl::ChordSize:
        // Rounds to the nearest level, since a control may report a fraction: 2.6 becomes 3.
        next.chordSizeLevel = int(std::lround(value.toDouble()));
        break;
    case TextSettingControl::ChordColorHue:
        next.chordColorHue = value.toDouble();
        // Picking a hue must also leave white, or the white flag would stay set beside the new
        // hue.
        next.chordColorIsWhite = false;
        break;
    case TextSettingControl::WhiteChords:
        // The reported value is ignored: this control only switches white on. The hue is kept, and
        // choosing a hue switches white off again.
        next.chordColorIsWhite = true;
        break;
    case TextSettingControl::ChordOpacity:
        next.chordOpacity = value.toDouble();
        break;
    case TextSettingControl::ShowChords:
        next.showChords = value.toBool();
        break;
    case TextSettingControl::DiagramZoom:
        next.diagramZoom = value.toDouble();
        break;
    case TextSettingControl::GuitarVariant:
        next.guitarDifficulty = value.toInt();
        break;
    }
    return next;
}

QVariantMap shownValues(const SongPreviewState &state)
{
    // The keys are the names QML reads, so renaming one breaks its bindings without a compile
    // error. An unset flat preference or target key becomes an invalid QVariant, which keeps "not
    // chosen" apart from false or an empty text.
    return {
        {u"fontSize"_s, state.fontSize},
        {u"uppercaseLyrics"_s, state.uppercaseLyrics},
        {u"dimLyrics"_s, state.dimLyrics},
        {u"showInColumns"_s, state.columns == 2},
        {u"alignCenter"_s, state.textAlign == PreviewTextAlign::center},
        {u"chordSizeLevel"_s, state.chordSizeLevel},
        {u"chordColorHue"_s, state.chordColorHue},
        {u"chordColorIsWhite"_s, state.chordColorIsWhite},
        {u"chordOpacity"_s, state.chordOpacity},
        {u"showChords"_s, state.showChords},
        {u"diagramZoom"_s, state.diagramZoom},
        {u"guitarDifficulty"_s, state.guitarDifficulty},
        {u"transposeSteps"_s, state.transposeSteps},
        {u"preferFlats"_s, state.preferFlats ? QVariant(*state.preferFlats) : QVariant()},
        {u"transposeTargetKey"_s,
         state.transposeTargetKey ? QVariant(*state.transposeTargetKey) : QVariant()},
    };
}

} // namespace melodeck::TextSettingsRules
