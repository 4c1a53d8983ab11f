/*
 * Returns two overrides and starts nothing itself: the deep link notifier is looked up and
 * initialised only when the start screen hook is called with its container.
 */
#include "shell/shell_overrides.h"

#include "features/auth/application/auth_screen_hooks.h"
#include "shell/deep_links/deep_link_notifier.h"
#include "shell/ports/tab_screens.h"

using namespace Qt::StringLiterals;

namespace melodeck {

std::vector<Override> shellProviderOverrides()
{
    return {
        mainScreenUrlProvider.overrideWithValue(shellScreenUrl(u"MainScreen"_s)),
        startScreenHookProvider.overrideWithValue([](ProviderContainer &container) {
            container.notifier(deepLinkProvider).initialize();
        }),
    };
}

} // namespace melodeck
