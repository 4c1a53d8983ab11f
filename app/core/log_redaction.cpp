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
    static const QRegularExpression queryToken(u"\\b((?:access_|refresh_)?token=)[^&\\s#\"']*"_s);
    static const QRegularExpression jsonToken(
        u"(\"(?:access_|refresh_)?token\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\""_s);
    QString redacted = text;
    redacted.replace(queryToken, u"\\1<redacted>"_s);
    redacted.replace(jsonToken, u"\\1\"<redacted>\""_s);
    return redacted;
}

} // namespace melodeck
