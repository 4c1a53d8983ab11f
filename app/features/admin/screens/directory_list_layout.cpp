/*
 * Caches one layout result and one "now" for a whole list. Each setter recomputes only when its
 * value differs, and the getters and formatting helpers read what the last `recompute` stored.
 */
#include "directory_list_layout.h"

#include "registry/provider_container.h"

namespace melodeck {

DirectoryListLayout::DirectoryListLayout(QObject *parent) : ScreenState(parent) {}

void DirectoryListLayout::componentComplete()
{
    // The base class goes first; the pass after it gives a layout even if QML left all inputs at
    // their defaults.
    ScreenState::componentComplete();
    recompute();
}

void DirectoryListLayout::setOrganizations(bool value)
{
    // `std::exchange` stores the new value and returns the old one, so `recompute` already sees
    // the new input.
    if (std::exchange(m_organizations, value) != value)
        recompute();
}

void DirectoryListLayout::setSort(const QString &value)
{
    if (std::exchange(m_sort, value) != value)
        recompute();
}

void DirectoryListLayout::setWidth(double value)
{
    if (std::exchange(m_width, value) != value)
        recompute();
}

void DirectoryListLayout::setFontPixelSize(double value)
{
    if (std::exchange(m_fontPixelSize, value) != value)
        recompute();
}

void DirectoryListLayout::recompute()
{
    // The text scale is relative to 14 pixels: a font size of 21 gives 1.5.
    m_values = directoryListLayout(m_organizations, m_sort, m_width, m_fontPixelSize / 14.0);
    // Setters can run before a registry is there, so the system time stands in until a later pass.
    m_now = registry() ? registry()->clock().now() : QDateTime::currentDateTime();
    Q_EMIT layoutChanged();
}

QStringList DirectoryListLayout::metricLabels() const
{
    QStringList labels;
    for (const QString &key : m_values.metrics)
        labels.append(directoryMetricLabel(key));
    return labels;
}

QString DirectoryListLayout::shortDate(const QDateTime &date) const
{
    return shortDirectoryDate(date, m_now);
}

// Takes the caller's width instead of `m_width`, but the text scale and metric count of the last
// pass.
int DirectoryListLayout::compactColumns(double width) const
{
    return directoryCompactColumns(m_organizations, width, m_values.textScale,
                                   int(m_values.metrics.size()));
}

QString DirectoryListLayout::metricLabel(const QString &key) const
{
    return directoryMetricLabel(key);
}

} // namespace melodeck
