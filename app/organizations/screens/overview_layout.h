#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The overview's count cards: how wide an action needs to be and how many cards fit a row.
class OverviewLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit OverviewLayout(QObject *parent = nullptr) : QObject(parent) {}

    // The label laid out once in the label-medium style at 13, scaled, plus 36 for the
    // icon, the gap and the button's inner spacing.
    Q_INVOKABLE static double widthForLabel(const QString &label, double textScale);
    // floor((W + 12) / (B + 12)) clamped to 1..2, where B is the largest of 160 × scale and
    // every label's width + 30.
    Q_INVOKABLE static int columns(double availableWidth, double textScale,
                                   const QStringList &actionLabels);
    static int columnsForWidths(double availableWidth, double textScale,
                                const QList<double> &labelWidths);
};

} // namespace melodeck
