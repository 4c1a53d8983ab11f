#include "features/account/account_overrides.h"

#include "features/account/application/settings_consumers.h"
#include "features/account/application/settings_notifier.h"
#include "features/chords/chord_notation_provider.h"
#include "features/viewer/account_display_defaults.h"
#include "registry/qml_holder.h"

using namespace Qt::StringLiterals;

namespace melodeck {

std::vector<Override> accountProviderOverrides()
{
    return {
        remoteSettingsApplierProvider.overrideWith(
            [](Ref &ref) { return settingsRemoteApplier(ref.container()); }),
        chordNotationProvider.overrideWith(
            [](Ref &ref) { return ref.watch(settingsChordNotationProvider); }),
        accountDisplayDefaultsProvider.overrideWith(
            [](Ref &ref) { return accountDisplayDefaultsOf(ref.watch(settingsNotifierProvider)); }),
        inlineChordAutocompleteProvider.overrideWith([](Ref &ref) {
            return std::unique_ptr<InlineChordAutocompleteNotifier>(
                std::make_unique<SettingsInlineChordAutocomplete>(ref));
        }),
    };
}

void registerAccountQmlHolders()
{
    QmlHolderCatalog::addProvider(u"settingsNotifierProvider"_s, settingsNotifierProvider);
}

} // namespace melodeck
