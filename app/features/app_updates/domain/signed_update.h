#pragma once

#include "core/cancel_token.h"
#include "features/app_updates/domain/app_update.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <atomic>

namespace melodeck {

// The largest release file a signed entry may name (2 GiB).
inline constexpr qint64 kMaxSignedUpdateSize = 2'147'483'648;

// The one release file a Linux artifact's signed metadata names, after its signature and
// rules were checked.
struct SignedUpdate
{
    QUrl url;
    qint64 size = 0;
    // 64 lower-case hexadecimal digits.
    QString sha256;

    // Checks the entry's Ed25519 signature with the public key (base64 of 32 bytes), then
    // that the metadata names exactly this release's file for the artifact on the release
    // server. Throws AppUpdateFormatError ("Invalid update signature", "Update metadata does
    // not match this release", or a malformed base64 text) or AppUpdateTypeError.
    static SignedUpdate verify(const nlohmann::ordered_json &entry, const QString &publicKey,
                               const QString &artifactKey, const AppUpdate &update,
                               const QUrl &releaseServer);

    bool operator==(const SignedUpdate &other) const = default;
};

// Decodes standard base64 strictly: padding required, nothing outside the alphabet.
// Throws AppUpdateFormatError naming `what`.
QByteArray decodeStrictBase64(const QString &text, const char *what);

// Completes when the file at `path` has the signed size and SHA-256 digest; the digest is
// computed in chunks on a worker. Throws AppUpdateFormatError ("Update size mismatch",
// "Update checksum mismatch") or, when the token is cancelled, ApiClientError (cancelled).
QCoro::Task<> verifyDownload(SignedUpdate update, QString path, CancelToken token);

// The SHA-256 of a file read in chunks, as lower-case hexadecimal; stops early, with an
// empty result, when `cancelled` becomes true. Throws AppUpdateFormatError when the file
// cannot be read.
QString sha256OfFile(const QString &path, const std::atomic<bool> &cancelled);

} // namespace melodeck
