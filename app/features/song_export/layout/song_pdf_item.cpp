/*
 * Turns one song into the ordered elements that a page flow places: header, gap, then body.
 * build() settles the key and the preference for flats first, because the metadata and the
 * transposed chords both use them. Chords are rewritten to their display text before the blocks
 * are built, so widths are measured on what is printed. A body of several sections can be handed
 * over as a two-column flow and paginated later; otherwise each tag, line and gap is an element of
 * its own.
 */
#include "features/song_export/layout/song_pdf_item.h"

#include "features/chords/song_preview_parser.h"
#include "localization/translator.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
constexpr double sectionGap = 14;
// Kept below the header even when the header block is empty.
constexpr double headerGap = 24;
} // namespace

QString transposeStepsLabel(int steps)
{
    return steps >= 1 ? u"+%1"_s.arg(steps) : QString::number(steps);
}

// The block builder is only referenced and must outlive this one; options and rendering are
// copied.
SongPdfItemBuilder::SongPdfItemBuilder(const SongExportOptions &options,
                                       const SongPdfBlockBuilder &blocks,
                                       const ChordRendering &rendering)
    : m_options(options), m_blocks(blocks), m_rendering(rendering)
{
}

std::optional<QString> SongPdfItemBuilder::songKey(const SongResponse &song) const
{
    // An empty stored key counts as missing, so the content is searched instead.
    if (song.originalKey() && !song.originalKey()->isEmpty())
        return song.originalKey();
    return m_rendering.extractBaseKey(song.content());
}

QStringList SongPdfItemBuilder::metadataParts(const SongExportItem &item,
                                              const std::optional<QString> &key,
                                              std::optional<bool> preferFlats) const
{
    QStringList parts;
    if (!m_options.showMetadata)
        return parts;
    const QString author = item.song.author().value_or(QString()).trimmed();
    if (!author.isEmpty())
        parts.append(author);
    const QString trimmedKey = key.value_or(QString()).trimmed();
    if (!trimmedKey.isEmpty())
        parts.append(
            Tr::t(u"songs.print_key"_s) + u": "_s +
            m_rendering.format(trimmedKey, m_options.notationSystem, m_options.notationStyle));
    if (item.transposeSteps != 0) {
        // The key part above names the key before transposing, this one the key after it. Without
        // a key the steps themselves are shown, so 2 gives "+2".
        const QString label = trimmedKey.isEmpty()
                                  ? transposeStepsLabel(item.transposeSteps)
                                  : m_rendering.transposeChord(
                                        trimmedKey, item.transposeSteps, m_options.notationStyle,
                                        m_options.notationSystem, preferFlats);
        parts.append(Tr::t(u"songs.print_transpose"_s) + u": "_s + label);
    }
    return parts;
}

double SongPdfItemBuilder::estimateHeaderHeight(const SongExportItem &item,
                                                const std::optional<QString> &key) const
{
    // Fixed figures, not measured text: title and metadata give 30 + 18 = 48, metadata alone 12.
    // The result is at least the font size, so a size of 14 turns that 12 into 14.
    double height = m_options.showTitle ? 30 : 0;
    // Must match the conditions under which metadataParts() adds a part.
    const bool hasMetadata = !item.song.author().value_or(QString()).trimmed().isEmpty() ||
                             !key.value_or(QString()).trimmed().isEmpty() ||
                             item.transposeSteps != 0;
    if (m_options.showMetadata && hasMetadata)
        height += m_options.showTitle ? 18 : 12;
    return std::max(height, m_options.fontSize);
}

PdfBlock SongPdfItemBuilder::header(const SongExportItem &item, const std::optional<QString> &key,
                                    std::optional<bool> preferFlats, double width) const
{
    const QStringList parts = metadataParts(item, key, preferFlats);
    PdfBlock block;
    if (!m_options.showTitle && parts.isEmpty())
        return block;
    if (m_options.showTitle)
        block.append(m_blocks.text(item.song.title(), m_blocks.styles().title, width));
    if (!parts.isEmpty()) {
        if (m_options.showTitle)
            block.append(PdfBlock::gap(6));
        block.append(m_blocks.text(parts.join(u"  |  "_s), m_blocks.styles().metadata, width));
    }
    return block;
}

