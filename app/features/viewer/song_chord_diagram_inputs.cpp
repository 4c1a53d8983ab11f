/*
 * Collects the song text, its key, the viewer's preview state and the chord notation, and derives
 * from them the values a diagram view reads. Setters that see a new value go through inputChanged,
 * while viewer and notation changes lead straight to rebuild, which rereads everything and then
 * signals. No rebuild starts from a setter or the viewer until there is a container, since the
 * notation is read from it.
 */
#include "features/viewer/song_chord_diagram_inputs.h"

#include "features/chords/chord_notation_provider.h"
#include "features/viewer/song_preview_notifier.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongChordDiagramInputs::SongChordDiagramInputs(QObject *parent) : CatalogBoundObject(parent) {}

SongChordDiagramInputs::~SongChordDiagramInputs() = default;

void SongChordDiagramInputs::inputChanged()
{
    Q_EMIT inputsChanged();
    if (container())
        rebuild();
}

void SongChordDiagramInputs::setContent(const QString &content)
{
    if (content == m_content)
        return;
    m_content = content;
    inputChanged();
}

void SongChordDiagramInputs::setOriginalKey(const QString &key)
{
    if (key == m_originalKey)
        return;
    m_originalKey = key;
    inputChanged();
}

QObject *SongChordDiagramInputs::viewer() const
{
    return m_viewer;
}

SongPreviewNotifier *SongChordDiagramInputs::previewNotifier() const
{
    return m_viewer;
}

void SongChordDiagramInputs::setViewer(QObject *viewer)
{
    // An object of another type casts to null and is treated as no viewer.
    auto *next = qobject_cast<SongPreviewNotifier *>(viewer);
    if (next == m_viewer)
        return;
    // Dropped first, so a replaced viewer no longer triggers rebuilds here.
    disconnect(m_viewerConnection);
    m_viewer = next;
    if (m_viewer) {
        m_viewerConnection = connect(m_viewer, &NotifierBase::stateChanged, this, [this] {
            if (container())
                rebuild();
        });
    }
    inputChanged();
}

void SongChordDiagramInputs::rebuild()
{
    // The fields are refreshed before the signal, so its listeners read the new values.
    readInputs();
    Q_EMIT changed();
}

LyricRenderOptions SongChordDiagramInputs::readInputs()
{
    // Subscribes once and reads the current notation for this pass; later changes arrive through
    // the callback, whose rebuild finds the subscription already set.
    if (!m_notationSubscription) {
        m_notationSubscription = container()->listen(
            chordNotationProvider, [this](const auto &, const ChordNotation &next) {
                m_notation = next;
                rebuild();
            });
        m_notation = container()->read(chordNotationProvider);
    }
    // Without a viewer a default state supplies the values.
    const SongPreviewState state = m_viewer ? m_viewer->state() : SongPreviewState();
    m_songId = state.currentSongId;
    m_setlistSongId =
        state.currentSetlistSongId ? QVariant(*state.currentSetlistSongId) : QVariant();
    m_diagramZoom = state.diagramZoom;
    m_guitarDifficulty = state.guitarDifficulty;
    const std::optional<QString> songKey = lyricSongKey(rendering(), m_originalKey, m_content);
    LyricRenderOptions options = LyricRenderOptions::from(state, rendering(), m_notation, songKey);
    // The flats choice comes from the derived options, the steps straight from the state.
    m_chordDiagramQuery = {
        {u"content"_s, m_content},
        {u"preferFlats"_s, options.preferFlats ? QVariant(*options.preferFlats) : QVariant()},
        {u"transposeSteps"_s, state.transposeSteps}};
    return options;
}

} // namespace melodeck
