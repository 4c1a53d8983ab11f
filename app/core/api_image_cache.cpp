#include "core/api_image_cache.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQmlEngine>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr qint64 maximumCacheBytes = 100LL * 1024 * 1024;

} // namespace

ApiImageCacheFactory::ApiImageCacheFactory(QString cacheDirectory)
    : m_cacheDirectory(std::move(cacheDirectory))
{
}

QNetworkAccessManager *ApiImageCacheFactory::create(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(m_cacheDirectory);
    cache->setMaximumCacheSize(maximumCacheBytes);
    manager->setCache(cache);
    return manager;
}

QString ApiImageCacheFactory::defaultCacheDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(u"api_images"_s);
}

void installApiImageCache(QQmlEngine &engine, const QString &cacheDirectory)
{
    // The engine takes no ownership of the factory; one per engine, alive as long as it.
    auto *factory = new ApiImageCacheFactory(cacheDirectory);
    engine.setNetworkAccessManagerFactory(factory);
    QObject::connect(&engine, &QObject::destroyed, [factory] { delete factory; });
}

} // namespace melodeck
