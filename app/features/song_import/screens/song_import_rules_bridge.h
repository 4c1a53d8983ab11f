#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The import rules that screens ask for by value: badge looks, clamped progress, percentages
// and the history layout.
class SongImportRulesBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SongImportRules)
    QML_SINGLETON

public:
    using QObject::QObject;

    // {visible, isButton, textKey, color}
    Q_INVOKABLE QVariantMap badgeLook(const QString &type, bool hasMarkReviewed) const;
    // Clamped to 0..1; undefined (indeterminate) for none.
    Q_INVOKABLE QVariant focusProgress(const QVariant &progress) const;
    Q_INVOKABLE QString progressText(double progress) const;
    // {stacked, panelWidth, gap}
    Q_INVOKABLE QVariantMap historyLayout(double availableWidth, double shortestSide) const;
    Q_INVOKABLE bool shouldLoadNextPage(double offset, double maxExtent, bool hasMore,
                                        bool loading) const;
};

} // namespace melodeck
