/*
 * Computes positions, widths and layout choices for the editor from plain numbers, without keeping
 * any state. The collapsing pane, its gap and the toolbar insets share the same arithmetic, so a
 * change to one has to be carried into the others or the toolbar no longer lines up with the
 * lyrics. The suggestion bar likewise depends on where the drag handle sits and how tall it is.
 */
#include "features/editor/editor_geometry.h"

#include <algorithm>

namespace melodeck {

SuggestionBarPlacement placeSuggestionBar(double availableWidth, bool wide, double chordStartX,
                                          double chordEndX, double lineTop, double lineHeight)
{
    SuggestionBarPlacement placement;
    placement.width = std::clamp(availableWidth, 240.0, 420.0);
    const double reserved = wide ? 62 : 48;
    const double centre = (chordStartX + chordEndX) / 2;
    // The inner max keeps the upper bound from going below 0, as std::clamp needs low <= high.
    // With 200 available the width is still 240, and left becomes 0 instead of having a bound of
    // -40.
    placement.left = std::clamp(centre - placement.width / 2, 0.0,
                                std::max(0.0, availableWidth - placement.width));
    // Flips below when the reserved height plus an 8 gap does not fit above: wide, a line at 50 is
    // under 70 and goes below, one at 200 puts the bar at 130. The 44 is the handle's offset of 8,
    // its height of 28 and 8 more.
    placement.below = lineTop < reserved + 8;
    // Below the line it keeps clear of the drag handle under the chord.
    placement.top = placement.below ? lineTop + lineHeight + 44 : lineTop - reserved - 8;
    return placement;
}

double dragHandleLeft(double chordStartX, double chordEndX, double maxWidth)
{
    // Near the left edge the centred handle would start outside: a chord from 0 to 20 gives 10 -
    // 32 = -22, held at 0.
    return std::clamp((chordStartX + chordEndX) / 2 - kDragHandleWidth / 2, 0.0,
                      std::max(0.0, maxWidth - kDragHandleWidth));
}

double dragHandleTop(double lineTop, double lineHeight)
{
    return lineTop + lineHeight + 8;
}

bool usesWideEditorLayout(bool workspaceLayout, double windowWidth, bool usesPaneWorkspace)
{
    return workspaceLayout || windowWidth - 40 >= 700 || usesPaneWorkspace;
}

EditorLayoutKind chooseEditorLayout(bool wideLayout, double bodyWidth)
{
    const double x = bodyWidth - 40;
    // Tested first and without wideLayout, so a body of 1240 or more is Wide in either case. From
    // 740 up to that, two columns also need wideLayout.
    if (x >= 1200)
        return EditorLayoutKind::Wide;
    if (wideLayout && x >= 700)
        return EditorLayoutKind::TwoColumn;
    return EditorLayoutKind::Compact;
}

double metadataPaneWidthFor(bool veryWide, double width)
{
    return veryWide ? std::clamp(width * 0.24, 280.0, 320.0)
                    : std::clamp(width * 0.4, 280.0, 300.0);
}

double collapsiblePaneWidth(double paneWidth, double v)
{
    // Runs linearly from a 40 strip at 0 to the full width at 1: a pane of 300 at 0.5 is 170.
    return (paneWidth - 40) * v + 40;
}

double collapsibleGap(double gap, double v)
{
    return (gap - 8) * v + 8;
}

ToolbarInsets alignToolbarWithEditor(double availableWidth, bool wideLayout, bool editorWidthOnly,
                                     double expansion)
{
    ToolbarInsets insets;
    const double w = availableWidth;
    insets.contentWidth = wideLayout ? std::min(w, 1320.0) : w;
    const bool veryWide = w >= 1200;
    // Below the two-pane widths the defaults stand: centred, with no side insets.
    if (!veryWide && (!wideLayout || w < 700))
        return insets;
    insets.centred = false;
    const double pane = metadataPaneWidthFor(veryWide, insets.contentWidth);
    const double gap = veryWide ? 18 : 24;
    // Equals collapsiblePaneWidth() plus collapsibleGap(), with their fixed 40 and 8 joined as 48.
    // At width 1200, expanded, the pane is 288 and this gives 248 + 48 + 10 = 306, so left is 322.
    const double beforeLyrics = (pane - 40) * expansion + 48 + (gap - 8) * expansion;
    insets.left = beforeLyrics + 16;
    if (editorWidthOnly && veryWide) {
        // The lyrics take six elevenths of what is left after an 18 px gap.
        const double rest = insets.contentWidth - beforeLyrics;
        insets.right = rest - (rest - 18) * 6 / 11 + 16;
    } else if (editorWidthOnly) {
        insets.right = 16;
    }
    return insets;
}

QList<double> inlineChipGaps(const QList<InlineChipKind> &entries, bool wide)
{
    const double small = wide ? 6 : 8;
    const double large = wide ? 12 : 16;
    QList<double> gaps;
    // Yields exactly one gap per entry. In the switch, continue finishes the chip, while break
    // goes on to the chord rules below.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const InlineChipKind &entry = entries[i];
        const bool last = i + 1 == entries.size();
        switch (entry.kind) {
        case InlineChipKind::Sections:
        case InlineChipKind::Chords:
            gaps.append(large);
            continue;
        case InlineChipKind::Section:
            gaps.append(last ? 0 : small);
            continue;
        case InlineChipKind::Chord:
            break;
        }
        // The last test comes first so that entries[i + 1] is not read past the end.
        if (last || entries[i + 1].kind != InlineChipKind::Chord) {
            gaps.append(small);
            continue;
        }
        const InlineChipKind &next = entries[i + 1];
        const auto startsWithSymbol = [](const QString &label) {
            return label.startsWith(u'♯') || label.startsWith(u'♭') || label.startsWith(u'/') ||
                   label.startsWith(u'✓');
        };
        // A large gap marks the end of a group of chips. Wide chords "♯", "♭", "/", "Am" get 6, 6,
        // 12, 6: the symbols stay together and the break follows "/".
        bool breakHere = false;
        if (entry.label == QStringLiteral("✓"))
            breakHere = next.label != QStringLiteral("✓");
        else if (entry.label == QStringLiteral("♯") || entry.label == QStringLiteral("♭") ||
                 entry.label == QStringLiteral("/"))
            breakHere = !startsWithSymbol(next.label);
        else if (entry.action)
            breakHere = !next.action;
        gaps.append(breakHere ? large : small);
    }
    return gaps;
}

int notationOptionColumns(double width, double textScale)
{
    // Large text falls back to one column even when the width would allow two.
    return width >= 640 && textScale < 1.4 ? 2 : 1;
}

double notationOptionWidth(double width, int columns)
{
    // Takes the 12 gaps between columns off first: 640 in two columns gives 314 each, and one
    // column gets the full width.
    return (width - (columns - 1) * 12) / columns;
}

} // namespace melodeck
