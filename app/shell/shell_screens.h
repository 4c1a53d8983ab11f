#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Screens of other areas that the shell's own views embed, from their ports.
class ShellScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl organizationsSection READ organizationsSection CONSTANT)
public:
    using QObject::QObject;
    QUrl organizationsSection() const;
};

} // namespace melodeck
