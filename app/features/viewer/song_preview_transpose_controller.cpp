#include "features/viewer/song_preview_transpose_controller.h"

#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_notation_provider.h"
#include "features/viewer/ports/song_preview_live_controls.h"
#include "features/viewer/preview_transpose_keys.h"
#include "features/viewer/song_preview_notifier.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

std::optional<bool> optionalFlag(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

std::optional<QString> optionalText(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? std::optional<QString>(value.toString())
                                              : std::nullopt;
}

QVariant textOrNull(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

} // namespace

SongPreviewTransposeController::~SongPreviewTransposeController() = default;

QObject *SongPreviewTransposeController::viewer() const
{
    return m_viewer;
}

void SongPreviewTransposeController::setViewer(QObject *viewer)
{
    auto *next = qobject_cast<SongPreviewNotifier *>(viewer);
    if (next == m_viewer)
        return;
    m_viewer = next;
    delete m_transposer;
    m_snapshot.reset();
    Q_EMIT viewerChanged();
}

SongPreviewTransposer *SongPreviewTransposeController::transposer()
{
    if (!m_transposer && m_viewer) {
        if (ProviderContainer *registry = container()) {
            const auto live = registry->read(songPreviewLiveLayersProvider)->find(m_viewer->args());
            m_transposer = new SongPreviewTransposer(*registry, *m_viewer, live, *this, this);
        }
    }
    return m_transposer;
}

void SongPreviewTransposeController::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

void SongPreviewTransposeController::preview(int steps, const QVariant &preferFlats,
                                             const QVariant &targetKey)
{
    if (m_viewer)
        m_viewer->previewTranspose(steps, optionalFlag(preferFlats), optionalText(targetKey));
}

void SongPreviewTransposeController::commit(int steps, const QVariant &preferFlats,
                                            const QVariant &targetKey)
{
    if (SongPreviewTransposer *active = transposer())
        active->commitTranspose(optionalFlag(preferFlats), steps, optionalText(targetKey));
}

void SongPreviewTransposeController::openDraft()
{
    if (m_viewer)
        m_snapshot = m_viewer->state();
    setSaving(false);
}

void SongPreviewTransposeController::dismissDraft()
{
    if (m_viewer && m_snapshot)
        m_viewer->restoreState(*m_snapshot);
    m_snapshot.reset();
}

void SongPreviewTransposeController::applyDraft(bool saveTransposedToSong, const QVariant &song,
                                                const QJSValue &onDone)
{
    SongPreviewTransposer *active = transposer();
    if (!active || m_saving)
        return;
    const SongPreviewState draft = m_viewer->state();
    const SongPreviewState snapshot = m_snapshot.value_or(draft);
    const QPointer<SongPreviewTransposeController> self(this);
    active->applyTransposeDraft(
        draft,
        [self, onDone]() mutable {
            if (self)
                self->m_snapshot.reset();
            if (onDone.isCallable())
                onDone.call();
        },
        saveTransposedToSong,
        [self](bool saving) {
            if (self)
                self->setSaving(saving);
        },
        snapshot, song.value<SongResponse>());
}

QVariant SongPreviewTransposeController::songBaseKey(const QVariant &song) const
{
    ProviderContainer *registry = container();
    if (!registry || !song.canConvert<SongResponse>())
        return {};
    return textOrNull(
        melodeck::songBaseKey(registry->read(chordRenderingProvider), song.value<SongResponse>()));
}

QVariant SongPreviewTransposeController::transposedSongDefaultKey(const QVariant &song) const
{
    ProviderContainer *registry = container();
    if (!registry || !m_viewer || !song.canConvert<SongResponse>())
        return {};
    return textOrNull(melodeck::transposedSongDefaultKey(
        registry->read(chordRenderingProvider), song.value<SongResponse>(), m_viewer->state()));
}

QString SongPreviewTransposeController::formatPreviewKey(const QString &key) const
{
    ProviderContainer *registry = container();
    if (!registry)
        return key;
    return melodeck::formatPreviewKey(registry->read(chordRenderingProvider),
                                      registry->read(chordNotationProvider), key);
}

QCoro::Task<bool> SongPreviewTransposeController::confirmSaveTransposed(QString keyLabel)
{
    // Named before the co_await: this compiler mishandles braced temporaries there.
    const QUrl dialog = componentsDialog(u"ConfirmationDialog"_s);
    const QVariantMap properties{
        {u"title"_s, Tr::t(u"preview.transpose_save_confirm_title"_s)},
        {u"message"_s, Tr::t(u"preview.transpose_save_confirm_message"_s, {{u"key"_s, keyLabel}})},
        {u"confirmLabel"_s, Tr::t(u"common.apply"_s)}};
    const QVariantMap options{{u"barrierColor"_s, QColor::fromRgbF(0, 0, 0, 0.54f)}};
    const QVariant result = co_await showDialog(dialog, properties, options);
    co_return result.typeId() == QMetaType::Bool &&result.toBool();
}

void SongPreviewTransposeController::storeSong(const SongResponse &song)
{
    Q_EMIT songSaved(QVariant::fromValue(song));
}

} // namespace melodeck
