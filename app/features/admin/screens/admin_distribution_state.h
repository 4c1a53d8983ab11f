#pragma once

#include "components/clock_animation.h"
#include "features/admin/domain/admin_stats_records.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class Clock;

// One share: a key and its part of the total (0 to 1).
struct AdminShare
{
    QString key;
    double share = 0;
    friend bool operator==(const AdminShare &, const AdminShare &) = default;
};

// The shares at eased time `t`: every start key, then the new ones, each from its start share
// (0 when new) to its target (0 when gone).
QList<AdminShare> adminSharesAt(const QList<AdminShare> &start, const QList<AdminShare> &target,
                                double t);

// A breakdown's shares, growing from where they stood to the new ones (500 ms, ease-out cubic),
// and the colour of each key, kept from the first time the key was seen.
class AdminDistributionState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant items READ itemsValue WRITE setItemsValue NOTIFY itemsChanged)
    Q_PROPERTY(bool barMode MEMBER m_barMode NOTIFY itemsChanged)
    Q_PROPERTY(bool singleColor MEMBER m_singleColor NOTIFY itemsChanged)
    Q_PROPERTY(QStringList featuredKeys MEMBER m_featured NOTIFY itemsChanged)
    Q_PROPERTY(QColor primary MEMBER m_primary NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondary MEMBER m_secondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor success MEMBER m_success NOTIFY colorsChanged)
    Q_PROPERTY(QColor danger MEMBER m_danger NOTIFY colorsChanged)
    // [{key, label, count, share, color}] in the items' order, split by the featured keys.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY entriesChanged)
    Q_PROPERTY(QVariantList legend READ legend NOTIFY entriesChanged)
    // [{color, share}] as shown now, for the stacked bar.
    Q_PROPERTY(QVariantList segments READ segments NOTIFY sharesChanged)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY entriesChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY sharesChanged)
public:
    static constexpr int kSharesDuration = 500;

    explicit AdminDistributionState(QObject *parent = nullptr);
    void setClock(Clock *clock);

    QVariant itemsValue() const { return QVariant::fromValue(m_items); }
    void setItemsValue(const QVariant &value);
    void setItems(const QList<AdminBreakdown> &items);
    const QList<AdminBreakdown> &items() const { return m_items; }

    QList<AdminShare> current() const;
    int colorIndex(const QString &key) const { return m_colorIndexes.value(key, -1); }
    Q_INVOKABLE QColor colorFor(const QString &key) const;

    QVariantList tiles() const { return entries(true); }
    QVariantList legend() const { return entries(false); }
    QVariantList segments() const;
    QString accessibleLabel() const;
    bool animating() const { return m_animation.running(); }

Q_SIGNALS:
    void itemsChanged();
    void colorsChanged();
    void entriesChanged();
    void sharesChanged();

private:
    void updateShares();
    QVariantList entries(bool featured) const;

    QList<AdminBreakdown> m_items;
    bool m_hasItems = false;
    bool m_barMode = false;
    bool m_singleColor = false;
    QStringList m_featured;
    QColor m_primary;
    QColor m_secondary;
    QColor m_success;
    QColor m_danger;
    QList<AdminShare> m_start;
    QList<AdminShare> m_target;
    QHash<QString, int> m_colorIndexes;
    ClockAnimation m_animation;
    Clock *m_clock = nullptr;
};

} // namespace melodeck
