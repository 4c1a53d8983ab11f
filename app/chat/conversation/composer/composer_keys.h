#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The composer's Enter rule for QML: "ignored" (the field inserts a newline), "swallowed"
// (nothing happens) or "submit".
class ComposerKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ComposerKeys(QObject *parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QString enter(const QString &text, bool editing, bool attachmentPending,
                              bool shift) const;
};

} // namespace melodeck
