/*
 * Holds the defaults of three hooks, which stay in force until an override replaces them.
 */
#include "features/auth/application/auth_screen_hooks.h"

#include "features/auth/presentation/auth_screen_urls.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<QUrl> mainScreenUrlProvider{
    u"mainScreenUrlProvider"_s, [](Ref &) { return authScreenUrl(u"PlaceholderMainScreen"_s); }};

// The outer lambda builds the value and the inner one is the hook itself. It is a callable that
// does nothing, since calling an empty std::function would throw.
const Provider<StartScreenHook> startScreenHookProvider{
    u"startScreenHookProvider"_s,
    [](Ref &) -> StartScreenHook { return [](ProviderContainer &) {}; }};

const Provider<SplashRemover> splashRemoverProvider{u"splashRemoverProvider"_s,
                                                    [](Ref &) -> SplashRemover { return [] {}; }};

} // namespace melodeck
