#include "features/library/song_change_consumers.h"

#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void SongChangeConsumers::invalidateSetlistViews(ProviderContainer &container)
{
    container.read(setlistViewsInvalidationProvider)(container);
}

const Provider<std::shared_ptr<SongChangeConsumers>> songChangeConsumersProvider{
    u"songChangeConsumersProvider"_s,
    [](Ref &) { return std::make_shared<SongChangeConsumers>(); }};

const Provider<SongChangeNotificationReader> songChangeNotificationReaderProvider{
    u"songChangeNotificationReaderProvider"_s,
    [](Ref &) -> SongChangeNotificationReader { return [](ProviderContainer &, qint64) {}; }};

const Provider<std::function<void(ProviderContainer &)>> setlistViewsInvalidationProvider{
    u"setlistViewsInvalidationProvider"_s,
    [](Ref &) { return std::function<void(ProviderContainer &)>([](ProviderContainer &) {}); }};

} // namespace melodeck
