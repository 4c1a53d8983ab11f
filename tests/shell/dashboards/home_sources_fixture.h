/*
 * Replaces the data sources behind the home screens with scripted ones, so that a test decides
 * what they answer and when. HomeSourcesFixture holds a shared script per source, and overrides()
 * binds those scripts to Scripted notifiers. The scripts stay shared afterwards, so a changed
 * answer is picked up at the next build. The plain members setlistsBuilt, songbookCounts and
 * setlistDialog are read while overrides() runs and have to be set before it. Set lists are pushed
 * through heldSetlists instead of a script. Builds are counted and disposals logged by name, so
 * tests can check reloads and their order.
 */
#pragma once

#include "core/app_config.h"
#include "features/auth/application/user_invitations_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/library/song_providers.h"
#include "features/library/songbook_providers.h"
#include "home_records_fixture.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organizations_notifier.h"
#include "registry/notifier.h"
#include "shell/ports/setlists_port.h"
#include "shell/ports/songbook_screens_port.h"
#include "test_registry.h"

#include <QStringList>

#include <chrono>
#include <memory>

namespace melodeck::test {

using namespace std::chrono_literals;

// What one faked source answers: its value, or its failure, or nothing yet (it stays on
// its load until the test gives it something and invalidates it).
template <typename T> struct SourceScript
{
    std::optional<T> value;
    // Wins over `value` when both are set, so a test can make a source fail without clearing its
    // default answer.
    std::exception_ptr error;
    // Lives in the script, not in the notifier, so the count carries on when a provider makes a
    // new notifier.
    int builds = 0;
};

// One of the program's state holders answering from a script. Each build and each
// disposal is written to `log` under its name.
template <typename N> class Scripted : public N
{
public:
    using Value = typename N::Value;
    // `args` go on to the real notifier's constructor, such as the Kind of a derived organisations
    // notifier or the id of a songbook count.
    template <typename... Args>
    Scripted(Ref &ref, std::shared_ptr<SourceScript<Value>> script, QString name,
             std::shared_ptr<QStringList> log, Args... args)
        : N(ref, args...), m_script(std::move(script)), m_name(std::move(name)),
          m_log(std::move(log))
    {
    }

protected:
    QCoro::Task<Value> build() override
    {
        ++m_script->builds;
        // Captures copies of the log and the name rather than `this`, so the callback does not
        // depend on the notifier's own members.
        this->ref().onDispose([log = m_log, name = m_name] { log->append(name); });
        // The local copy lives in the coroutine frame and keeps the script alive across the wait
        // below.
        const auto script = m_script;
        // The script is looked at again after the sleep, so an answer given during the wait is the
        // one returned.
        if (!script->value && !script->error)
            co_await this->ref().clock().sleep(24h);
        if (script->error)
            std::rethrow_exception(script->error);
        // Returns a copy, which leaves the script's value in place for the next build.
        co_return Value(*script->value);
    }

private:
    std::shared_ptr<SourceScript<Value>> m_script;
    QString m_name;
    std::shared_ptr<QStringList> m_log;
};

// A watched value the test sets.
template <typename T> class Held : public Notifier<T>
{
public:
    explicit Held(Ref &ref) : Notifier<T>(ref, T{}) {}
    void set(T value) { this->setState(std::move(value)); }
};

// The outer optional is empty until a test calls set(); the AsyncValue inside then carries the
// load's own state.
inline const NotifierProvider<Held<std::optional<AsyncValue<QList<SetlistResponse>>>>> heldSetlists{
    QStringLiteral("heldSetlists")};

// Every source of the homes faked. Lists start empty and known; the set lists are not
// built until `withSetlists`.
struct HomeSourcesFixture
{
    using Orgs = QList<OrganizationResponse>;

