#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// A public media picture covering the item, read through the presentation's media cache (the
// file both windows share) and its memory of recently shown bytes, as the output draws it: a
// picture the memory holds shows without a loading phase, and the old picture stays while a
// new one decodes on a worker.
class PresentationMediaImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    // "empty" (no address), "loading", "ready" or "failed".
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
public:
    // Tiles are small; a projector-sized picture is decoded at most this long on its short side.
    static constexpr int kMaxDecodedSide = 512;

    explicit PresentationMediaImage(QQuickItem *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString status() const { return m_status; }
    bool hasImage() const { return !m_image.isNull(); }

    // Loads the address again after a failure.
    Q_INVOKABLE void reload();

    // The decoded picture of a load; one of an older load, or an address since left, is dropped.
    void deliver(quint64 generation, QImage image);

    void paint(QPainter *painter) override;
    void componentComplete() override;

Q_SIGNALS:
    void urlChanged();
    void statusChanged();
    void imageChanged();

private:
    void load();
    void setStatus(const QString &status);

    QString m_url;
    QString m_status = QStringLiteral("empty");
    QImage m_image;
    quint64 m_generation = 0;
};

} // namespace melodeck
