/*
 * Reads the microphone consent switches from the registry and grants access only when none of the
 * three is set to Deny. Both isGranted and request read them afresh, so a switch the user has
 * changed counts at the next call.
 */
#include "microphone/windows_microphone_permission.h"

#include "url_opener/url_opener.h"

#include <QSettings>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QString kConsentStore =
    u"\\Software\\Microsoft\\Windows\\CurrentVersion\\CapabilityAccessManager\\ConsentStore\\microphone"_s;

// A switch that is absent counts as allowed, as Windows treats it.
bool allows(const QString &key)
{
    const QSettings settings(key, QSettings::NativeFormat);
    // Only Deny refuses, in any letter case; another value, even an unexpected one, passes as
    // allowed.
    return settings.value(u"Value"_s, u"Allow"_s)
               .toString()
               .compare(u"Deny"_s, Qt::CaseInsensitive) != 0;
}

bool microphoneAllowed()
{
    return allows(u"HKEY_LOCAL_MACHINE"_s + kConsentStore) &&
           allows(u"HKEY_CURRENT_USER"_s + kConsentStore) &&
           allows(u"HKEY_CURRENT_USER"_s + kConsentStore + u"\\NonPackaged"_s);
}

} // namespace

WindowsMicrophonePermission::WindowsMicrophonePermission(std::shared_ptr<UrlOpener> urlOpener)
    : m_urlOpener(std::move(urlOpener))
{
}

QCoro::Task<bool> WindowsMicrophonePermission::isGranted()
{
    co_return microphoneAllowed();
}

QCoro::Task<bool> WindowsMicrophonePermission::request()
{
    co_return microphoneAllowed();
}

QCoro::Task<bool> WindowsMicrophonePermission::openSystemSettings()
{
    // Without an opener the answer is false, the same as on a platform with no settings page.
    co_return m_urlOpener && m_urlOpener->open(QUrl(u"ms-settings:privacy-microphone"_s));
}

} // namespace melodeck
