/*
 * Declares a QML element that holds a list's inputs next to the layout derived from them, with
 * setters that trigger the recomputation and getters that only read its result.
 */
#pragma once

#include "components/screen_state.h"
#include "features/admin/presentation/directory_layout.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class ProviderContainer;

// One list's row layout, computed when the list's width, text scale or sort changes, with the
// "now" of that pass from the registry's clock; every row of the list reads this one object.
class DirectoryListLayout : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        bool organizations MEMBER m_organizations WRITE setOrganizations NOTIFY inputsChanged)
    Q_PROPERTY(QString sort MEMBER m_sort WRITE setSort NOTIFY inputsChanged)
    Q_PROPERTY(double width MEMBER m_width WRITE setWidth NOTIFY inputsChanged)
    Q_PROPERTY(
        double fontPixelSize MEMBER m_fontPixelSize WRITE setFontPixelSize NOTIFY inputsChanged)
    Q_PROPERTY(double textScale READ textScale NOTIFY layoutChanged)
    Q_PROPERTY(bool wide READ wide NOTIFY layoutChanged)
    Q_PROPERTY(bool medium READ medium NOTIFY layoutChanged)
    Q_PROPERTY(QStringList metrics READ metrics NOTIFY layoutChanged)
    Q_PROPERTY(QStringList metricLabels READ metricLabels NOTIFY layoutChanged)
    Q_PROPERTY(QDateTime now READ now NOTIFY layoutChanged)
public:
    explicit DirectoryListLayout(QObject *parent = nullptr);

    void setOrganizations(bool value);
    void setSort(const QString &value);
    void setWidth(double value);
    void setFontPixelSize(double value);

    // This and the getters below return stored results, so rows can read them often without a new
    // layout.
    double textScale() const { return m_values.textScale; }
    bool wide() const { return m_values.wide; }
    bool medium() const { return m_values.medium; }
    QStringList metrics() const { return m_values.metrics; }
    QStringList metricLabels() const;
    // Fixed for one pass, so all rows measure their dates against the same moment.
    QDateTime now() const { return m_now; }

    // QML does not re-evaluate an invokable when the layout changes; a binding that must follow
    // also has to read a property notified by `layoutChanged`.
    Q_INVOKABLE QString shortDate(const QDateTime &date) const;
    Q_INVOKABLE int compactColumns(double width) const;
    Q_INVOKABLE QString metricLabel(const QString &key) const;
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    // Emitted at the end of each pass, even if the results came out equal.
    void layoutChanged();

private:
    void recompute();

    bool m_organizations = false;
    QString m_sort;
    double m_width = 0;
    // Matches the base size the scale is divided by, so the scale is 1 until QML sets a font size.
    double m_fontPixelSize = 14;
    DirectoryListLayoutValues m_values;
    QDateTime m_now;
};

} // namespace melodeck
