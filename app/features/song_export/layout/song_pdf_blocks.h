#pragma once

#include "features/chords/preview_line.h"
#include "features/song_export/domain/song_export_options.h"
#include "features/song_export/layout/pdf_text_measurer.h"
#include "features/song_export/layout/song_pdf_styles.h"

#include <QList>

namespace melodeck {

// A piece of a page that the page flow never breaks: its runs relative to its top left.
struct PdfBlock
{
    double height = 0;
    QList<PdfRun> runs;

    static PdfBlock gap(double height) { return {height, {}}; }
    // Appends `other` below what this block holds and grows by its height.
    void append(const PdfBlock &other);
    // Adds `other`'s runs moved by (dx, dy), keeping this block's height.
    void place(const PdfBlock &other, double dx, double dy);
};

// Builds the blocks of printed lines for one export's options and styles.
class SongPdfBlockBuilder
{
public:
    SongPdfBlockBuilder(const SongExportOptions &options, const SongPdfStyles &styles,
                        const PdfTextMeasurer &measurer);

    const SongPdfStyles &styles() const { return m_styles; }
    bool centered() const { return m_options.centered(); }

    // A text wrapped at spaces within the width, each row aligned by the options.
    PdfBlock text(const QString &text, const PdfTextStyle &style, double width) const;
    // A section's title with 8 points below.
    PdfBlock sectionTag(const QString &title, double width) const;
    // One parsed line (its anchors already in display text), with the line spacing below.
    PdfBlock line(const PreviewLine &line, bool chorus, double width) const;
    // A lyric line with its chords above their syllables, one box per visual line.
    PdfBlock positionedChordLine(const QString &text, const QList<PreviewChordAnchor> &anchors,
                                 bool chorus, double width) const;

    double chordRowHeight() const;
    double positionedRowHeight() const;

private:
    QString lyricText(const QString &text) const;

    SongExportOptions m_options;
    SongPdfStyles m_styles;
    const PdfTextMeasurer &m_measurer;
};

// Upper case one code unit at a time, so chord offsets into the text stay where they were.
QString upperCasedInPlace(const QString &text);

} // namespace melodeck
