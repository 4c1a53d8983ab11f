/*
 * Builds the export's look from the user's settings, derives changed copies of it, and translates
 * its enum choices into page format, margins and line spacing. These measures are worked out when
 * asked for, so they follow whichever options object they are called on.
 */
#include "features/song_export/domain/song_export_options.h"

#include <algorithm>

namespace melodeck {

SongExportOptions SongExportOptions::fromSettings(const SettingsState &settings,
                                                  double chordSizeMultiplier)
{
    SongExportOptions options;
    // Brings a preview size outside the export's range to the nearest end: 8 becomes 10, 30
    // becomes 24.
    options.fontSize = std::clamp(settings.songPreviewFontSize, minFontSize, maxFontSize);
    options.chordSizeMultiplier = chordSizeMultiplier;
    options.showChords = settings.songPreviewShowChords;
    options.uppercaseLyrics = settings.songPreviewUppercaseLyrics;
    options.textAlign = settings.songPreviewTextAlign;
    options.notationSystem = settings.notationSystem;
    options.notationStyle = settings.notationStyle;
    return options;
}

SongExportOptions SongExportOptions::copyWith(const SongExportOptionsChange &change) const
{
    // Starting from a full copy carries over what the change struct has no field for, namely
    // notationSystem and notationStyle.
    SongExportOptions next = *this;
    // Set regardless of the change, so even an empty one turns a letter page into A4.
    next.pageSize = SongExportPageSize::a4;
    next.orientation = change.orientation.value_or(orientation);
    next.margins = change.margins.value_or(margins);
    next.fontFamily = change.fontFamily.value_or(fontFamily);
    next.fontSize = change.fontSize.value_or(fontSize);
    next.chordSizeMultiplier = change.chordSizeMultiplier.value_or(chordSizeMultiplier);
    next.lineHeight = change.lineHeight.value_or(lineHeight);
    next.showChords = change.showChords.value_or(showChords);
    next.uppercaseLyrics = change.uppercaseLyrics.value_or(uppercaseLyrics);
    next.textAlign = change.textAlign.value_or(textAlign);
    next.showTitle = change.showTitle.value_or(showTitle);
    next.showMetadata = change.showMetadata.value_or(showMetadata);
    next.showPageNumbers = change.showPageNumbers.value_or(showPageNumbers);
    next.startEachSongOnNewPage = change.startEachSongOnNewPage.value_or(startEachSongOnNewPage);
    next.columns = change.columns.value_or(columns);
    return next;
}

PdfPageFormat SongExportOptions::pdfPageFormat() const
{
    const PdfPageFormat format =
        pageSize == SongExportPageSize::a4 ? PdfPageFormat::a4() : PdfPageFormat::letter();
    return orientation == SongExportOrientation::landscape ? format.landscape() : format.portrait();
}

PdfMargins marginPresetValues(SongExportMarginPreset preset)
{
    switch (preset) {
    case SongExportMarginPreset::compact:
        return {24, 28};
    case SongExportMarginPreset::wide:
        return {54, 58};
    case SongExportMarginPreset::normal:
        // Normal shares the return after the switch, which also gives a value outside the
        // enumerators a result.
        break;
    }
    return {36, 42};
}

PdfMargins SongExportOptions::printedMargins() const
{
    return marginPresetValues(margins);
}

double SongExportOptions::lineExtra() const
{
    switch (lineHeight) {
    case SongExportLineHeight::compact:
        return 0;
    case SongExportLineHeight::spacious:
        return 7;
    case SongExportLineHeight::normal:
        break;
    }
    // Normal spacing lies between the 0 of compact and the 7 of spacious.
    return 3;
}

} // namespace melodeck
