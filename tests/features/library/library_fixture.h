#pragma once

#include "../../core/client_test_support.h"
#include "features/auth/application/auth_notifier.h"
#include "features/library/song_cache_store.h"
#include "idle_frames.h"
#include "registry/provider_container.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace melodeck::test {

using Json = nlohmann::ordered_json;

// The session as a test sets it: signed in as the given e-mail from the start.
class TestSession : public AuthNotifier
{
public:
    TestSession(Ref &ref, std::optional<QString> email) : AuthNotifier(ref), m_email(email) {}

    void signIn(const QString &email)
    {
        setState(AsyncValue<AuthState>::data(AuthState{true, QStringLiteral("t"), {}, email}));
    }
    void signOut() { setState(AsyncValue<AuthState>::data(AuthState::signedOut())); }
    // A new session state for the same address, as a token refresh gives.
    void renewToken(const QString &token)
    {
        const AuthState now = state().value();
        setState(AsyncValue<AuthState>::data(AuthState{true, token, {}, now.email}));
    }

protected:
    QCoro::Task<AuthState> build() override
    {
        if (!m_email)
            co_return AuthState::signedOut();
        co_return AuthState{true, QStringLiteral("t"), {}, m_email};
    }

private:
    std::optional<QString> m_email;
};

// A JSON song as the service sends it.
inline Json songJson(qint64 id, const QString &title = QStringLiteral("Song"),
                     const QString &updatedAt = QStringLiteral("2026-01-01T10:00:00Z"),
                     std::optional<qint64> organizationId = std::nullopt)
{
    Json song{{"id", id},
              {"title", title.toStdString()},
              {"content", "[C]La la"},
              {"user_id", 7},
              {"is_favorite", false},
              {"tags", Json::array({"Hymn"})},
              {"created_at", "2025-12-01T10:00:00Z"},
              {"updated_at", updatedAt.toStdString()},
              {"version", 3}};
    if (organizationId)
        song["organization_id"] = *organizationId;
    return song;
}

// A JSON songbook as the service sends it.
inline Json songbookJson(qint64 id, const QString &name = QStringLiteral("Hymns"),
                         std::optional<qint64> organizationId = std::nullopt,
                         const QString &updatedAt = QStringLiteral("2026-01-01T10:00:00Z"))
{
    Json songbook{{"id", id},
                  {"name", name.toStdString()},
                  {"user_id", 7},
                  {"created_at", "2025-12-01T10:00:00Z"},
                  {"updated_at", updatedAt.toStdString()}};
    if (organizationId)
        songbook["organization_id"] = *organizationId;
    return songbook;
}

inline Json envelope(Json content)
{
    return Json{{"meta", {{"message", "ok"}}}, {"content", std::move(content)}};
}

inline Json pageOf(Json items, qint64 page, qint64 pageSize, qint64 total)
{
    return Json{{"meta", {{"page", page}, {"page_size", pageSize}, {"total_items", total}}},
                {"content", std::move(items)}};
}

// Songs first..last as a page.
inline Json songPage(qint64 first, qint64 last, qint64 page, qint64 pageSize, qint64 total)
{
    Json items = Json::array();
    for (qint64 id = first; id <= last; ++id)
        items.push_back(songJson(id, QStringLiteral("Song %1").arg(id)));
    return pageOf(std::move(items), page, pageSize, total);
}

// The signed-in user's own record, as "/user/me" answers it.
inline Json meJson()
{
    return Json{{"id", 7},
                {"email", "ann@example.com"},
                {"first_name", "Ann"},
                {"last_name", "Lee"},
                {"language_code", "en"}};
}

// A signed-in registry whose client talks to the fake service, with its own song maps.
struct LibraryFixture : ClientFixture
{
    // `overrides` come on top of the fixture's own.
    explicit LibraryFixture(std::vector<Override> overrides = {},
                            std::optional<QString> email = QStringLiteral("ann@example.com"))
        : LibraryFixture(std::make_shared<SongCacheStore>(), std::move(overrides), email)
    {
    }

    ProviderContainer &container() { return *registry.container; }
    TestSession &session()
    {
        return static_cast<TestSession &>(container().notifier(authProvider));
    }

    // Runs queued work and lets replies of the fake service arrive until `done`.
    template <typename F> bool waitUntil(F done, int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [&] {
                registry.settle();
                return done();
            },
            timeoutMs);
    }
    // Lets `ms` go by, with the registry's queued work run, so a check after it shows that
    // nothing (a request, a reload) happened meanwhile.
    void proveNothingHappensFor(int ms)
    {
        registry.settle();
        melodeck::test::proveNothingHappensFor(ms);
        registry.settle();
    }

    std::shared_ptr<SongCacheStore> store;

private:
    LibraryFixture(std::shared_ptr<SongCacheStore> songStore, std::vector<Override> overrides,
                   std::optional<QString> email)
        : ClientFixture(withSession(std::move(overrides), songStore, email)),
          store(std::move(songStore))
    {
        storeTokens(jwtExpiringAt(now().addSecs(36000)), QStringLiteral("refresh-1"));
        // The session settles before any list asks for it.
        static_cast<void>(melodeck::test::settle(container().notifier(authProvider).future()));
    }

    static std::vector<Override> withSession(std::vector<Override> overrides,
                                             std::shared_ptr<SongCacheStore> songStore,
                                             std::optional<QString> email)
    {
        overrides.push_back(songCacheStoreProvider.overrideWithValue(std::move(songStore)));
        overrides.push_back(
            authProvider.overrideWith([email](Ref &ref) -> std::unique_ptr<AuthNotifier> {
                return std::make_unique<TestSession>(ref, email);
            }));
        return overrides;
    }
};

} // namespace melodeck::test
