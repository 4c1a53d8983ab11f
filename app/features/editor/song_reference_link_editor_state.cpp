/*
 * Drives the panel through its cycle: startEditing copies the stored link into the text, saveAsync
 * checks and stores it, and the panel closes on success or stays open with an error. Storing goes
 * to the host's `onSave` or, without one, to saveToSong, which loads the song, updates it and
 * tells the caches. After an `onSave` store this class leaves `m_link` as it was, so the new link
 * has to come in from the host.
 */
#include "features/editor/song_reference_link_editor_state.h"

#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/editor/song_notifier.h"
#include "features/library/song_change_fan_out.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace melodeck {

bool isAcceptableReferenceLink(const QString &trimmed)
{
    if (trimmed.isEmpty())
        return true;
    // A bare `song.mp3` parses as a URL but has no scheme, so the checks below refuse it.
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http"_s || scheme == u"https"_s) && !url.host().isEmpty();
}

SongReferenceLinkEditorState::SongReferenceLinkEditorState(QObject *parent) : ScreenState(parent) {}

SongReferenceLinkEditorState::~SongReferenceLinkEditorState() = default;

void SongReferenceLinkEditorState::startEditing()
{
    if (!m_canEdit || m_isSaving)
        return;
    m_linkText = m_link;
    m_errorText.clear();
    m_isEditing = true;
    emit changed();
}

void SongReferenceLinkEditorState::cancel()
{
    // A running save cannot be called back, and it sets the editing flag itself when it ends.
    if (m_isSaving)
        return;
    m_isEditing = false;
    emit changed();
}

QCoro::Task<> SongReferenceLinkEditorState::saveAsync()
{
    if (m_isSaving)
        co_return;
    const QString trimmed = m_linkText.trimmed();
    if (!isAcceptableReferenceLink(trimmed)) {
        m_errorText = Tr::t(u"preview.reference_link_invalid"_s);
        emit changed();
        co_return;
    }
    // Set before the first suspension, so a second call during the save returns at once.
    m_isSaving = true;
    m_errorText.clear();
    emit changed();
    QPointer<SongReferenceLinkEditorState> self(this);
    const std::optional<QString> link = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
    std::exception_ptr failure;
    try {
        auto store = onSave ? onSave(link) : saveToSong(link);
        co_await std::move(store);
    } catch (...) {
        // Only kept here, because turning it into a message writes a member, which has to wait
        // until the panel is known to exist.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure)
        m_errorText = buildApiErrorMessage(failure, Tr::t(u"preview.reference_link_failed"_s),
                                           appTextLookup());
    else
        m_isEditing = false;
    m_isSaving = false;
    emit changed();
}

QCoro::Task<> SongReferenceLinkEditorState::saveToSong(std::optional<QString> link)
{
    // Thrown inside a coroutine, this reaches saveAsync through its co_await and ends up as the
    // panel's error text.
    if (!registry() || m_songId < 0)
        throw std::runtime_error("No song to store the link on");
    ProviderContainer &container = *registry();
    QPointer<SongReferenceLinkEditorState> self(this);
    auto &songs = container.notifier(editorSongNotifierProvider);
    auto load = songs.getSongById(m_songId);
    // The loaded song serves twice: its version is the base of the update, and the fan-out needs
    // it as the state before the change.
    const SongResponse before = co_await std::move(load);
    SongUpdateFields fields;
    fields.baseSongVersion = before.version();
    fields.audioUrl = link;
    // `link` may be none, which looks the same as a field never set; the flag tells the two apart.
    fields.includeAudioMetadata = true;
    auto update = songs.updateSong(m_songId, fields);
    const SongResponse after = co_await std::move(update);
    propagateSongUpdated(container, before, after);
    // The fan-out runs on locals before this check, so a panel closed during the update does not
    // keep the change from the caches.
    if (!self)
        co_return;
    m_link = link.value_or(QString());
    emit inputsChanged();
}

} // namespace melodeck
