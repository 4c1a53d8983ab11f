/*
 * Checks a signed release entry and later the file downloaded for it. SignedUpdate::verify decodes
 * the entry, checks the signature over the raw payload bytes, and only then parses them and
 * compares each field with the expected release. Its result carries the address, size and digest;
 * verifyDownload compares the last two with the file on disk. Hashing runs on a worker that shares
 * nothing with the calling thread but an atomic cancel flag.
 */
#include "features/app_updates/domain/signed_update.h"

#include "async/background_work.h"
#include "core/api_client_error.h"
#include "crypto/ed25519.h"
#include "crypto/sha256.h"
#include "features/app_updates/domain/app_update_errors.h"
#include "json/bounded_json.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// One text for every rule in metadataMatches, so the error does not tell which rule failed.
constexpr auto kMismatch = "Update metadata does not match this release";

// A missing key gives a shared null value, so callers need only test the kind and not the presence
// as well. The result refers into `object`, which must outlive it.
const nlohmann::ordered_json &member(const nlohmann::ordered_json &object, const char *key)
{
    static const nlohmann::ordered_json missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

QString textMember(const nlohmann::ordered_json &object, const char *key, const char *what)
{
    const auto &value = member(object, key);
    if (!value.is_string())
        throw AppUpdateTypeError(std::string(what) + " \"" + key + "\" is not a text");
    return QString::fromStdString(value.get<std::string>());
}

// The release server's own origin: its scheme (https, or http where it is the local test
// server), host and port.
bool onReleaseServer(const QUrl &url, const QUrl &releaseServer)
{
    const bool scheme =
        url.scheme() == releaseServer.scheme() &&
        (url.scheme() == "https"_L1 ||
         (url.scheme() == "http"_L1 && QHostAddress(releaseServer.host()).isLoopback()));
    const int defaultPort = url.scheme() == "https"_L1 ? 443 : 80;
    return scheme && !url.host().isEmpty() && url.host() == releaseServer.host() &&
           url.port(defaultPort) == releaseServer.port(defaultPort);
}

// One name in the release's folder: no separator and no dot segment, also percent-encoded,
// which the path comparison would let through to a server that decodes it.
bool plainFileName(const QString &file)
{
    // Decoding first catches "%2e%2e", which becomes "..", and "a%2Fb", which becomes "a/b".
    const QString decoded = QUrl::fromPercentEncoding(file.toUtf8());
    return !file.isEmpty() && decoded != "."_L1 && decoded != ".."_L1 && !decoded.contains(u'/') &&
           !decoded.contains(u'\\');
}

// Expects verify to have established that "size" is an integer; it is converted here without a
// test of its kind. The other members are tested before they are read.
bool metadataMatches(const nlohmann::ordered_json &metadata, const QUrl &url, const QString &file,
                     const QString &sha256, const QString &artifactKey, const AppUpdate &update,
                     const QUrl &releaseServer)
{
    const auto &schema = member(metadata, "schema");
    const auto &target = member(metadata, "target");
    const auto &version = member(metadata, "version");
    const auto &build = member(metadata, "build");
    const auto &size = member(metadata, "size");
    if (!schema.is_number_integer() || schema.get<qint64>() != 1)
        return false;
    if (!target.is_string() || QString::fromStdString(target.get<std::string>()) != artifactKey)
        return false;
    // An offer lacking its version or build matches no metadata, since both are needed to name the
    // release folder.
    if (!update.version || !update.build || !version.is_string() ||
        QString::fromStdString(version.get<std::string>()) != *update.version ||
        !build.is_number_integer() || build.get<qint64>() != *update.build)
        return false;
    if (!plainFileName(file))
        return false;
    static const QRegularExpression hex(u"^[0-9a-f]{64}\\z"_s);
    if (!hex.match(sha256).hasMatch())
        return false;
    // An unsigned value above INT64_MAX does not fit qint64, so it is replaced by -1, which the
    // range test below refuses.
    const qint64 bytes = size.is_number_unsigned() && size.get<quint64>() > quint64(INT64_MAX)
                             ? -1
                             : size.get<qint64>();
    if (bytes <= 0 || bytes > kMaxSignedUpdateSize)
        return false;
    // Version 1.4.2, build 57 and file "app.bin" require exactly the path
    // /melodeck/1.4.2-b57/app.bin. The encoded path is compared, so "file" must be spelled as in
    // the address, with a space as %20.
    const QString folder = *update.version + u"-b"_s + QString::number(*update.build);
    return onReleaseServer(url, releaseServer) && !url.hasQuery() && !url.hasFragment() &&
           url.userInfo().isEmpty() &&
           url.path(QUrl::FullyEncoded) == u"/melodeck/"_s + folder + u'/' + file;
}

} // namespace

