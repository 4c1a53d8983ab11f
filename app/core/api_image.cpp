#include "core/api_image.h"

using namespace Qt::StringLiterals;

namespace melodeck {

bool hasApiImage(const std::optional<QString> &url)
{
    if (!url)
        return false;
    const QString trimmed = url->trimmed();
    if (trimmed.isEmpty())
        return false;
    const QUrl parsed(trimmed, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && (scheme == "http"_L1 || scheme == "https"_L1) &&
           !parsed.host().isEmpty();
}

QUrl apiImageUrl(const std::optional<QString> &url)
{
    if (!hasApiImage(url))
        return {};
    return QUrl(url->trimmed());
}

} // namespace melodeck
