/*
 * Exposes the geometry functions to QML as a singleton, turning enums into words and structs into
 * maps. It holds no state and adds almost no rules of its own, so sizes are changed in the
 * geometry functions and not here. The map keys and layout words are what the views see, and have
 * to change together with them.
 */
#include "features/editor/editor_metrics.h"

#include "features/editor/editor_geometry.h"

using namespace Qt::StringLiterals;

namespace melodeck {

bool EditorMetrics::usesWideLayout(bool workspaceLayout, double windowWidth) const
{
    // The pane workspace starts at 900, so it never widens a window the 700 rule leaves out.
    return usesWideEditorLayout(workspaceLayout, windowWidth, windowWidth >= 900);
}

QString EditorMetrics::layoutFor(bool wideLayout, double bodyWidth) const
{
    switch (chooseEditorLayout(wideLayout, bodyWidth)) {
    case EditorLayoutKind::Wide:
        return u"wide"_s;
    case EditorLayoutKind::TwoColumn:
        return u"twoColumn"_s;
    case EditorLayoutKind::Compact:
        // Compact leaves the switch for the shared return at the end, so the function returns a
        // value on every path.
        break;
    }
    return u"compact"_s;
}

double EditorMetrics::paneWidth(bool veryWide, double width) const
{
    return metadataPaneWidthFor(veryWide, width);
}

double EditorMetrics::collapsiblePaneWidth(double paneWidth, double expansion) const
{
    // The namespace must be spelled out: the method has the same name and hides the free function,
    // so an unqualified call would call itself without end. The same holds for collapsibleGap().
    return melodeck::collapsiblePaneWidth(paneWidth, expansion);
}

double EditorMetrics::collapsibleGap(double gap, double expansion) const
{
    return melodeck::collapsibleGap(gap, expansion);
}

QVariantMap EditorMetrics::toolbarInsets(double width, bool wideLayout, bool editorWidthOnly,
                                         double expansion) const
{
    const ToolbarInsets insets =
        alignToolbarWithEditor(width, wideLayout, editorWidthOnly, expansion);
    // centred tells the view whether left and right carry a line-up; while it is true both are 0.
    return {{u"centred"_s, insets.centred},
            {u"contentWidth"_s, insets.contentWidth},
            {u"left"_s, insets.left},
            {u"right"_s, insets.right}};
}

QVariantMap EditorMetrics::suggestionBar(double availableWidth, bool wide, double startX,
                                         double endX, double lineTop, double lineHeight) const
{
    const SuggestionBarPlacement placement =
        placeSuggestionBar(availableWidth, wide, startX, endX, lineTop, lineHeight);
    return {{u"left"_s, placement.left},
            {u"top"_s, placement.top},
            {u"width"_s, placement.width},
            {u"below"_s, placement.below}};
}

double EditorMetrics::handleLeft(double startX, double endX, double maxWidth) const
{
    return dragHandleLeft(startX, endX, maxWidth);
}

double EditorMetrics::handleTop(double lineTop, double lineHeight) const
{
    return dragHandleTop(lineTop, lineHeight);
}

QVariantList EditorMetrics::chipGaps(const QVariantList &entries, bool wide) const
{
    QList<InlineChipKind> kinds;
    for (const QVariant &value : entries) {
        const QVariantMap entry = value.toMap();
        const QString kind = entry.value(u"kind"_s).toString();
        InlineChipKind chip;
        // Words other than these three, and a missing kind, become Chord. The words match those
        // produced by the screen state's inlineEntries().
        chip.kind = kind == u"sections"_s  ? InlineChipKind::Sections
                    : kind == u"chords"_s  ? InlineChipKind::Chords
                    : kind == u"section"_s ? InlineChipKind::Section
                                           : InlineChipKind::Chord;
        // A missing label reads as an empty string and a missing action as false, so an incomplete
        // map still yields a chip.
        chip.label = entry.value(u"label"_s).toString();
        chip.action = entry.value(u"action"_s).toBool();
        kinds.append(chip);
    }
    QVariantList gaps;
    // The gaps come back in the order of the entries, one for each, so a view can look them up by
    // the chip's index.
    for (double gap : inlineChipGaps(kinds, wide))
        gaps.append(gap);
    return gaps;
}

int EditorMetrics::optionColumns(double width, double textScale) const
{
    return notationOptionColumns(width, textScale);
}

double EditorMetrics::optionWidth(double width, int columns) const
{
    // columns is a divisor and must not be 0; optionColumns() gives 1 or 2.
    return notationOptionWidth(width, columns);
}

} // namespace melodeck
