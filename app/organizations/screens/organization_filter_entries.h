#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// One entry of the organisation filter: All (no value), Personal (-1) or an organisation.
struct OrganizationFilterEntry
{
    enum class Kind { all, personal, organization };
    Kind kind = Kind::personal;
    std::optional<qint64> value;
    QString label;
    bool selected = false;
    QVariantMap organization; // empty unless kind is organization
};

// The entries in the order the dialog and the menu list them: All (when included), Personal,
// then the organisations in the order given. `allLabel` falls back to "common.all" when
// `allFallback` is set (the dialog); the menu has no fallback.
QList<OrganizationFilterEntry> organizationFilterEntries(const QVariantList &organizations,
                                                         std::optional<qint64> current,
                                                         bool includeAll,
                                                         const std::optional<QString> &allLabel,
                                                         bool allFallback);

// The entries for QML: [{ kind, value, label, selected, organization, glyph }].
class OrganizationFilterEntries : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit OrganizationFilterEntries(QObject *parent = nullptr) : QObject(parent) {}

    // `allLabel` empty or undefined means none.
    Q_INVOKABLE QVariantList entries(const QVariantList &organizations, const QVariant &current,
                                     bool includeAll, const QVariant &allLabel,
                                     bool allFallback) const;
};

} // namespace melodeck
