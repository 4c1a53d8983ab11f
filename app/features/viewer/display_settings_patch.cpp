/*
 * Converts the viewer's display settings to JSON write bodies and lays service records back onto a
 * state. patchBetween writes the differences between two states and setlistBody writes one state's
 * values outright, while applySettings and applyAccountDefaults return a changed copy of the state
 * they are given. The clamps serve both directions, so a value clamped when read from a song's
 * record passes unchanged when written back.
 */
#include "features/viewer/display_settings_patch.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck::DisplaySettingsWire {

namespace {

// A value that is not a number counts as different.
bool differs(double a, double b)
{
    return std::isnan(a) || std::isnan(b) || a != b;
}

double clampReal(double value, double low, double high)
{
    // NaN passes through instead of becoming a bound, so differs still sees it. Infinities do end
    // at a bound.
    if (std::isnan(value))
        return value;
    return std::clamp(value, low, high);
}

} // namespace

double clampFontSize(double value)
{
    return clampReal(value, 12, 32);
}
double clampDiagramZoom(double value)
{
    return clampReal(value, 0.5, 2.0);
}
int clampGuitarDifficulty(qint64 value)
{
    // Clamped as qint64 before narrowing, so a huge value ends at the bound: 4294967297 gives 3,
    // where a bare cast to int would give 1. The other integer clamps do the same.
    return int(std::clamp<qint64>(value, 1, 3));
}
int clampChordSizeLevel(qint64 value)
{
    return int(std::clamp<qint64>(value, 0, 3));
}
int clampColumns(qint64 value)
{
    return int(std::clamp<qint64>(value, 1, 2));
}
int clampChordColorIndex(qint64 value)
{
    return int(std::clamp<qint64>(value, 0, 9));
}
double clampChordColorHue(double value)
{
    return clampReal(value, 0, 360);
}
double clampChordOpacity(double value)
{
    // The bounds equal minOpacity and maxOpacity of ChordColorControls; if they drift apart, an
    // opacity picked on the slider can be stored as a different one.
    return clampReal(value, 0.35, 1.0);
}

int textAlignValue(PreviewTextAlign align)
{
    // The readers below mirror this: 1 is centre and any other number is left.
    return align == PreviewTextAlign::center ? 1 : 0;
}

nlohmann::ordered_json patchBetween(const SongPreviewState &base, const SongPreviewState &next)
{
    // Made an object explicitly, so two equal in-range states give {} where a default-constructed
    // value would be null. ordered_json keeps the keys in the order of the checks below.
    nlohmann::ordered_json patch = nlohmann::ordered_json::object();
    // Only next is clamped; base is compared as it stands. With base at 32, a next of 40 clamps to
    // 32 and adds no key, while a next of 30 writes 30.
    if (differs(clampFontSize(next.fontSize), base.fontSize))
        patch[fontSize] = clampFontSize(next.fontSize);
    if (differs(clampDiagramZoom(next.diagramZoom), base.diagramZoom))
        patch[diagramZoom] = clampDiagramZoom(next.diagramZoom);
    if (clampGuitarDifficulty(next.guitarDifficulty) != base.guitarDifficulty)
        patch[guitarDifficulty] = clampGuitarDifficulty(next.guitarDifficulty);
    if (clampChordSizeLevel(next.chordSizeLevel) != base.chordSizeLevel)
        patch[chordSizeLevel] = clampChordSizeLevel(next.chordSizeLevel);
    // Compared as centre or not, the only distinction the written number can carry.
    if ((base.textAlign == PreviewTextAlign::center) !=
        (next.textAlign == PreviewTextAlign::center))
        patch[textAlign] = textAlignValue(next.textAlign);
    if (next.uppercaseLyrics != base.uppercaseLyrics)
        patch[uppercaseLyrics] = next.uppercaseLyrics;
    if (next.dimLyrics != base.dimLyrics)
        patch[dimLyrics] = next.dimLyrics;
    if (next.showLyrics != base.showLyrics)
        patch[showLyrics] = next.showLyrics;
    if (next.showChords != base.showChords)
        patch[showChords] = next.showChords;
    if (clampColumns(next.columns) != base.columns)
        patch[columns] = clampColumns(next.columns);
    if (clampChordColorIndex(next.chordColorIndex) != base.chordColorIndex)
        patch[chordColorIndex] = clampChordColorIndex(next.chordColorIndex);
    // Exact comparison without a tolerance, so even the smallest change of hue within the range
    // adds the key.
    if (differs(clampChordColorHue(next.chordColorHue), base.chordColorHue))
        patch[chordColorHue] = clampChordColorHue(next.chordColorHue);
    if (next.chordColorIsWhite != base.chordColorIsWhite)
        patch[chordColorIsWhite] = next.chordColorIsWhite;
    if (differs(clampChordOpacity(next.chordOpacity), base.chordOpacity))
        patch[chordOpacity] = clampChordOpacity(next.chordOpacity);
    return patch;
}

