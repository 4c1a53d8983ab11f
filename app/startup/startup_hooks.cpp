/*
 * Supplies the default bodies of the start-up work: the chord catalogue refresh does real work,
 * the other two do nothing until overridden.
 */
#include "startup_hooks.h"

#include "features/chords/chord_catalog_providers.h"

namespace melodeck {

const Provider<ChordCatalogRefresh> chordCatalogRefreshProvider{
    QStringLiteral("chordCatalogRefreshProvider"), [](Ref &ref) -> ChordCatalogRefresh {
        // The notifier is looked up at each call through a captured reference, so the function
        // must not outlive its container.
        return [&container = ref.container()]() -> QCoro::Task<> {
            return container.notifier(chordCatalogProvider).refresh();
        };
    }};

const Provider<AppUpdateCheck> appUpdateCheckProvider{
    QStringLiteral("appUpdateCheckProvider"),
    [](Ref &) -> AppUpdateCheck { return [](bool) -> QCoro::Task<> { co_return; }; }};

const Provider<ScreenPreparation> screenPreparationProvider{
    QStringLiteral("screenPreparationProvider"), [](Ref &) -> ScreenPreparation { return [] {}; }};

} // namespace melodeck
