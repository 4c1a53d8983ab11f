#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QQmlEngine;

namespace melodeck {

// The images that the engine's painted image items show, one download per address: a
// request for an address on its way joins it, and a decoded image is kept for the next
// view of it (a songbook's cover shows on the shelf, the desk and the grid at once).
class SharedNetworkImages : public QObject
{
    Q_OBJECT
public:
    // The engine's one set, made on first use.
    static SharedNetworkImages &of(QQmlEngine &engine);

    // The image of `url` when it is already decoded.
    const QImage *cached(const QUrl &url) const { return m_images.object(url); }
    // Calls `done` with the image of `url` (a null image when it cannot be had), unless
    // `receiver` has gone by then.
    void request(const QUrl &url, QObject *receiver, std::function<void(const QImage &)> done);

private:
    explicit SharedNetworkImages(QNetworkAccessManager *network, QObject *parent);

    struct Waiter
    {
        QPointer<QObject> receiver;
        std::function<void(const QImage &)> done;
    };

    QNetworkAccessManager *m_network;
    QHash<QUrl, QList<Waiter>> m_waiting;
    // Costed in kilobytes.
    QCache<QUrl, QImage> m_images;
};

} // namespace melodeck
