#pragma once

#include "../setlists/setlists_fixture.h"
#include "core/realtime_socket_sources.h"
#include "log_capture.h"

#include <QRandomGenerator>
#include <QTest>

namespace melodeck::test {

// The set lists' fixture (signed in as ann@example.com, user 7) with the tokens "a-1" and
// "r-1" stored, the back-off's jitter drawn from a seeded source and the set-list socket's
// upgrades accepted.
struct LiveFixture : SetlistsFixture
{
    static constexpr quint32 jitterSeed = 11;

    explicit LiveFixture(std::vector<Override> overrides = {})
        : SetlistsFixture(withJitter(std::move(overrides)))
    {
        storeTokens(QStringLiteral("a-1"), QStringLiteral("r-1"));
        service.acceptWebSockets(QStringLiteral("/ws/setlist"));
    }

    FakeClock &clock() { return registry.clock; }

private:
    static std::vector<Override> withJitter(std::vector<Override> overrides)
    {
        auto generator = std::make_shared<QRandomGenerator>(jitterSeed);
        overrides.push_back(realtimeJitterProvider.overrideWithValue(std::function<Milliseconds()>(
            [generator] { return Milliseconds(generator->bounded(350)); })));
        return overrides;
    }
};

} // namespace melodeck::test
