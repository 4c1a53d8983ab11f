/*
 * Derives the keys and the notation system that the transposition panel shows. A changed input or
 * a change of notation leads to rebuild(), which sets the base key, the shown key and the system
 * together and then emits changed() once. Input changes that arrive before there is a container do
 * not rebuild.
 */
#include "features/viewer/transpose_panel_model.h"

#include "features/chords/chord_notation_provider.h"
#include "features/viewer/preview_transpose_keys.h"
#include "models/api/song_response.h"
#include "registry/provider_container.h"

namespace melodeck {

namespace {

// Undefined and null values from QML both count as absent, which keeps them apart from a text that
// was given.
std::optional<QString> optionalText(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? std::optional<QString>(value.toString())
                                              : std::nullopt;
}

// A song record is taken whole; other values are read as a map. A value that is neither gives an
// empty map, hence empty content and no key.
SongResponse songOf(const QVariant &value)
{
    if (value.canConvert<SongResponse>())
        return value.value<SongResponse>();
    const QVariantMap map = value.toMap();
    SongResponse::Fields fields;
    fields.content = map.value(QStringLiteral("content")).toString();
    fields.originalKey = optionalText(map.value(QStringLiteral("originalKey")));
    return SongResponse(std::move(fields));
}

} // namespace

TransposePanelModel::TransposePanelModel(QObject *parent) : CatalogBoundObject(parent)
{
    connect(this, &TransposePanelModel::inputsChanged, this, [this] {
        if (container())
            rebuild();
    });
}

void TransposePanelModel::attached()
{
    CatalogBoundObject::attached();
    // A change of notation redraws the picker.
    listen(chordNotationProvider, [this](const auto &, const auto &) { rebuild(); });
}

void TransposePanelModel::rebuild()
{
    const ChordRendering &chords = rendering();
    const SongResponse song = songOf(m_song);
    // The panel takes the stored key as typed; only an empty one falls back to the chords.
    const QString stored = song.originalKey().value_or(QString());
    const std::optional<QString> base =
        !stored.isEmpty() ? std::optional<QString>(stored) : chords.extractBaseKey(song.content());
    m_baseKey = base.value_or(QString());
    SongPreviewState state;
    state.transposeSteps = m_steps;
    state.transposeTargetKey = optionalText(m_targetKey);
    // An unset preference leaves the default of SongPreviewState in place instead of forcing
    // false.
    if (m_preferFlats.isValid() && !m_preferFlats.isNull())
        state.preferFlats = m_preferFlats.toBool();
    // Without a transposed key the panel shows the base key, which is itself empty when the song
    // has neither a stored key nor a chord.
    m_shownKey = transposedSongDefaultKey(chords, song, state).value_or(m_baseKey);
    m_system = container() ? container()->read(chordNotationProvider).system.id()
                           : QStringLiteral("standard");
    Q_EMIT changed();
}

} // namespace melodeck
