/*
 * Turns the song text and the viewer state into the section maps, text styles and column split
 * that the lyric view draws. Each setter that affects the layout goes through the inherited
 * inputChanged, which leads to a rebuild that reads the inputs, parses the text, decides on the
 * columns and signals once at the end. The parsed document is kept beside the maps, because a
 * chord tap comes back as indexes into it. A tap on an ordinary chord is then recorded in the
 * diagram focus, and the host is signalled if the focus accepts it.
 */
#include "features/viewer/song_lyrics_area_state.h"

#include "features/chords/song_preview_parser.h"
#include "features/viewer/lyric_render_line.h"
#include "features/viewer/lyrics_height_estimator.h"
#include "features/viewer/qt_preview_text_measurer.h"
#include "features/viewer/song_preview_notifier.h"
#include "registry/provider_container.h"
#include "theme/app_text_styles.h"

#include <QQmlEngine>

#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The switch has no default, so a compiler can warn when a new kind is added without a name here.
QString kindName(LyricRenderLine::Kind kind)
{
    switch (kind) {
    case LyricRenderLine::blank:
        return u"blank"_s;
    case LyricRenderLine::plain:
        return u"plain"_s;
    case LyricRenderLine::chords:
        return u"chords"_s;
    case LyricRenderLine::none:
        break;
    }
    return u"none"_s;
}

// The keys must match those SongPreviewChordLine::setAnchors reads; placement travels as an int
// and is cast back to the enum there.
QVariantList anchorMaps(const QList<PreviewChordAnchor> &anchors)
{
    QVariantList maps;
    for (const PreviewChordAnchor &anchor : anchors) {
        maps.append(QVariantMap{{u"offset"_s, anchor.offset},
                                {u"chordIndex"_s, anchor.chordIndex},
                                {u"chord"_s, anchor.chord},
                                {u"placement"_s, int(anchor.placement)}});
    }
    return maps;
}

// Both index and line are positions in the parsed document, not in a column or among the visible
// lines. openDiagramForAnchor uses them to find the line again, so they must not be renumbered.
QVariantMap sectionMap(const PreviewSection &section, int index, const LyricRenderOptions &options)
{
    QVariantList lines;
    for (int i = 0; i < section.lines.size(); ++i) {
        const LyricRenderLine shown = buildLyricLine(section.lines[i], options);
        lines.append(QVariantMap{{u"kind"_s, kindName(shown.kind)},
                                 {u"text"_s, shown.text},
                                 {u"lineType"_s, int(shown.lineType)},
                                 {u"anchors"_s, anchorMaps(shown.anchors)},
                                 {u"line"_s, i}});
    }
    return QVariantMap{{u"index"_s, index},
                       {u"title"_s, section.title.value_or(QString())},
                       {u"hasTitle"_s, section.title.has_value()},
                       {u"isChorus"_s, section.isChorus},
                       {u"lines"_s, lines}};
}

} // namespace

// The fallback focus is a member, not a heap object, so the QML engine must never delete it.
SongLyricsAreaState::SongLyricsAreaState(QObject *parent) : SongChordDiagramInputs(parent)
{
    // Handed to QML as a property; it lives and goes with this object.
    QQmlEngine::setObjectOwnership(&m_ownFocus, QQmlEngine::CppOwnership);
}

SongLyricsAreaState::~SongLyricsAreaState() = default;

void SongLyricsAreaState::setAvailableWidth(qreal width)
{
    // qFuzzyCompare works relative to the size of its arguments and is of no use near 0, where
    // these values start; adding 1 to both makes 0 and 0.0000000000001 count as equal.
    if (qFuzzyCompare(width + 1, m_availableWidth + 1))
        return;
    m_availableWidth = width;
    inputChanged();
}

void SongLyricsAreaState::setAvailableHeight(qreal height)
{
    if (qFuzzyCompare(height + 1, m_availableHeight + 1))
        return;
    m_availableHeight = height;
    inputChanged();
}

void SongLyricsAreaState::setAccentColor(const QColor &color)
{
    if (color == m_accentColor)
        return;
    m_accentColor = color;
    inputChanged();
}

SongChordDiagramFocus *SongLyricsAreaState::diagramFocus() const
{
    // m_focus is a QPointer, so it turns null when the focus set from outside is destroyed, and
    // the own focus takes over again. The cast is needed because members are const in a const
    // method.
    return m_focus ? m_focus.data() : const_cast<SongChordDiagramFocus *>(&m_ownFocus);
}

