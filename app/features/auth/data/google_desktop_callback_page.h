#pragma once

#include <QString>

namespace melodeck {

// The page the browser shows after Google sends it back to the loopback listener.
// Its style and script carry `pageNonce` so that the page's content security policy
// admits them and nothing else.
QString googleDesktopCallbackPage(bool cancelled, const QString &logoBase64,
                                  const QString &pageNonce);

} // namespace melodeck
