/*
 * Keeps the chosen diagram instrument under a preference key built from the setting name, device
 * id and user e-mail. The constructor watches the preferences, session and device id, so a change
 * in one of them rebuilds the notifier, which computes a new key and reads that key's value.
 * select() updates the state first and then writes under the key of the current build.
 */
#include "features/chord_diagrams/chord_diagram_preferences.h"

#include "core/device_identity_service.h"
#include "core/settings_cache_keys.h"
#include "features/auth/application/auth_notifier.h"
#include "preferences/shared_preferences_provider.h"
#include "registry/qml_holder.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Anything other than "piano", including a missing value or a failed read, becomes guitar.
ChordDiagramInstrument readStored(PreferencesStore *preferences, const QString &key)
{
    try {
        return preferences->getString(key) == u"piano"_s ? ChordDiagramInstrument::piano
                                                         : ChordDiagramInstrument::guitar;
    } catch (...) {
        return ChordDiagramInstrument::guitar;
    }
}

} // namespace

ChordDiagramPreferences::ChordDiagramPreferences(Ref &ref)
    : Notifier<ChordDiagramInstrument>(ref, ChordDiagramInstrument::guitar)
{
    PreferencesStore *preferences = ref.watch(sharedPreferencesProvider);
    const AsyncValue<AuthState> session = ref.watch(authProvider);
    const QString deviceId = ref.watch(deviceIdProvider);
    std::optional<QString> scope;
    // While the session loads or has no e-mail, the stored e-mail stands in, so a user whose
    // e-mail is already stored gets the same key before and after loading.
    if (session.hasValue() && !session.isLoading() && session.value().email)
        scope = session.value().email;
    else
        scope = preferences->getString(QString::fromLatin1(AuthNotifier::emailPreference));
    m_key = settingsDeviceCacheKey(QString::fromLatin1(settingName), deviceId, scope);
    setState(readStored(preferences, m_key));
}

// Nothing is awaited, so the state and the write attempt are both done when the call returns; the
// overload below can therefore drop the task.
QCoro::Task<void> ChordDiagramPreferences::select(ChordDiagramInstrument instrument)
{
    setState(instrument);
    try {
        ref().read(sharedPreferencesProvider)->setString(m_key, instrumentName(instrument));
    } catch (...) {
        // The choice stays shown; the next rebuild reads what was stored.
    }
    co_return;
}

void ChordDiagramPreferences::select(const QString &instrument)
{
    // Unknown names select guitar, matching readStored().
    select(instrument == u"piano"_s ? ChordDiagramInstrument::piano
                                    : ChordDiagramInstrument::guitar);
}

const NotifierProvider<ChordDiagramPreferences> chordDiagramInstrumentProvider{
    u"chordDiagramInstrumentProvider"_s};

void registerChordDiagramHolders()
{
    QmlHolderCatalog::addProvider(u"chordDiagramInstrumentProvider"_s,
                                  chordDiagramInstrumentProvider);
}

} // namespace melodeck
