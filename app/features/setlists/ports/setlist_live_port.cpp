#include "features/setlists/ports/setlist_live_port.h"

#include "features/setlists/application/setlists_notifier.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

LiveSongRequestPosition liveSongRequestPositionFromWire(const QString &text)
{
    if (text == "now"_L1)
        return LiveSongRequestPosition::now;
    if (text == "next"_L1)
        return LiveSongRequestPosition::next;
    if (text == "end"_L1)
        return LiveSongRequestPosition::end;
    return LiveSongRequestPosition::unknown;
}

QString wireForm(LiveSongRequestPosition position)
{
    switch (position) {
    case LiveSongRequestPosition::now:
        return u"now"_s;
    case LiveSongRequestPosition::next:
        return u"next"_s;
    case LiveSongRequestPosition::end:
        return u"end"_s;
    case LiveSongRequestPosition::unknown:
        break;
    }
    return u"unknown"_s;
}

namespace {

SetlistLivePort defaultLivePort()
{
    SetlistLivePort port;
    port.deleteSetlist = [](ProviderContainer &container, qint64 setlistId) -> QCoro::Task<void> {
        co_await container.notifier(setlistsApiProvider).deleteSetlist(setlistId);
    };
    return port;
}

} // namespace

const Provider<SetlistLivePort> setlistLivePortProvider{u"setlistLivePortProvider"_s,
                                                        [](Ref &) { return defaultLivePort(); }};

} // namespace melodeck
