#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The server image rules for QML: ApiImage and ApiCircularImage ask it which address to load.
class ApiImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ApiImages(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE bool hasImage(const QString &url) const;
    Q_INVOKABLE QUrl imageUrl(const QString &url) const;
};

} // namespace melodeck
