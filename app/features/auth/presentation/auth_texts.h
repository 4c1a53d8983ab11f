#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace melodeck {

// Texts of the sign-in screens that have a fixed English fallback:
// AuthTexts.text("auth.music_space", "Your music space awaits.").
class AuthTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE bool has(const QString &key) const;
    Q_INVOKABLE QString text(const QString &key, const QString &fallback) const;
};

} // namespace melodeck
