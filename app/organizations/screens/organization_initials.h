#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The letter that stands for an organisation without a logo.
class OrganizationInitials : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit OrganizationInitials(QObject *parent = nullptr) : QObject(parent) {}

    // The first character of the name in upper case; "?" for an empty name.
    Q_INVOKABLE static QString initial(const QString &name);
};

} // namespace melodeck