nlohmann::ordered_json setlistBody(const SongPreviewState &state)
{
    // There is no base to compare with, so values are written whether or not they changed. The
    // braces make an object because each entry is a pair that starts with a string; an entry of
    // another shape would turn the whole body into an array.
    return nlohmann::ordered_json{{fontSize, clampFontSize(state.fontSize)},
                                  {diagramZoom, clampDiagramZoom(state.diagramZoom)},
                                  {guitarDifficulty, clampGuitarDifficulty(state.guitarDifficulty)},
                                  {chordSizeLevel, clampChordSizeLevel(state.chordSizeLevel)},
                                  {textAlign, textAlignValue(state.textAlign)},
                                  {uppercaseLyrics, state.uppercaseLyrics},
                                  {dimLyrics, state.dimLyrics},
                                  {showChords, state.showChords},
                                  {columns, clampColumns(state.columns)},
                                  {chordColorIndex, state.chordColorIndex},
                                  {chordColorHue, state.chordColorHue},
                                  {chordColorIsWhite, state.chordColorIsWhite},
                                  {chordOpacity, clampChordOpacity(state.chordOpacity)}};
}

SongPreviewState applySettings(const SongPreviewState &state, const SongSettingsResponse &reply)
{
    // Starting from a copy carries over whatever the reply does not set, such as currentSongId.
    SongPreviewState next = state;
    next.fontSize = clampFontSize(reply.songPreviewFontSize());
    next.diagramZoom = clampDiagramZoom(reply.songPreviewDiagramZoom());
    next.guitarDifficulty = clampGuitarDifficulty(reply.songPreviewGuitarDifficulty());
    // Clamped on the way in, so the result can serve as patchBetween's base without range
    // corrections showing up as changes: a reply of 40 for the font size is held as 32.
    next.textAlign =
        reply.songPreviewTextAlign() == 1 ? PreviewTextAlign::center : PreviewTextAlign::left;
    next.chordSizeLevel = clampChordSizeLevel(reply.songPreviewChordSizeLevel());
    next.showLyrics = reply.songPreviewShowLyrics();
    next.showChords = reply.songPreviewShowChords();
    next.uppercaseLyrics = reply.songPreviewUppercaseLyrics();
    next.dimLyrics = reply.songPreviewDimLyrics();
    next.columns = clampColumns(reply.songPreviewColumns());
    next.chordColorIndex = clampChordColorIndex(reply.songPreviewChordColorIndex());
    next.chordColorHue = clampChordColorHue(reply.songPreviewChordColorHue());
    next.chordColorIsWhite = reply.songPreviewChordColorIsWhite();
    next.chordOpacity = clampChordOpacity(reply.songPreviewChordOpacity());
    // Records where the values came from and when they were stored, next to the values themselves.
    next.settingsSource = reply.source();
    next.settingsUpdatedAt = reply.updatedAt();
    return next;
}

SongPreviewState applyAccountDefaults(const SongPreviewState &state,
                                      const UserAppSettingsResponse &settings)
{
    // Because these values are not clamped, an out-of-range default shows up in a later patch:
    // with 36 as the font size in both states, patchBetween compares 32 with 36 and writes 32.
    SongPreviewState next = state;
    next.fontSize = settings.songPreviewFontSize();
    next.diagramZoom = settings.songPreviewDiagramZoom();
    next.guitarDifficulty = int(settings.songPreviewGuitarDifficulty());
    next.textAlign =
        settings.songPreviewTextAlign() == 1 ? PreviewTextAlign::center : PreviewTextAlign::left;
    next.chordSizeLevel = int(settings.songPreviewChordSizeLevel());
    // Set outright rather than read from the settings, so lyrics hidden in the incoming state
    // become visible again.
    next.showLyrics = true;
    next.showChords = settings.songPreviewShowChords();
    next.uppercaseLyrics = settings.songPreviewUppercaseLyrics();
    next.dimLyrics = settings.songPreviewDimLyrics();
    next.columns = int(settings.songPreviewColumns());
    next.chordColorIndex = int(settings.songPreviewChordColorIndex());
    next.chordColorHue = settings.songPreviewChordColorHue();
    next.chordColorIsWhite = settings.songPreviewChordColorIsWhite();
    next.chordOpacity = settings.songPreviewChordOpacity();
    // Marks the values as the account's. The update time is cleared because one left by
    // applySettings would belong to a song's own record.
    next.settingsSource = u"global"_s;
    next.settingsUpdatedAt.reset();
    return next;
}

} // namespace melodeck::DisplaySettingsWire
