/*
 * Holds the export's appearance as a plain value, next to a set of optional replacements for it.
 * Options start from the defaults or from the user's settings; copyWith merges a change into a new
 * object and leaves the old one alone. The derived getters then turn the result into page
 * measures.
 */
#pragma once

#include "features/account/domain/settings_state.h"
#include "features/chords/chord_notation_style.h"
#include "features/chords/musical_notation_system.h"
#include "print/pdf_page_format.h"
#include "features/song_export/domain/song_export_enums.h"

#include <optional>

namespace melodeck {

// What copyWith replaces; an absent value keeps the current one.
struct SongExportOptionsChange
{
    std::optional<SongExportOrientation> orientation;
    std::optional<SongExportMarginPreset> margins;
    std::optional<SongExportFontFamily> fontFamily;
    std::optional<double> fontSize;
    std::optional<double> chordSizeMultiplier;
    std::optional<SongExportLineHeight> lineHeight;
    // Presence decides, not the value: an optional holding false turns chords off, while an empty
    // one leaves them as they were.
    std::optional<bool> showChords;
    std::optional<bool> uppercaseLyrics;
    std::optional<SongPreviewTextAlign> textAlign;
    std::optional<bool> showTitle;
    std::optional<bool> showMetadata;
    std::optional<bool> showPageNumbers;
    std::optional<bool> startEachSongOnNewPage;
    std::optional<int> columns;
};

// How the exported pages look.
struct SongExportOptions
{
    SongExportPageSize pageSize = SongExportPageSize::a4;
    SongExportOrientation orientation = SongExportOrientation::portrait;
    SongExportMarginPreset margins = SongExportMarginPreset::normal;
    SongExportFontFamily fontFamily = SongExportFontFamily::sans;
    double fontSize = 18.0;
    double chordSizeMultiplier = 1.08;
    SongExportLineHeight lineHeight = SongExportLineHeight::normal;
    bool showChords = true;
    bool uppercaseLyrics = false;
    SongPreviewTextAlign textAlign = SongPreviewTextAlign::left;
    bool showTitle = true;
    bool showMetadata = true;
    bool showPageNumbers = true;
    bool startEachSongOnNewPage = false;
    int columns = 1;
    // Filled by fromSettings; with no counterpart in SongExportOptionsChange, the notation can't
    // be altered through copyWith.
    MusicalNotationSystem notationSystem;
    ChordNotationStyle notationStyle;

    // fromSettings applies these limits; copyWith takes a font size as it comes.
    static constexpr double minFontSize = 10.0;
    static constexpr double maxFontSize = 24.0;

    static SongExportOptions fromSettings(const SettingsState &settings,
                                          double chordSizeMultiplier);
    // Every copy prints on A4; the notation travels unchanged.
    SongExportOptions copyWith(const SongExportOptionsChange &change) const;

    PdfPageFormat pdfPageFormat() const;
    PdfMargins printedMargins() const;
    // The extra space under every printed line.
    double lineExtra() const;
    bool centered() const { return textAlign == SongPreviewTextAlign::center; }

    // Compares every field, the doubles exactly, and takes in a newly added one by itself.
    bool operator==(const SongExportOptions &other) const = default;
};

PdfMargins marginPresetValues(SongExportMarginPreset preset);

} // namespace melodeck
