#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The reaction picker's emoji for QML, the quick strip and the pane's categories, and the
// particles of a reaction burst.
class ReactionCatalogue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList quick READ quick CONSTANT)
    // [{name, emoji: [...]}], named in the interface language.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
public:
    explicit ReactionCatalogue(QObject *parent = nullptr);
    QStringList quick() const;
    QVariantList categories() const;
    Q_INVOKABLE int columns(double width) const;
    // One particle of a reaction burst at linear progress `t`: {x, y, fontSize, visible} in
    // the 220 x 200 box.
    Q_INVOKABLE QVariantMap burstParticle(int seed, int index, double t) const;
    Q_INVOKABLE double burstOpacity(double t) const;
    // The row's edge hints at a scroll offset: {back, forward}.
    Q_INVOKABLE QVariantMap scrollFlags(double offset, double maxExtent) const;

Q_SIGNALS:
    void categoriesChanged();
};

} // namespace melodeck
