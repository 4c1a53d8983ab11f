// The release manifest on any JSON, read for each desktop platform as the update source reads
// it, and each artifact's signed entry checked as the Linux installer checks it: once as it
// stands, and once signed anew with this target's key, so that the metadata rules behind the
// signature see the mutated payload. Failures are the update errors' own; a signed update that
// passes names the release server's own origin and one plain file of the offered release.
#include "../../fuzz_json.h"
#include "crypto/ed25519.h"
#include "features/app_updates/data/release_manifest.h"
#include "features/app_updates/domain/app_update_errors.h"
#include "features/app_updates/domain/signed_update.h"

#include <QUrl>

using namespace melodeck;
using namespace melodeck::fuzz;
using namespace Qt::StringLiterals;

namespace {

// The stand-in the seeds were taken from.
const QUrl &releaseServer()
{
    static const QUrl server(u"http://127.0.0.1:18931"_s);
    return server;
}

const QByteArray &privateKey()
{
    static const QByteArray key(32, '\x5a');
    return key;
}

const QString &publicKey()
{
    static const QString key = QString::fromLatin1(ed25519PublicKey(privateKey()).toBase64());
    return key;
}

template <typename Run> void expectUpdateErrors(Run &&run)
{
    try {
        run();
    } catch (const AppUpdateFormatError &) {
    } catch (const AppUpdateTypeError &) {
    }
}

void verifyEntry(const Json &entry, const QString &key, const AppUpdate &offer)
{
    expectUpdateErrors([&] {
        const SignedUpdate verified =
            SignedUpdate::verify(entry, publicKey(), key, offer, releaseServer());
        check(verified.url.scheme() == releaseServer().scheme() &&
              verified.url.host() == releaseServer().host() &&
              verified.url.port() == releaseServer().port());
        check(verified.size > 0 && verified.size <= kMaxSignedUpdateSize);
        const QString path = verified.url.path();
        check(path.startsWith(u"/melodeck/"_s) && !path.contains(u"/../"_s) &&
              !path.endsWith(u"/.."_s));
    });
}

// The entry with its payload signed by this target's key; the entry itself when its payload is
// no text.
Json resigned(const Json &entry)
{
    if (!entry.is_object() || !entry.contains("payload") || !entry["payload"].is_string())
        return entry;
    const QByteArray payload =
        QByteArray::fromBase64(QByteArray::fromStdString(entry["payload"].get<std::string>()));
    Json copy = entry;
    copy["signature"] = ed25519Sign(privateKey(), payload).toBase64().toStdString();
    return copy;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Json manifest = parsedJson(data, size);
    if (!manifest.is_object())
        return 0;
    const QUrl manifestUrl = releaseServer().resolved(QUrl(u"/melodeck/latest.json"_s));
    const AppVersionInfo installed{u"1.0.0"_s, u"1"_s};
    for (const AppUpdatePlatform platform :
         {AppUpdatePlatform::windows, AppUpdatePlatform::linux, AppUpdatePlatform::macos}) {
        expectUpdateErrors([&] {
            const auto offer = desktopOffer(manifest, manifestUrl, platform, installed);
            if (offer)
                check(offer->platform == platform && offer->version && offer->build);
        });
        // Over https, as in production.
        expectUpdateErrors([&] {
            static_cast<void>(desktopOffer(manifest, QUrl(u"https://downloads.example/x"_s),
                                           platform, installed));
        });
    }
    const auto artifacts = manifest.find("artifacts");
    if (artifacts == manifest.end() || !artifacts->is_object())
        return 0;
    AppUpdate offer{AppUpdatePlatform::linux, u"1.9.0"_s, 90};
    const auto version = manifest.find("version");
    const auto build = manifest.find("build");
    if (version != manifest.end() && version->is_string() && build != manifest.end() &&
        build->is_number_integer())
        offer =
            AppUpdate{AppUpdatePlatform::linux, QString::fromStdString(version->get<std::string>()),
                      build->get<qint64>()};
    for (const auto &[key, artifact] : artifacts->items()) {
        if (!artifact.is_object() || !artifact.contains("signed_update"))
            continue;
        const QString artifactKey = QString::fromStdString(key);
        verifyEntry(artifact["signed_update"], artifactKey, offer);
        verifyEntry(resigned(artifact["signed_update"]), artifactKey, offer);
    }
    return 0;
}
