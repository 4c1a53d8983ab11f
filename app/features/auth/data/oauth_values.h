#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// 32 bytes from the operating system's secure random source as unpadded
// base64url (43 characters): state, PKCE verifier, nonce and page nonces.
QString secureRandomUrlToken();

// The PKCE S256 challenge of a verifier: SHA-256 of its ASCII bytes, unpadded base64url.
QString pkceCodeChallenge(const QString &verifier);

// The middle part of a three-part token decoded as base64url (padding restored),
// UTF-8 and JSON; none when the token does not have exactly three parts. A part
// that does not decode gives a JSON value that is not an object (discarded).
std::optional<nlohmann::ordered_json> decodeJwtPayload(const QString &token);

} // namespace melodeck