    // Held by shared pointer because the dispose callbacks keep it too and may run after a test
    // has taken its copy.
    std::shared_ptr<QStringList> disposals = std::make_shared<QStringList>();
    std::shared_ptr<SourceScript<QList<SongbookResponse>>> songbooks =
        script(QList<SongbookResponse>());
    std::shared_ptr<SourceScript<QList<SongbookResponse>>> visitedSongbooks =
        script(QList<SongbookResponse>());
    std::shared_ptr<SourceScript<PaginatedResponse<SongResponse>>> recentPage =
        script(songPage({}, 0));
    std::shared_ptr<SourceScript<QList<SongResponse>>> recentSongs = script(QList<SongResponse>());
    // Feeds accessibleOrganizationsProvider and is logged as "accessible"; the name
    // "organizations" in the log belongs to `knownOrganizations` below.
    std::shared_ptr<SourceScript<Orgs>> organizations = script(Orgs());
    std::shared_ptr<SourceScript<Orgs>> knownOrganizations = script(Orgs());
    std::shared_ptr<SourceScript<Orgs>> editableSetlists = script(Orgs());
    std::shared_ptr<SourceScript<Orgs>> editableSongbooks = script(Orgs());
    std::shared_ptr<SourceScript<std::optional<UserResponse>>> me =
        script(std::optional(user(1, QStringLiteral("Mara"))));
    std::shared_ptr<SourceScript<QList<InvitationResponse>>> invitations =
        script(QList<InvitationResponse>());
    // Songbook id to song count. Each entry gets its own override with a script the fixture does
    // not keep, so a count is fixed once overrides() has run.
    QHash<qint64, qint64> songbookCounts;
    bool setlistsBuilt = false;
    QUrl setlistDialog;
    QStringList portCalls;

    template <typename T> static std::shared_ptr<SourceScript<T>> script(T value)
    {
        auto s = std::make_shared<SourceScript<T>>();
        s->value = std::move(value);
        return s;
    }

    // Deduces the notifier type from the provider, so the script's value type has to match that
    // notifier's. The factory makes a fresh Scripted on each call, but all of them share the one
    // script and log.
    template <typename N, typename... Args>
    Override fake(const NotifierProvider<N> &provider,
                  std::shared_ptr<SourceScript<typename N::Value>> s, const QString &name,
                  Args... args)
    {
        // A local copy lets the factory capture the log without capturing the fixture.
        auto log = disposals;
        return provider.overrideWith([s, name, log, args...](Ref &ref) {
            return std::make_unique<Scripted<N>>(ref, s, name, log, args...);
        });
    }

    // Builds the list for a registry. With `setlistsBuilt` the result holds a pointer to this
    // fixture, so the fixture must outlive the registry that uses it.
    std::vector<Override> overrides()
    {
        using Kind = DerivedOrganizationsNotifier::Kind;
        std::vector<Override> list{
            appConfigProvider.overrideWithValue(AppConfig(
                {{QStringLiteral("API_BASE_URL"), QStringLiteral("http://127.0.0.1:9")}})),
            fake(allAccessibleSongbooksProvider, songbooks, QStringLiteral("songbooks")),
            fake(recentlyVisitedSongbooksProvider, visitedSongbooks, QStringLiteral("visited")),
            fake(recentlyOpenedSongsPageProvider, recentPage, QStringLiteral("recentPage")),
            fake(recentlyOpenedSongsApiProvider, recentSongs, QStringLiteral("recentSongs")),
            fake(accessibleOrganizationsProvider, organizations, QStringLiteral("accessible"),
                 Kind::accessible),
            fake(organizationsApiProvider, knownOrganizations, QStringLiteral("organizations")),
            fake(editableSetlistOrganizationsProvider, editableSetlists,
                 QStringLiteral("editableSetlists"), Kind::editableSetlists),
            fake(editableSongbookOrganizationsProvider, editableSongbooks,
                 QStringLiteral("editableSongbooks"), Kind::editableSongbooks),
            fake(userMeProvider, me, QStringLiteral("me")),
            fake(userInvitationsProvider, invitations, QStringLiteral("invitations")),
        };
        for (auto it = songbookCounts.begin(); it != songbookCounts.end(); ++it) {
            list.push_back(fake(songbookSongCountApiProvider(it.key()), script(it.value()),
                                QStringLiteral("songbookCount"), it.key()));
        }
        SongbookScreensPort songbookScreens;
        songbookScreens.createSongbookDialog =
            QUrl(QStringLiteral("qrc:/Songbooks/CreateEditSongbookDialog.qml"));
        list.push_back(songbookScreensPortProvider.overrideWithValue(songbookScreens));
        if (setlistsBuilt) {
            SetlistsPort port;
            port.createEditDialog = setlistDialog;
            // Only writes to the log, which places the set lists among the real disposals when a
            // test checks the order of a retry.
            port.invalidateSetlists = [this](ProviderContainer &) {
                disposals->append(QStringLiteral("setlists"));
            };
            // Derives a distinct count from the id: set 3 has 13 songs.
            port.songCount = [](Ref &, qint64 id) { return static_cast<int>(id) + 10; };
            list.push_back(setlistsPortProvider.overrideWithValue(port));
            // Watches the held value, so a later set() reaches whoever watches the port without an
            // invalidation.
            list.push_back(setlistsApiPortProvider.overrideWith(
                [](Ref &ref) { return ref.watch(heldSetlists); }));
        }
        return list;
    }
};

} // namespace melodeck::test
