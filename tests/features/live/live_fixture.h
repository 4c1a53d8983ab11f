#pragma once

#include "../library/library_fixture.h"
#include "core/realtime_socket_sources.h"
#include "log_capture.h"

#include <QRandomGenerator>
#include <QTest>

#include <nlohmann/json.hpp>

namespace melodeck::test {

// A registry whose client talks to the fake service, signed in as mara@melodeck.test with the
// tokens "a-1" and "r-1", the back-off's jitter drawn from a seeded source, and the set-list
// socket's upgrades accepted.
struct LiveFixture
{
    static constexpr quint32 jitterSeed = 11;

    explicit LiveFixture(std::vector<Override> overrides = {})
        : client(withLiveOverrides(std::move(overrides)))
    {
        client.storeTokens(QStringLiteral("a-1"), QStringLiteral("r-1"));
        client.service.acceptWebSockets(QStringLiteral("/ws/setlist"));
    }

    FakeService &service() { return client.service; }
    ProviderContainer &container() { return *client.registry.container; }
    FakeClock &clock() { return client.registry.clock; }
    void settle()
    {
        client.registry.settle();
        QTest::qWait(50);
    }
    TestSession &session()
    {
        return static_cast<TestSession &>(container().notifier(authProvider));
    }

    ClientFixture client;

private:
    static std::vector<Override> withLiveOverrides(std::vector<Override> overrides)
    {
        auto generator = std::make_shared<QRandomGenerator>(jitterSeed);
        overrides.push_back(realtimeJitterProvider.overrideWithValue(std::function<Milliseconds()>(
            [generator] { return Milliseconds(generator->bounded(350)); })));
        overrides.push_back(authProvider.overrideWith([](Ref &ref) {
            return std::make_unique<TestSession>(ref, QStringLiteral("mara@melodeck.test"));
        }));
        return overrides;
    }
};

} // namespace melodeck::test
