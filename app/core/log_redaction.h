#pragma once

#include <QString>
#include <QUrl>

namespace melodeck {

// The URL as text with the values of its `token`, `access_token` and `refresh_token`
// query items replaced by "<redacted>", for log lines.
QString redactedUrl(const QUrl &url);
// The text with every "token=...", "access_token=..." and "refresh_token=..." value, and
// every JSON "token", "access_token" and "refresh_token" string, replaced by "<redacted>".
QString redactTokens(const QString &text);

} // namespace melodeck
