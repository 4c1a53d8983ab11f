#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

class QQmlEngine;

namespace melodeck {

// Gives the QML engine network access with a disk cache, so server images are fetched
// once and shown from the cache afterwards.
class ApiImageCacheFactory : public QQmlNetworkAccessManagerFactory
{
public:
    explicit ApiImageCacheFactory(QString cacheDirectory);
    QNetworkAccessManager *create(QObject *parent) override;

    // The "api_images" folder of the application's cache location.
    static QString defaultCacheDirectory();

private:
    QString m_cacheDirectory;
};

// Installs the cached network access on the engine (before it loads anything).
void installApiImageCache(QQmlEngine &engine, const QString &cacheDirectory =
                                                  ApiImageCacheFactory::defaultCacheDirectory());

} // namespace melodeck
