#include "startup_hooks.h"

namespace melodeck {

const Provider<ChordCatalogRefresh> chordCatalogRefreshProvider{
    QStringLiteral("chordCatalogRefreshProvider"),
    [](Ref &) -> ChordCatalogRefresh { return []() -> QCoro::Task<> { co_return; }; }};

const Provider<AppUpdateCheck> appUpdateCheckProvider{
    QStringLiteral("appUpdateCheckProvider"),
    [](Ref &) -> AppUpdateCheck { return [](bool) -> QCoro::Task<> { co_return; }; }};

} // namespace melodeck
