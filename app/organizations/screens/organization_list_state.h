#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// One of the user's organisation lists for a view: `source` is "all" (the cached list),
// "accessible" (sorted by name), "editableSongs", "editableSongbooks" or "editableSetlists".
// A reload keeps the last list on show.
class OrganizationListState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QVariantList organizations READ organizations NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
public:
    explicit OrganizationListState(QObject *parent = nullptr) : ScreenState(parent) {}

    QString source() const { return m_source; }
    void setSource(const QString &source);
    QVariantList organizations() const { return m_organizations; }
    bool loading() const { return m_loading; }
    bool hasValue() const { return m_hasValue; }
    // Empty unless the list failed and has nothing to show.
    QString errorMessage() const { return m_errorMessage; }

    // The organisation with this id as the screens see it, or null.
    Q_INVOKABLE QVariant organization(qint64 id) const;

Q_SIGNALS:
    void sourceChanged();
    void changed();

private:
    void attached() override;
    void subscribe();
    void update();
    template <typename F> void withProvider(F visit);

    std::vector<Subscription> m_subscriptions;
    QString m_source = QStringLiteral("accessible");
    QVariantList m_organizations;
    bool m_loading = true;
    bool m_hasValue = false;
    QString m_errorMessage;
};

} // namespace melodeck