QByteArray decodeStrictBase64(const QString &text, const char *what)
{
    // toLatin1 does not preserve characters outside Latin-1, hence the comparison with the
    // original text below. As for the round trip, "QQ" gives the byte "A", which encodes to
    // "QQ==", so the unpadded text is refused; "QR==" fails because of its leftover bits.
    const QByteArray encoded = text.toLatin1();
    auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    // Decoding again must give the very text: no missing padding, no stray bits.
    if (!decoded || text.isEmpty() || decoded.decoded.toBase64() != encoded ||
        QString::fromLatin1(encoded) != text)
        throw AppUpdateFormatError(std::string("Invalid base64 in ") + what);
    return *decoded;
}

SignedUpdate SignedUpdate::verify(const nlohmann::ordered_json &entry, const QString &publicKey,
                                  const QString &artifactKey, const AppUpdate &update,
                                  const QUrl &releaseServer)
{
    if (!entry.is_object())
        throw AppUpdateTypeError("The signed update is not an object");
    const QByteArray payload =
        decodeStrictBase64(textMember(entry, "payload", "The signed update's"), "the payload");
    const QByteArray signature =
        decodeStrictBase64(textMember(entry, "signature", "The signed update's"), "the signature");
    // Only the key is trimmed, so a line break around the configured text does no harm; in the
    // payload or signature it would fail the strict decoding.
    const QByteArray key = decodeStrictBase64(publicKey.trimmed(), "the update public key");
    if (!ed25519Verify(key, payload, signature))
        throw AppUpdateFormatError("Invalid update signature");

    // The parsed bytes are the very ones the signature covers. Parsing has to stay behind the
    // signature check, so that no field of an unsigned payload is acted on.
    const auto metadata = parseJsonOrDiscarded(payload);
    if (!metadata.is_object())
        throw AppUpdateFormatError("The signed update's metadata is not a JSON object");
    const QString address = textMember(metadata, "url", "The update metadata's");
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        throw AppUpdateFormatError("The update metadata's \"url\" is not an address");
    const QString file = textMember(metadata, "file", "The update metadata's");
    const QString sha256 = textMember(metadata, "sha256", "The update metadata's");
    // Has to come before metadataMatches, which converts the size; a fraction or a text ends here
    // as a type error rather than a mismatch.
    if (!member(metadata, "size").is_number_integer())
        throw AppUpdateTypeError("The update metadata's \"size\" is not an integer");
    if (!metadataMatches(metadata, url, file, sha256, artifactKey, update, releaseServer))
        throw AppUpdateFormatError(kMismatch);
    return {url, member(metadata, "size").get<qint64>(), sha256};
}

QString sha256OfFile(const QString &path, const std::atomic<bool> &cancelled)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppUpdateFormatError("The downloaded update cannot be read");
    Sha256 hash;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    // The flag is read once before each chunk of up to 1 MiB, so a cancellation waits for at most
    // one read and hash step. Relaxed order is enough because the flag publishes no other data.
    while (!cancelled.load(std::memory_order_relaxed)) {
        const qint64 read = file.read(chunk.data(), chunk.size());
        if (read < 0)
            throw AppUpdateFormatError("The downloaded update cannot be read");
        // Zero bytes mark the end of the file, the only way to a digest; an empty file gives the
        // digest of no data.
        if (read == 0)
            return QString::fromLatin1(hash.result().toHex());
        hash.addData(QByteArrayView(chunk.constData(), read));
    }
    return {};
}

QCoro::Task<> verifyDownload(SignedUpdate update, QString path, CancelToken token)
{
    // Capturing `path` by reference holds across the co_await, because the coroutine frame keeps
    // its own copy of the parameter.
    const auto cancelledError = [&path] {
        ApiRequest request;
        request.path = path;
        return ApiClientError(ApiErrorKind::Cancelled, request, std::nullopt);
    };
    if (token.isCancelled())
        throw cancelledError();
    // The cheap test comes first and spares hashing a truncated file. A missing file has size 0
    // and fails here too, as verify accepts only sizes of at least 1.
    if (QFile(path).size() != update.size)
        throw AppUpdateFormatError("Update size mismatch");
    // The worker reads the flag; the token itself lives on this thread.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    // The flag is shared because the connection is not undone when this coroutine ends: its
    // closure may still run later and must find the flag alive.
    QObject::connect(token.signal(), &CancelTokenSignal::cancelled, token.signal(),
                     [cancelled] { cancelled->store(true); });
    auto work = [path, cancelled] { return sha256OfFile(path, *cancelled); };
    auto digesting = runInBackground(std::move(work));
    const QString digest = co_await digesting;
    // Must precede the digest comparison: a cancelled hash returns an empty text, which would
    // otherwise be reported as a checksum mismatch.
    if (token.isCancelled())
        throw cancelledError();
    if (digest != update.sha256)
        throw AppUpdateFormatError("Update checksum mismatch");
}

} // namespace melodeck
