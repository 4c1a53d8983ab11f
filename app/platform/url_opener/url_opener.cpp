/*
 * Hands the URL to Qt's desktop services and returns their result.
 */
#include "url_opener/url_opener.h"

#include <QDesktopServices>

namespace melodeck {

bool QtUrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace melodeck