void SongLyricsAreaState::setDiagramFocus(SongChordDiagramFocus *focus)
{
    if (focus == m_focus)
        return;
    m_focus = focus;
    // No rebuild here: the focus only receives requests and has no effect on sections, styles or
    // columns.
    Q_EMIT inputsChanged();
}

void SongLyricsAreaState::rebuild()
{
    // This must come first: it refreshes the inherited values, and its options are used below for
    // the styles, the height estimate and the lines, so that these agree with each other.
    const LyricRenderOptions options = readInputs();
    // Without a viewer the default state is used, so the lyrics can still be built.
    const SongPreviewState state =
        previewNotifier() ? previewNotifier()->state() : SongPreviewState();
    m_textAlign = int(state.textAlign);
    m_fontSize = state.fontSize;
    m_showLyrics = state.showLyrics;
    m_uppercaseLyrics = state.uppercaseLyrics;
    QColor titleColor = m_accentColor;
    titleColor.setAlphaF(0.8f);
    m_sectionTitleStyle = AppTextStyles::songPreviewSection(titleColor);
    m_lyricStyle = options.lyricStyle(false);
    m_chorusLyricStyle = options.lyricStyle(true);
    m_chordStyle = options.chordStyle();

    const ChordRendering &chords = rendering();
    m_document = content().isEmpty() ? PreviewSongDocument()
                                     : SongPreviewParser([&chords](const QString &tag) {
                                           return chords.isSection(tag);
                                       }).parseDocument(content());
    const QList<PreviewSection> &sections = m_document.sections;

    // A song that fits on the screen is never split.
    qsizetype leftCount = sections.size();
    bool split = false;
    if (state.columns == 2 && !sections.isEmpty()) {
        const LyricsHeightEstimator estimator(QtPreviewTextMeasurer::instance(), options);
        // An unset or unbounded width counts as 0 for the estimator.
        const qreal width =
            m_availableWidth > 0 && std::isfinite(m_availableWidth) ? m_availableWidth : 0;
        // The test uses the full width, since that is what a single column would get. Only when
        // the song is too high are the sections divided using the narrower column: a width of 832
        // gives (832 - 32) / 2 = 400.
        if (estimator.sectionsHeight(sections, width) > m_availableHeight) {
            const qreal columnWidth = width > 0 ? (width - columnGap) / 2 : 0;
            leftCount = estimator.splitSectionsForColumns(sections, columnWidth);
            split = true;
        }
    }
    // This can be 1 although the state asks for 2 columns.
    m_shownColumns = split ? 2 : 1;
    m_leftSections.clear();
    m_rightSections.clear();
    // Without a split leftCount equals the number of sections and the right list stays empty. With
    // 5 sections and a leftCount of 3, sections 0 to 2 go left and 3 and 4 go right, keeping those
    // numbers.
    for (int i = 0; i < sections.size(); ++i) {
        (i < leftCount ? m_leftSections : m_rightSections)
            .append(sectionMap(sections[i], i, options));
    }
    // Sent last, so that a listener reads sections, styles and columns of the same rebuild.
    Q_EMIT changed();
}

void SongLyricsAreaState::openDiagramForAnchor(int section, int line, int chordIndex)
{
    // Indexes come from QML and may belong to a document since replaced, so those out of range are
    // ignored.
    if (section < 0 || section >= m_document.sections.size())
        return;
    const QList<PreviewLine> &lines = m_document.sections[section].lines;
    if (line < 0 || line >= lines.size())
        return;
    for (const PreviewChordAnchor &anchor : lines[line].anchors) {
        // chordIndex is compared with the anchor's own number; it is not a position in the anchor
        // list.
        if (anchor.chordIndex != chordIndex)
            continue;
        // Diagrams are asked for by the chord as written; the controls transpose it.
        if (!rendering().specialDisplay(anchor.chord))
            showChordDiagrams(anchor.chord);
        return;
    }
}

void SongLyricsAreaState::showChordDiagrams(const QString &chord, const QString &detail)
{
    // The song and set-list entry are those of the last rebuild. No signal is sent when record
    // returns false.
    if (diagramFocus()->record(chord, detail, songId(), setlistSongId()))
        Q_EMIT chordDiagramsRequested();
}

} // namespace melodeck
