#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The set-list texts that controls draw without a state holder of their own.
class SetlistTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SetlistTexts(QObject *parent = nullptr) : QObject(parent) {}

    // The unread mark: empty for none, the count below 100, else "99+".
    Q_INVOKABLE QString unreadBadge(int count) const;
};

} // namespace melodeck
