#include "core/api_images.h"

#include "core/api_image.h"

namespace melodeck {

bool ApiImages::hasImage(const QString &url) const
{
    return hasApiImage(url);
}

QUrl ApiImages::imageUrl(const QString &url) const
{
    return apiImageUrl(url);
}

} // namespace melodeck
