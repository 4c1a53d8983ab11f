/*
 * Serves a release manifest, the artifact files it names and a small download page, all on open
 * routes. Each request works out the offered release afresh and derives the artifact bytes from
 * the release and the file name, so the signing key pair is the only thing this code keeps on
 * disk. The manifest handler walks the artifact table, builds each address and signs the Linux
 * entries. The file handler regenerates the same bytes for a listed name, which is why a download
 * matches the size and digest signed in the manifest.
 */
#include "api_error.h"
#include "body_reader.h"
#include "routes.h"

#include "core/app_version_info.h"
#include "crypto/ed25519.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// The folder name links the manifest to the download route: version 1.4.0 with build 27 gives
// "1.4.0-b27", and the route compares its first text segment with that whole string.
struct Release
{
    QString version;
    qint64 build = 0;

    QString folder() const { return version + u"-b"_s + QString::number(build); }
};

Release offeredRelease(const StandinOptions &options)
{
    // Both options must be present. With only one of them set, version and build both come from
    // the running program, so the pair is never mixed from two sources.
    if (options.offerVersion && options.offerBuild)
        return {*options.offerVersion, *options.offerBuild};
    const AppVersionInfo own = AppVersionInfo::current();
    // A build text that is not a number becomes 0 here.
    return {own.version, own.build.toLongLong()};
}

// Artifact key → file name of each published artifact.
const QList<QPair<const char *, QString>> &artifactFiles()
{
    // Built once and returned by reference, so separate calls give iterators into the same list;
    // the search in the file route relies on that.
    static const QList<QPair<const char *, QString>> files{
        {"windows-x64-installer", u"Melodeck-Setup.exe"_s},
        {"windows-x64-portable", u"Melodeck-Portable.zip"_s},
        {"linux-x64-deb", u"melodeck.deb"_s},
        {"linux-x64-appimage", u"Melodeck.AppImage"_s},
    };
    return files;
}

// Stand-in bytes of an artifact: the same for the same release and file.
QByteArray artifactBytes(const Release &release, const QString &file)
{
    // For release 1.4.0-b27 and melodeck.deb the line is 32 bytes with its newline, and 64 repeats
    // make a file of 2048 bytes.
    const QByteArray line = "Melodeck " + release.folder().toUtf8() + ' ' + file.toUtf8() + '\n';
    return line.repeated(64);
}

// The release signing key of this data folder, made on first use. Its public half is written
// beside it as "update_public_key.txt", the form the program's build bundles.
QByteArray signingKey(const ServiceState &state)
{
    const QDir folder(state.dataFolder);
    QFile keyFile(folder.filePath(u"release_signing_key.txt"_s));
    if (keyFile.open(QIODevice::ReadOnly)) {
        const QByteArray key = QByteArray::fromBase64(keyFile.readAll().trimmed());
        // A stored key counts only if a public key can be derived from it. Otherwise control falls
        // through to a new pair that overwrites the file, and copies of the earlier public key no
        // longer verify new signatures.
        if (!ed25519PublicKey(key).isEmpty())
            return key;
        // QFile refuses to open a file that is already open, so the read handle has to go before
        // the write below.
        keyFile.close();
    }
    const Ed25519KeyPair pair = ed25519Generate();
    // The exception reaches the router, which answers the request with a 500.
    if (!keyFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("Cannot write the release signing key");
    // The permissions are narrowed while the file is still empty, before the private key is
    // written to it.
    keyFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    keyFile.write(pair.privateKey.toBase64() + '\n');
    QFile publicFile(folder.filePath(u"update_public_key.txt"_s));
    if (publicFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        publicFile.write(pair.publicKey.toBase64() + '\n');
    return pair.privateKey;
}

// The signed metadata of a Linux artifact: exactly its file, size and digest.
Json signedEntry(const QByteArray &key, const Release &release, const char *target,
                 const QString &file, const QString &url)
{
    const QByteArray bytes = artifactBytes(release, file);
    const Json metadata{
        {"schema", 1},
        {"target", target},
        {"version", release.version.toStdString()},
        {"build", release.build},
        {"url", url.toStdString()},
        {"file", file.toStdString()},
        {"sha256",
         QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString()},
        {"size", bytes.size()},
    };
    // The signature covers these exact bytes, and the same bytes travel as base64 in "payload". A
    // client can verify what it decodes without having to serialise the JSON again in the same key
    // order and spacing.
    const QByteArray payload = QByteArray::fromStdString(metadata.dump());
    return Json{{"payload", payload.toBase64().toStdString()},
                {"signature", ed25519Sign(key, payload).toBase64().toStdString()}};
}

} // namespace

void addReleaseRoutes(Router &router, ServiceState &state)
{
    router.add(u"GET"_s, u"/melodeck/latest.json"_s, Access::Open, [&state](RouteContext &context) {
        requireNoBody(context);
        const QueryReader query(context.request().query, {});
        const Release release = offeredRelease(state.options);
        const QByteArray key = signingKey(state);
        Json artifacts = Json::object();
        for (const auto &[target, file] : artifactFiles()) {
            const QString url = state.baseUrl + u"/melodeck/"_s + release.folder() + u'/' + file;
            Json entry{{"url", url.toStdString()}};
            // Windows entries carry their address alone.
            if (QByteArray(target).startsWith("linux-"))
                entry["signed_update"] = signedEntry(key, release, target, file, url);
            artifacts[target] = std::move(entry);
        }
        return HttpReply::json(200, Json{{"version", release.version.toStdString()},
                                         {"build", release.build},
                                         {"artifacts", std::move(artifacts)}});
    });

    // This pattern has three segments and the manifest path has two, so the two routes cannot
    // match the same request.
    router.add(
        u"GET"_s, u"/melodeck/{text}/{text}"_s, Access::Open, [&state](RouteContext &context) {
            requireNoBody(context);
            const QueryReader query(context.request().query, {});
            const Release release = offeredRelease(state.options);
            const QString &file = context.text(1);
            const bool known = std::any_of(artifactFiles().cbegin(), artifactFiles().cend(),
                                           [&](const auto &entry) { return entry.second == file; });
            // Only the release offered now is served: once the build moves from 27 to 28, an
            // address under "1.4.0-b27" gives a 404, as does a file name outside the artifact
            // table.
            if (context.text(0) != release.folder() || !known)
                throw ApiError(404, u"NOT_FOUND"_s, u"No such release file"_s);
            return HttpReply{200, "application/octet-stream", artifactBytes(release, file), {}};
        });

    router.add(u"GET"_s, u"/download"_s, Access::Open, [&state](RouteContext &context) {
        requireNoBody(context);
        const QueryReader query(context.request().query, {});
        const Release release = offeredRelease(state.options);
        const QByteArray page = "<!doctype html><title>Download Melodeck</title><h1>Melodeck " +
                                release.version.toUtf8() + " (" +
                                QByteArray::number(release.build) + ")</h1>";
        return HttpReply{200, "text/html; charset=utf-8", page, {}};
    });
}

} // namespace melodeck::standin
