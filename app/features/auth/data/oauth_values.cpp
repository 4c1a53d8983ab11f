/*
 * Makes the random and hashed values for the browser sign-in and reads the payload of a token. Of
 * a token's three parts only the middle one is decoded; the others are merely counted.
 */
#include "features/auth/data/oauth_values.h"

#include "json/bounded_json.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

#include <array>

namespace melodeck {

namespace {

constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

QString secureRandomUrlToken()
{
    std::array<quint32, 8> words{};
    // The count is in 32-bit words, not bytes: 8 words fill 32 bytes.
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray bytes(reinterpret_cast<const char *>(words.data()),
                           static_cast<qsizetype>(words.size() * sizeof(quint32)));
    return QString::fromLatin1(bytes.toBase64(kBase64Url));
}

QString pkceCodeChallenge(const QString &verifier)
{
    // The raw digest bytes are encoded, not their hexadecimal text, as S256 requires.
    const QByteArray digest =
        QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(kBase64Url));
}

std::optional<nlohmann::ordered_json> decodeJwtPayload(const QString &token)
{
    const QStringList parts = token.split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    QByteArray encoded = parts.at(1).toLatin1();
    // A part of 43 characters gets one "=" to reach 44.
    while (encoded.size() % 4 != 0)
        encoded.append('=');
    const auto decoded = QByteArray::fromBase64Encoding(
        encoded, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    // Kept apart from none, which means a wrong number of parts; melodeckTokenEmail() reports the
    // two differently.
    if (!decoded)
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    return parseJsonOrDiscarded(decoded.decoded);
}

} // namespace melodeck