QList<PreviewSection> SongPdfItemBuilder::displaySections(const SongExportItem &item,
                                                          std::optional<bool> preferFlats) const
{
    const ChordRendering rendering = m_rendering;
    const SongPreviewParser parser(
        [rendering](const QString &token) { return rendering.isSection(token); });
    QList<PreviewSection> sections = parser.parseDocument(item.song.content()).sections;
    // Each chord passes through transposeChord() even at 0 steps, since the call also takes the
    // notation style and system. Only the chord text changes here; the offsets still point into
    // the line's text.
    for (PreviewSection &section : sections)
        for (PreviewLine &line : section.lines)
            for (PreviewChordAnchor &anchor : line.anchors)
                anchor.chord = m_rendering.transposeChord(anchor.chord, item.transposeSteps,
                                                          m_options.notationStyle,
                                                          m_options.notationSystem, preferFlats);
    return sections;
}

QList<PdfBlock> SongPdfItemBuilder::sectionFlowBlocks(const PreviewSection &section,
                                                      double columnWidth) const
{
    QList<PdfBlock> blocks;
    const std::optional<PdfBlock> tag =
        section.title ? std::optional(m_blocks.sectionTag(*section.title, columnWidth))
                      : std::nullopt;
    if (section.lines.isEmpty()) {
        // A title without lines still gets a block with its gap; a section with neither gives no
        // block at all.
        if (tag) {
            PdfBlock block = *tag;
            block.append(PdfBlock::gap(sectionGap));
            blocks.append(block);
        }
        return blocks;
    }
    for (qsizetype i = 0; i < section.lines.size(); ++i) {
        PdfBlock block;
        // The tag shares a block with the first line, and blocks are never broken, so a title is
        // not parted from its text. Three lines give three blocks: tag and line, line, then line
        // and 14 points of gap.
        if (i == 0 && tag)
            block.append(*tag);
        block.append(m_blocks.line(section.lines[i], section.isChorus, columnWidth));
        if (i == section.lines.size() - 1)
            block.append(PdfBlock::gap(sectionGap));
        blocks.append(block);
    }
    return blocks;
}

QList<SongPdfFlowElement> SongPdfItemBuilder::build(const SongExportItem &item,
                                                    double contentWidth) const
{
    const std::optional<QString> key = songKey(item.song);
    std::optional<bool> preferFlats = item.preferFlats;
    // An explicit choice of the item wins. Without one it is worked out from the key, and it stays
    // unset when there is no key or nothing to transpose.
    if (!preferFlats && key && item.transposeSteps != 0)
        preferFlats = m_rendering.preferFlatsForTranspose(*key, item.transposeSteps);

    QList<SongPdfFlowElement> elements;
    elements.append({header(item, key, preferFlats, contentWidth), std::nullopt});
    elements.append({PdfBlock::gap(headerGap), std::nullopt});
    if (item.song.content().trimmed().isEmpty()) {
        elements.append({m_blocks.text(Tr::t(u"songs.print_no_lyrics"_s), m_blocks.styles().lyric,
                                       contentWidth),
                         std::nullopt});
        return elements;
    }
    const QList<PreviewSection> sections = displaySections(item, preferFlats);
    // A single section stays in one column even when two are chosen.
    if (m_options.columns == 2 && sections.size() > 1) {
        TwoColumnFlow flow;
        // The 24 must equal SongPdfLayoutBuilder::columnGap, which places the right column. A
        // content width of 500 gives columns of 238, the right one running from 262 to 500.
        flow.columnWidth = std::max(0.0, (contentWidth - 24) / 2);
        flow.headerEstimate = estimateHeaderHeight(item, key);
        for (const PreviewSection &section : sections)
            flow.blocks.append(sectionFlowBlocks(section, flow.columnWidth));
        elements.append({PdfBlock(), flow});
        return elements;
    }
    // Unlike in two columns, tag, lines and gap are separate elements, so a page may break between
    // them.
    for (const PreviewSection &section : sections) {
        if (section.title)
            elements.append({m_blocks.sectionTag(*section.title, contentWidth), std::nullopt});
        for (const PreviewLine &line : section.lines)
            elements.append({m_blocks.line(line, section.isChorus, contentWidth), std::nullopt});
        elements.append({PdfBlock::gap(sectionGap), std::nullopt});
    }
    return elements;
}

} // namespace melodeck
