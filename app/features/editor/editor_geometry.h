#pragma once

#include <QList>
#include <QString>

namespace melodeck {

// Where the floating suggestion bar goes over the lyrics field.
struct SuggestionBarPlacement
{
    double left = 0;
    double top = 0;
    double width = 0;
    bool below = false;
};

// `wide`: the screen is wider than 600. Positions are in the lyrics stack.
SuggestionBarPlacement placeSuggestionBar(double availableWidth, bool wide, double chordStartX,
                                          double chordEndX, double lineTop, double lineHeight);

inline constexpr double kDragHandleWidth = 64;
inline constexpr double kDragHandleHeight = 28;
// The handle's left edge: centred under the chord, inside the editor.
double dragHandleLeft(double chordStartX, double chordEndX, double maxWidth);
double dragHandleTop(double lineTop, double lineHeight);

enum class EditorLayoutKind { Compact, TwoColumn, Wide };

// The wide layout (no app bar): forced by the workspace, or a window whose width minus 40
// is at least 700, or a pane workspace.
bool usesWideEditorLayout(bool workspaceLayout, double windowWidth, bool usesPaneWorkspace);
// Decided by the body's width minus 40.
EditorLayoutKind chooseEditorLayout(bool wideLayout, double bodyWidth);

double metadataPaneWidthFor(bool veryWide, double width);
// The collapsible pane's column and the gap beside it at expansion `v` (0 collapsed).
double collapsiblePaneWidth(double paneWidth, double v);
double collapsibleGap(double gap, double v);

// The toolbar's insets so that it starts where the lyrics text starts.
struct ToolbarInsets
{
    bool centred = true;
    double contentWidth = 0;
    double left = 0;
    double right = 0;
};
ToolbarInsets alignToolbarWithEditor(double availableWidth, bool wideLayout, bool editorWidthOnly,
                                     double expansion);

// One entry of the floating bar as its gaps see it.
struct InlineChipKind
{
    enum Kind { Sections, Chords, Section, Chord } kind = Chord;
    QString label;
    bool action = false;
};
// The right gap of each chip of the floating bar.
QList<double> inlineChipGaps(const QList<InlineChipKind> &entries, bool wide);

// Columns of the notation decision options and the width of each.
int notationOptionColumns(double width, double textScale);
double notationOptionWidth(double width, int columns);

} // namespace melodeck
