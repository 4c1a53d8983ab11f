/*
 * Finds the release on offer along a separate route for each platform. Desktops go through
 * desktopManifest, getJson and desktopOffer; Android needs the channel reply alone; iOS takes the
 * storefront from the channel, then passes a getJson lookup to appStoreOffer. The routes share
 * only the injected client, messenger and settings. Replies are checked for their type before use,
 * because a QVariant of the wrong type converts silently to an empty value. A release that is not
 * newer gives nothing, whereas a malformed answer throws.
 */
#include "features/app_updates/data/app_update_source.h"

#include "features/app_updates/data/release_manifest.h"
#include "features/app_updates/data/update_channel.h"
#include "features/app_updates/domain/app_update_errors.h"
#include "features/app_updates/domain/app_version.h"
#include "json/bounded_json.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

AppUpdateSource::AppUpdateSource(AppUpdatePlatform platform, std::shared_ptr<HttpTransport> client,
                                 std::shared_ptr<MethodMessenger> messenger,
                                 ReleaseSettings settings)
    : m_platform(platform), m_client(std::move(client)), m_messenger(std::move(messenger)),
      m_settings(std::move(settings))
{
}

QCoro::Task<std::optional<AppUpdate>> AppUpdateSource::check(AppVersionInfo installed)
{
    switch (m_platform) {
    case AppUpdatePlatform::unsupported:
        throw AppUpdateUnsupportedError("Update checks are unavailable on this platform");
    case AppUpdatePlatform::android: {
        auto checking = checkAndroid(installed);
        co_return co_await checking;
    }
    case AppUpdatePlatform::ios: {
        auto checking = checkIos(installed);
        co_return co_await checking;
    }
    // Takes the platforms not named above, so a platform newly added to the enum would be checked
    // against the release manifest unless it gets a case of its own.
    default: {
        auto checking = checkDesktop(installed);
        co_return co_await checking;
    }
    }
}

QCoro::Task<std::optional<AppUpdate>> AppUpdateSource::checkDesktop(AppVersionInfo installed)
{
    auto locating = desktopManifest();
    const QUrl manifestUrl = co_await locating;
    // The manifest's address is kept for desktopOffer, because the scheme it came over decides
    // which artifact addresses count as valid.
    auto fetching = getJson(manifestUrl);
    const nlohmann::ordered_json manifest = co_await fetching;
    co_return desktopOffer(manifest, manifestUrl, m_platform, installed);
}

QCoro::Task<std::optional<AppUpdate>> AppUpdateSource::checkAndroid(AppVersionInfo installed)
{
    auto asking = callUpdateChannel(m_messenger, u"check"_s);
    const QVariant reply = co_await asking;
    // A reply that is no map converts to an empty one, so these lookups are harmless before the
    // type check below rejects it.
    const QVariantMap map = reply.toMap();
    const QVariant available = map.value(u"available"_s);
    if (reply.typeId() != QMetaType::QVariantMap || available.typeId() != QMetaType::Bool)
        throw AppUpdateFormatError("Missing Play update availability");
    if (!available.toBool())
        co_return std::nullopt;
    const QVariant build = map.value(u"build"_s);
    // The channel may deliver the number in either width; both fit the qint64 the offer holds. A
    // missing "build" has neither type and throws as well.
    if (build.typeId() != QMetaType::Int && build.typeId() != QMetaType::LongLong)
        throw AppUpdateTypeError("The Play update's \"build\" is not an integer");
    // The Android offer is known by its build number alone and leaves the version text empty; the
    // iOS offer does the reverse.
    AppUpdate offer{AppUpdatePlatform::android, std::nullopt, build.toLongLong()};
    if (offer.isNewerThan(installed))
        co_return offer;
    co_return std::nullopt;
}

QCoro::Task<std::optional<AppUpdate>> AppUpdateSource::checkIos(AppVersionInfo installed)
{
    auto asking = callUpdateChannel(m_messenger, u"storeContext"_s);
    const QVariant reply = co_await asking;
    // The \z matches only at the very end of the text, while $ would also accept a trailing line
    // break. "US" passes; "us", "USA" and "US" followed by a line break do not.
    static const QRegularExpression storefront(u"^[A-Z]{2}\\z"_s);
    const QVariant country = reply.toMap().value(u"country"_s);
    if (country.typeId() != QMetaType::QString || !storefront.match(country.toString()).hasMatch())
        throw AppUpdateFormatError("App Store storefront unavailable");
    // The lookup is tied to the device's own storefront, since an app can be listed in one country
    // and not in another.
    auto looking =
        getJson(m_settings.appStoreLookup, {{u"id"_s, QString::number(m_settings.appStoreId)},
                                            {u"entity"_s, u"software"_s},
                                            {u"country"_s, country.toString()}});
    const nlohmann::ordered_json lookup = co_await looking;
    AppUpdate offer = appStoreOffer(lookup, reply.toMap(), m_settings);
    if (offer.isNewerThan(installed))
        co_return offer;
    co_return std::nullopt;
}

