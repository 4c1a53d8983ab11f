/*
 * Supplies the defaults for the hooks that carry song changes to other areas, so that the fan-out
 * can call each one without testing for it.
 */
#include "features/library/song_change_consumers.h"

#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<std::function<void(ProviderContainer &)>> setlistViewsInvalidationProvider{
    u"setlistViewsInvalidationProvider"_s,
    [](Ref &) { return std::function<void(ProviderContainer &)>([](ProviderContainer &) {}); }};

// The base class is itself the default: it reports no finished batch, which ends the fan-out's
// import step early.
const Provider<std::shared_ptr<ImportSongChangeConsumer>> importSongChangeConsumerProvider{
    u"importSongChangeConsumerProvider"_s,
    [](Ref &) { return std::make_shared<ImportSongChangeConsumer>(); }};

const Provider<SongChangeNotificationReader> songChangeNotificationReaderProvider{
    u"songChangeNotificationReaderProvider"_s,
    [](Ref &) -> SongChangeNotificationReader { return [](ProviderContainer &, qint64) {}; }};

} // namespace melodeck
