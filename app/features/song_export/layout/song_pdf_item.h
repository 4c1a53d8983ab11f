#pragma once

#include "features/chords/chord_rendering.h"
#include "features/chords/preview_section.h"
#include "features/song_export/domain/song_export_document.h"
#include "features/song_export/layout/song_pdf_blocks.h"

#include <QList>

#include <optional>

namespace melodeck {

// A song body in two columns: its unbreakable blocks, paginated when the page flow reaches
// it and knows the room left.
struct TwoColumnFlow
{
    QList<PdfBlock> blocks;
    double columnWidth = 0;
    double headerEstimate = 0;
};

// What the page flow places: a block, or a two-column body.
struct SongPdfFlowElement
{
    PdfBlock block;
    std::optional<TwoColumnFlow> columns;
};

// Lays out one song of an export into page flow elements for the content width.
class SongPdfItemBuilder
{
public:
    SongPdfItemBuilder(const SongExportOptions &options, const SongPdfBlockBuilder &blocks,
                       const ChordRendering &rendering);

    QList<SongPdfFlowElement> build(const SongExportItem &item, double contentWidth) const;

    // The printed key: the song's own, else the first chord's root in its text.
    std::optional<QString> songKey(const SongResponse &song) const;
    QStringList metadataParts(const SongExportItem &item, const std::optional<QString> &key,
                              std::optional<bool> preferFlats) const;
    double estimateHeaderHeight(const SongExportItem &item,
                                const std::optional<QString> &key) const;
    // The section's flow blocks for two columns; each block's height is the one it prints at.
    QList<PdfBlock> sectionFlowBlocks(const PreviewSection &section, double columnWidth) const;

private:
    PdfBlock header(const SongExportItem &item, const std::optional<QString> &key,
                    std::optional<bool> preferFlats, double width) const;
    QList<PreviewSection> displaySections(const SongExportItem &item,
                                          std::optional<bool> preferFlats) const;

    SongExportOptions m_options;
    const SongPdfBlockBuilder &m_blocks;
    ChordRendering m_rendering;
};

// "+2", "-3": a transposition without a key.
QString transposeStepsLabel(int steps);

} // namespace melodeck
