#pragma once

#include <QByteArray>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

// The page images of document tiles, decoded once per text and kept while a tile shows them;
// other pages leave the oldest first once their pixels pass the budget.
class DocumentTileImageCache
{
public:
    explicit DocumentTileImageCache(qint64 budgetBytes = 48ll * 1024 * 1024);

    static DocumentTileImageCache &instance();

    // The decoded page; null when the text is not base64 of an image.
    std::shared_ptr<const QImage> image(const QString &base64);
    int decodes() const { return m_decodes; }
    qint64 heldBytes() const { return m_bytes; }

private:
    struct Entry
    {
        QByteArray key;
        std::shared_ptr<const QImage> image;
        qint64 bytes = 0;
    };
    void trim();

    qint64 m_budget;
    qint64 m_bytes = 0;
    int m_decodes = 0;
    // The most recently used last.
    QList<Entry> m_entries;
};

// A document tile's page: the page image of `imageBase64` covering the item.
class DocumentTileImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString imageBase64 READ imageBase64 WRITE setImageBase64 NOTIFY imageChanged)
    // False while there is no text, or the text holds no image.
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
public:
    explicit DocumentTileImage(QQuickItem *parent = nullptr);

    QString imageBase64() const { return m_text; }
    void setImageBase64(const QString &text);
    bool hasImage() const { return m_image && !m_image->isNull(); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void imageChanged();

private:
    QString m_text;
    std::shared_ptr<const QImage> m_image;
};

} // namespace melodeck
