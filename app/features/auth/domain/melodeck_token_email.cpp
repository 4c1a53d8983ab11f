/*
 * Reads the address from a token's payload, throwing when there is none to return.
 */
#include "features/auth/domain/melodeck_token_email.h"

#include "features/auth/data/google_identity_errors.h"
#include "features/auth/data/oauth_values.h"

namespace melodeck {

QString melodeckTokenEmail(const QString &accessToken)
{
    const auto payload = decodeJwtPayload(accessToken);
    // Covers only a wrong number of parts. A payload that cannot be decoded is not an object and
    // ends in "Missing Melodeck email" below, as does an address that is blank or not text.
    if (!payload)
        throw GoogleIdentityFormatError("Invalid Melodeck token");
    if (payload->is_object()) {
        const auto email = payload->find("email");
        if (email != payload->end() && email->is_string()) {
            const QString text = QString::fromStdString(email->get<std::string>()).trimmed();
            if (!text.isEmpty())
                return text.toLower();
        }
    }
    throw GoogleIdentityFormatError("Missing Melodeck email");
}

} // namespace melodeck
