#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The reaction picker's emoji for QML: the quick strip and the pane's categories.
class ReactionCatalogue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList quick READ quick CONSTANT)
    // [{name, emoji: [...]}].
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
public:
    explicit ReactionCatalogue(QObject *parent = nullptr) : QObject(parent) {}
    QStringList quick() const;
    QVariantList categories() const;
    Q_INVOKABLE int columns(double width) const;
};

} // namespace melodeck
