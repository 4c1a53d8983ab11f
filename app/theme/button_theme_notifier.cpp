/*
 * Holds the accent and keeps the notifier's state, the account's preferences entry and the service
 * in step. A local change sets the state, writes the entry and then queues a delayed patch. A
 * remote change stops the waiting patch and updates just state and entry. Quick local changes
 * share one timer, so the last of them is what goes out.
 */
#include "theme/button_theme_notifier.h"

#include "core/settings_cache_keys.h"
#include "preferences/shared_preferences_provider.h"
#include "theme/app_button_theme.h"
#include "theme/app_settings_patch_sender.h"
#include "theme/session_email_provider.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAccent, "melodeck.accent", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

const NotifierProvider<ButtonThemeNotifier> buttonThemeProvider{u"buttonThemeProvider"_s};

namespace {

// A missing session e-mail falls back to the stored one; a blank result counts as no account.
std::optional<QString> accountEmail(Ref &ref, PreferencesStore *preferences)
{
    std::optional<QString> email = ref.watch(sessionEmailProvider);
    if (!email)
        email = preferences->getString(u"auth_email"_s);
    if (email && email->trimmed().isEmpty())
        return std::nullopt;
    return email;
}

} // namespace

ButtonThemeNotifier::Stored ButtonThemeNotifier::readStored(Ref &ref)
{
    PreferencesStore *preferences = ref.watch(sharedPreferencesProvider);
    const QString key =
        settingsAccountCacheKey(u"app_theme_index"_s, accountEmail(ref, preferences));
    // Text is tried first, then the older index under the same key. Without a valid preset, indigo
    // is used and nothing is written.
    if (const auto text = preferences->getString(key))
        return {appButtonThemeFromStorageValue(*text), key};
    const auto legacyIndex = preferences->getInt(key);
    const auto preset = legacyIndex ? appButtonThemeAt(*legacyIndex) : std::nullopt;
    if (!preset)
        return {appButtonThemeColors(AppButtonTheme::indigo), key};
    const ButtonThemeColors colors = appButtonThemeColors(*preset);
    try {
        // Older versions stored the preset's index; keep the text form from now on.
        preferences->setString(key, appButtonThemeStorageValue(colors));
    } catch (const PreferencesError &error) {
        qCWarning(lcAccent) << "Could not rewrite the stored accent:" << error.what();
    }
    return {colors, key};
}

// Delegating lets one read supply both the first state and the key, so the two belong together.
ButtonThemeNotifier::ButtonThemeNotifier(Ref &ref) : ButtonThemeNotifier(ref, readStored(ref)) {}

ButtonThemeNotifier::ButtonThemeNotifier(Ref &ref, Stored stored)
    : Notifier<ButtonThemeColors>(ref, std::move(stored.colors)),
      m_preferences(ref.watch(sharedPreferencesProvider)), m_themeCacheKey(std::move(stored.key)),
      m_patchTimer(std::make_unique<ClockTimer>(ref.clock()))
{
    ref.onDispose([timer = m_patchTimer.get()] { timer->stop(); });
}

QCoro::Task<> ButtonThemeNotifier::setColors(ButtonThemeColors colors)
{
    // Just the pair is taken from the argument, which is why setColorPair can leave the other two
    // fields empty.
    setState(customAppButtonTheme(colors.primary, colors.secondary));
    const QString storageValue = appButtonThemeStorageValue(state());
    m_preferences->setString(m_themeCacheKey, storageValue);
    queueRemotePatch(storageValue);
    co_return;
}

void ButtonThemeNotifier::setColorPair(const QColor &primary, const QColor &secondary)
{
    // The lambda captures nothing: parameters live in the coroutine frame, while captures would
    // die with the temporary lambda. Nobody awaits the task, so a failed write has to be caught
    // here.
    [](ButtonThemeNotifier *self, ButtonThemeColors colors) -> QCoro::Task<> {
        try {
            co_await self->setColors(std::move(colors));
        } catch (const PreferencesError &error) {
            qCWarning(lcAccent) << "Could not store the accent:" << error.what();
        }
    }(this, {primary, secondary, {}, {}});
}

QCoro::Task<> ButtonThemeNotifier::applyRemoteTheme(QString storageValue)
{
    m_applyingRemoteTheme = true;
    // Stopped first, or an older local accent could go out later and overwrite the one just
    // received.
    m_patchTimer->stop();
    setState(appButtonThemeFromStorageValue(storageValue));
    try {
        m_preferences->setString(m_themeCacheKey, appButtonThemeStorageValue(state()));
    } catch (...) {
        // The flag must also drop on failure, or queueRemotePatch would ignore later local
        // changes.
        m_applyingRemoteTheme = false;
        throw;
    }
    m_applyingRemoteTheme = false;
    co_return;
}

void ButtonThemeNotifier::queueRemotePatch(const QString &storageValue)
{
    if (m_applyingRemoteTheme)
        return;
    // The text is captured by value because the caller's string may be gone when the timer fires.
    m_patchTimer->start(kPatchDelay, [this, storageValue] {
        if (mounted())
            sendPatch(storageValue);
    });
}

QCoro::Task<> ButtonThemeNotifier::sendPatch(QString storageValue)
{
    nlohmann::ordered_json patch = nlohmann::ordered_json::object();
    patch["app_theme_index"] = storageValue.toStdString();
    try {
        const auto sender = ref().read(appSettingsPatchSenderProvider);
        co_await sender->send(std::move(patch));
    } catch (const std::exception &error) {
        // The accent stays stored locally and goes out with the next change.
        qCInfo(lcAccent) << "Accent not sent:" << error.what();
    }
}

} // namespace melodeck
