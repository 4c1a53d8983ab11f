/*
 * Keeps the output display settings in both the preferences store and a notifier's state, and
 * picks from them where the output opens. The state is read from the store at construction; after
 * that a change is written to the store first and then to the state. A display settled on while
 * choosing the target goes through the same notifier, so the next opening can find it by its id.
 */
#include "features/lyrics_presentation/output/presentation_output_preferences.h"

#include "preferences/shared_preferences_provider.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

PresentationOutputPreferences readPreferences(PreferencesStore &store)
{
    // A flag that was never stored reads as off.
    return PresentationOutputPreferences{
        store.getBool(kPresentationOutputAutomaticPreference).value_or(false),
        store.getString(kPresentationOutputDisplayIdPreference),
        store.getString(kPresentationOutputDisplayNamePreference)};
}

} // namespace

PresentationOutputPreferencesNotifier::PresentationOutputPreferencesNotifier(Ref &ref)
    : Notifier<PresentationOutputPreferences>(ref,
                                              readPreferences(*ref.read(sharedPreferencesProvider)))
{
}

void PresentationOutputPreferencesNotifier::selectDisplay(const PresentationOutputDisplay &display)
{
    PreferencesStore &store = *ref().read(sharedPreferencesProvider);
    store.setString(kPresentationOutputDisplayIdPreference, display.id);
    store.setString(kPresentationOutputDisplayNamePreference, display.name);
    setState({state().automatic, display.id, display.name});
}

void PresentationOutputPreferencesNotifier::setAutomatic(bool automatic)
{
    ref()
        .read(sharedPreferencesProvider)
        ->setBool(kPresentationOutputAutomaticPreference, automatic);
    setState({automatic, state().displayId, state().displayName});
}

const NotifierProvider<PresentationOutputPreferencesNotifier> presentationOutputPreferencesProvider{
    u"presentationOutputPreferencesProvider"_s};

QCoro::Task<PresentationOutputTargetChoice>
choosePresentationOutputTarget(PresentationOutputPreferencesNotifier &preferences,
                               std::function<PresentationOutputDisplays()> discover,
                               PresentationOutputDisplayChooser chooser)
{
    using Kind = PresentationOutputTargetChoice::Kind;
    // Returns before discovery runs; the default choice is floating with no notice.
    if (!preferences.state().automatic)
        co_return PresentationOutputTargetChoice{};
    PresentationOutputDisplays displays;
    try {
        displays = discover();
    } catch (const std::exception &) {
        // A failed discovery still lets the output open; only exceptions derived from
        // std::exception are turned into this notice.
        co_return PresentationOutputTargetChoice{Kind::floating, std::nullopt,
                                                 u"presentation.display_detection_failed"_s};
    }
    const QList<PresentationOutputDisplay> outputs = displays.outputDisplays();
    if (outputs.isEmpty())
        co_return PresentationOutputTargetChoice{Kind::floating, std::nullopt,
                                                 u"presentation.no_external_display"_s};
    // Taken before the wait, because the notifier may be gone by the time the chooser answers.
    auto guard = preferences.aliveGuard();
    std::optional<PresentationOutputDisplay> target =
        displays.automaticTarget(preferences.state().displayId);
    if (!target) {
        auto choosing = chooser(outputs);
        target = co_await choosing;
    }
    // A dismissed chooser leaves the stored display as it was.
    if (!target)
        co_return PresentationOutputTargetChoice{Kind::cancelled, std::nullopt, std::nullopt};
    // If the id of display A is stored but B is the only external one, B is chosen and replaces A.
    // With the notifier gone, the target is still returned, just not stored.
    if (guard)
        preferences.selectDisplay(*target);
    co_return PresentationOutputTargetChoice{Kind::onDisplay, target, std::nullopt};
}

} // namespace melodeck
