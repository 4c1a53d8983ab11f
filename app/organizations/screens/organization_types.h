#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The organisation types for QML, as their wire values ("CHURCH", ...): labels, icons and
// the picker's entries.
class OrganizationTypes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit OrganizationTypes(QObject *parent = nullptr) : QObject(parent) {}

    // Any text is read leniently: blank is a church, an unknown word "other".
    Q_INVOKABLE QString normalized(const QString &type) const;
    Q_INVOKABLE QString label(const QString &type) const;
    Q_INVOKABLE int glyph(const QString &type) const;
    // [{ value, label, glyph, selected }] in declaration order.
    Q_INVOKABLE QVariantList entries(const QString &current) const;
};

} // namespace melodeck