// Checks the listing from the outside in: the list, its single entry, the app's identity, the
// required system version, and only then the offered version. Each step relies on the one before
// it.
AppUpdate appStoreOffer(const nlohmann::ordered_json &lookup, const QVariantMap &storeContext,
                        const ReleaseSettings &settings)
{
    const auto results = lookup.find("results");
    if (results == lookup.end() || !results->is_array())
        throw AppUpdateTypeError("The App Store lookup's \"results\" is not a list");
    // An empty list is a well-formed answer meaning the app is not listed, so it gets its own
    // message before the test for exactly one entry.
    if (results->empty())
        throw AppUpdateFormatError("App not listed in this storefront");
    if (results->size() != 1 || !results->front().is_object())
        throw AppUpdateFormatError("Unexpected App Store listing");
    const nlohmann::ordered_json &entry = results->front();
    const auto trackId = entry.find("trackId");
    const auto bundleId = entry.find("bundleId");
    // The order of the tests matters: an iterator is compared with end() before it is
    // dereferenced, and a value's type is tested before get(). Both identifiers must match the
    // settings, so a listing with the right id but another bundle is refused.
    if (trackId == entry.end() || !trackId->is_number_integer() ||
        trackId->get<qint64>() != settings.appStoreId || bundleId == entry.end() ||
        !bundleId->is_string() ||
        QString::fromStdString(bundleId->get<std::string>()) != settings.mobileBundleId)
        throw AppUpdateFormatError("Unexpected App Store listing");
    // The minimum is optional: when it is absent or not a text, the device's version is not
    // compared at all. When present, a result of zero, the device being exactly at the minimum,
    // passes.
    if (const auto minimum = entry.find("minimumOsVersion");
        minimum != entry.end() && minimum->is_string()) {
        const AppVersion required =
            parseAppVersion(QString::fromStdString(minimum->get<std::string>()));
        const AppVersion device = parseAppVersion(storeContext.value(u"osVersion"_s).toString());
        if (required.compareCore(device) > 0)
            throw AppUpdateUnsupportedError("Latest App Store release requires a newer OS");
    }
    const auto version = entry.find("version");
    if (version == entry.end() || !version->is_string())
        throw AppUpdateTypeError("The App Store listing's \"version\" is not a text");
    return AppUpdate{AppUpdatePlatform::ios, QString::fromStdString(version->get<std::string>()),
                     std::nullopt};
}

std::optional<QUrl> localTestManifest(const QVariant &configuration)
{
    // Anything but a map whose "localTest" is the boolean true means production; a text "true" or
    // a number 1 does not switch the test source on.
    const QVariantMap map = configuration.toMap();
    const QVariant localTest = map.value(u"localTest"_s);
    if (configuration.typeId() != QMetaType::QVariantMap || localTest.typeId() != QMetaType::Bool ||
        !localTest.toBool())
        return std::nullopt;
    const QVariant address = map.value(u"manifestUrl"_s);
    const QUrl url(address.toString(), QUrl::StrictMode);
    // The host is compared as text, so "localhost" fails. QUrl::port() gives -1 when the address
    // names no port, so the lower bound makes an explicit port compulsory.
    const bool valid = address.typeId() == QMetaType::QString && url.isValid() &&
                       url.scheme() == "http"_L1 && url.host() == "127.0.0.1"_L1 &&
                       url.port() >= 1 && url.port() <= 65535 &&
                       url.path() == "/melodeck/latest.json"_L1 && url.userInfo().isEmpty() &&
                       !url.hasQuery() && !url.hasFragment();
    // Once the test source is switched on, a bad address throws instead of falling back quietly to
    // production.
    if (!valid)
        throw AppUpdateFormatError("Invalid local macOS update test source");
    return url;
}

QCoro::Task<QUrl> AppUpdateSource::desktopManifest()
{
    // Only macOS asks the channel for a test source; the other platforms go directly to the
    // production manifest.
    if (m_platform != AppUpdatePlatform::macos)
        co_return m_settings.productionManifest();
    QVariant configuration;
    try {
        auto asking = callUpdateChannel(m_messenger, u"configuration"_s);
        configuration = co_await asking;
    } catch (const MissingPluginError &) {
        // An absent channel implementation counts as no test configuration. Errors of other types
        // are not caught here and end the check.
        co_return m_settings.productionManifest();
    }
    if (const std::optional<QUrl> local = localTestManifest(configuration))
        co_return *local;
    co_return m_settings.productionManifest();
}

QCoro::Task<nlohmann::ordered_json> AppUpdateSource::getJson(QUrl address,
                                                             QList<QPair<QString, QString>> query)
{
    ApiRequest request;
    request.path = address.toString(QUrl::FullyEncoded);
    request.query = std::move(query);
    // Held for the request: a source replaced meanwhile keeps its client until it answers.
    const std::shared_ptr<HttpTransport> client = m_client;
    auto sending = client->send(std::move(request));
    const ApiResponse reply = co_await sending;
    nlohmann::ordered_json json;
    try {
        json = parseJson(reply.rawBody);
    } catch (const nlohmann::json::exception &) {
        // Turns the JSON library's exception into the update feature's own error type, so callers
        // need not know the parser.
        throw AppUpdateFormatError("The reply is not JSON");
    }
    // Valid JSON such as a list or a bare number is refused too, since callers look up named
    // members in the result.
    if (!json.is_object())
        throw AppUpdateFormatError("The reply is not a JSON object");
    co_return json;
}

std::optional<AppUpdateUnavailableReason>
AppUpdateSource::unavailableReasonFor(std::exception_ptr error) const
{
    if (m_platform != AppUpdatePlatform::ios)
        return std::nullopt;
    try {
        // Rethrowing is how the stored exception's type is recovered. The pointer must hold an
        // exception, as rethrowing an empty one is undefined.
        std::rethrow_exception(error);
    } catch (const PlatformChannelError &failure) {
        // Code and message must both match exactly, so rewording the message on the platform side
        // would lose this reason. Other errors fall through and yield nothing.
        if (failure.code() == "unavailable"_L1 &&
            failure.message() == "Not an App Store installation"_L1)
            return AppUpdateUnavailableReason::appStoreInstallationRequired;
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace melodeck
