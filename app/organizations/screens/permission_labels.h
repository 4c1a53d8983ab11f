#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The permission groups as the editor and the my-permissions dialog show them: editing
// (songs, songbooks, set lists), then actions (organisation, invite, copy out).
class PermissionLabels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PermissionLabels(QObject *parent = nullptr) : QObject(parent) {}

    // [{ editing, titleKey, descriptionKey, permissions: [flag names] }]
    Q_INVOKABLE static QVariantList groups();
    Q_INVOKABLE static QString labelKey(const QString &permission);
};

} // namespace melodeck
