#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// What AppLibraryScopeButton shows for a scope: none (undefined or null) for all accessible
// content, -1 for the personal library, else an organisation id looked up in
// `organizations` ([{ id, name, imageUrl }], as OrganizationResponse has them).
class LibraryScope : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static constexpr int kAllGlyph = 0xE634;
    static constexpr int kPersonalGlyph = 0xE4C2;
    static constexpr int kOrganizationGlyph = 0xE68E;

    // The caller's label, the translated "common.personal" or the organisation's name.
    Q_INVOKABLE QString label(const QVariant &scope, const QVariantList &organizations,
                              const QString &allLabel) const;
    Q_INVOKABLE int glyph(const QVariant &scope) const;
    // The found organisation's logo address, empty when there is none.
    Q_INVOKABLE QString logoUrl(const QVariant &scope, const QVariantList &organizations) const;
    Q_INVOKABLE bool isAll(const QVariant &scope) const;

private:
    static QVariantMap organization(const QVariant &scope, const QVariantList &organizations);
};

} // namespace melodeck
