#include "features/library/song_change_consumers.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<std::shared_ptr<SongChangeConsumers>> songChangeConsumersProvider{
    u"songChangeConsumersProvider"_s,
    [](Ref &) { return std::make_shared<SongChangeConsumers>(); }};

const Provider<SongChangeNotificationReader> songChangeNotificationReaderProvider{
    u"songChangeNotificationReaderProvider"_s,
    [](Ref &) -> SongChangeNotificationReader { return [](ProviderContainer &, qint64) {}; }};

} // namespace melodeck
