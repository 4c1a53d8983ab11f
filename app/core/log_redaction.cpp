#include "core/log_redaction.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

QString redactedUrl(const QUrl &url)
{
    return redactTokens(url.toString(QUrl::FullyEncoded));
}

QString redactTokens(const QString &text)
{
    // Tokens of any kind (token, id_token, access_token, ...) and the sign-in exchange's
    // code, code verifier and client secret.
    static const QString names = u"(?:\\w*_)?token|code|code_verifier|client_secret"_s;
    static const QRegularExpression queryToken(u"\\b((?:"_s + names + u")=)[^&\\s#\"']*"_s);
    static const QRegularExpression jsonToken(u"(\"(?:"_s + names +
                                              u")\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\""_s);
    QString redacted = text;
    redacted.replace(queryToken, u"\\1<redacted>"_s);
    redacted.replace(jsonToken, u"\\1\"<redacted>\""_s);
    return redacted;
}

} // namespace melodeck
