#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace melodeck {

// How one directory list lays out its rows: the width class and the metric columns, decided
// once per layout pass from the list's width and text scale and shared by every row.
struct DirectoryListLayoutValues
{
    double textScale = 1;
    bool wide = false;
    bool medium = false;
    QStringList metrics;

    friend bool operator==(const DirectoryListLayoutValues &,
                           const DirectoryListLayoutValues &) = default;
};

DirectoryListLayoutValues directoryListLayout(bool organizations, const QString &sort, double width,
                                              double textScale);
// Columns of the compact metric grid of a row.
int directoryCompactColumns(bool organizations, double width, double textScale, int metrics);
// "Today, 21:05", "Yesterday, 21:05", "May 3" this year, "May 3, 2025" before; "never"
// without a date. In the interface locale.
QString shortDirectoryDate(const QDateTime &date, const QDateTime &now,
                           const QString &intlLocaleName = {});
QString directoryMetricLabel(const QString &key);

} // namespace melodeck
