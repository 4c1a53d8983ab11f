/*
 * Supplies do-nothing defaults for the live session, lyrics, media, recordings and song import
 * cleanups, each with its own provider. A caller reaches a port through its provider and calls it
 * the same way whether or not a subsystem has replaced it.
 */
#include "organizations/ports/session_cleanup_ports.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// Empty bodies instead of pure virtuals keep these classes constructible, which the providers
// below need. A subclass that overrides only some methods still compiles, and the rest silently do
// nothing.
void LiveSessionCleanupPort::invalidateLiveSetlists() {}
void LiveSessionCleanupPort::invalidateSetlistLiveState(qint64) {}
void LyricsPresentationCleanupPort::invalidateLiveObserver(qint64) {}
void LyricsPresentationCleanupPort::invalidatePresentation(qint64) {}
void PresentationMediaCleanupPort::invalidateOrganizationMedia(qint64) {}
// Both ids have the same type, so the compiler cannot catch them swapped: the organisation comes
// first, then the set list.
void PresentationMediaCleanupPort::invalidateMediaUpload(qint64, qint64) {}
void PresentationMediaCleanupPort::invalidateSetlistMedia(qint64, qint64) {}
void RecordingsCleanupPort::invalidateSongRecordings(qint64) {}
void SongImportCleanupPort::removeOrganizationAccess(qint64, const QList<qint64> &) {}

// A const object at namespace scope is normally private to its source file; the extern declaration
// in the header is what lets other files link to this one and the providers after it.
const Provider<std::shared_ptr<LiveSessionCleanupPort>> liveSessionCleanupPortProvider{
    u"liveSessionCleanupPortProvider"_s,
    [](Ref &) { return std::make_shared<LiveSessionCleanupPort>(); }};
const Provider<std::shared_ptr<LyricsPresentationCleanupPort>>
    lyricsPresentationCleanupPortProvider{
        u"lyricsPresentationCleanupPortProvider"_s,
        [](Ref &) { return std::make_shared<LyricsPresentationCleanupPort>(); }};
const Provider<std::shared_ptr<PresentationMediaCleanupPort>> presentationMediaCleanupPortProvider{
    u"presentationMediaCleanupPortProvider"_s,
    [](Ref &) { return std::make_shared<PresentationMediaCleanupPort>(); }};
const Provider<std::shared_ptr<RecordingsCleanupPort>> recordingsCleanupPortProvider{
    u"recordingsCleanupPortProvider"_s,
    [](Ref &) { return std::make_shared<RecordingsCleanupPort>(); }};
const Provider<std::shared_ptr<SongImportCleanupPort>> songImportCleanupPortProvider{
    u"songImportCleanupPortProvider"_s,
    [](Ref &) { return std::make_shared<SongImportCleanupPort>(); }};

} // namespace melodeck
