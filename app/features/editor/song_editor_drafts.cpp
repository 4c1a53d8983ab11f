/*
 * Keeps unsaved editor fields in memory, bound to one account at a time. The provider listens to
 * the sign-in state and reports each authenticated session, which clears the drafts if the account
 * differs.
 */
#include "features/editor/song_editor_drafts.h"

#include "features/auth/application/auth_notifier.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void SongEditorDrafts::keep(const QString &account, qint64 songId, SongEditorDraft draft)
{
    // Runs before the insert, so a draft never joins those of another account.
    signedIn(account);
    m_drafts.insert(songId, std::move(draft));
}

const SongEditorDraft *SongEditorDrafts::find(const QString &account, qint64 songId) const
{
    if (account.isEmpty() || account != m_account)
        return nullptr;
    const auto found = m_drafts.constFind(songId);
    // Points into the hash, so it must not be held across keep, drop or signedIn.
    return found == m_drafts.cend() ? nullptr : &*found;
}

void SongEditorDrafts::signedIn(const QString &account)
{
    if (account == m_account)
        return;
    m_drafts.clear();
    m_account = account;
}

const Provider<std::shared_ptr<SongEditorDrafts>> songEditorDraftsProvider{
    u"songEditorDraftsProvider"_s, [](Ref &ref) {
        auto drafts = std::make_shared<SongEditorDrafts>();
        std::weak_ptr<SongEditorDrafts> weak = drafts;
        ref.listen(authProvider, [weak](const auto &, const AsyncValue<AuthState> &next) {
            const auto session = next.valueOrNull();
            auto held = weak.lock();
            // Signed-out and loading states change nothing, so drafts survive until the next
            // sign-in.
            if (held && session && session->isAuthenticated)
                held->signedIn(session->email.value_or(QString()));
        });
        return drafts;
    }};

} // namespace melodeck
