/*
 * Holds the on/off setting for inline chord suggestions, read from the preferences at construction
 * and on when nothing is stored.
 */
#include "features/editor/inline_chord_autocomplete.h"

#include "preferences/preferences_store.h"
#include "preferences/shared_preferences_provider.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace melodeck {

Q_LOGGING_CATEGORY(lcEditorSettings, "melodeck.editor.settings", QtInfoMsg)

InlineChordAutocompleteNotifier::InlineChordAutocompleteNotifier(Ref &ref)
    : Notifier<bool>(ref, ref.watch(sharedPreferencesProvider)
                              ->getBool(QString::fromLatin1(kPreferenceKey))
                              .value_or(true))
{
}

void InlineChordAutocompleteNotifier::setInlineChordAutocomplete(bool enabled)
{
    // The state changes before the write, so a failed save still takes effect for this run. A
    // PreferencesError is only logged; other exceptions pass to the caller.
    setState(enabled);
    try {
        ref()
            .read(sharedPreferencesProvider)
            ->setBool(QString::fromLatin1(kPreferenceKey), enabled);
    } catch (const PreferencesError &error) {
        qCWarning(lcEditorSettings) << "Could not store the suggestion display:" << error.what();
    }
}

// registerEditorQmlHolders() registers the provider under this same name.
const NotifierProvider<InlineChordAutocompleteNotifier> inlineChordAutocompleteProvider{
    u"inlineChordAutocompleteProvider"_s};

} // namespace melodeck
