#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace melodeck {

// The choices a directory menu edits while it is open.
struct DirectorySelection
{
    QString type;
    QString status;
    QString platform;
    QString appPlatform;
    QString appVersion;
    // Days as decimal text ("7"), empty for any.
    QString activity;
    QString sort;
    QString order;
    bool includeDeleted = false;

    QVariantMap toMap() const;
    static DirectorySelection fromMap(const QVariantMap &map);
    friend bool operator==(const DirectorySelection &, const DirectorySelection &) = default;
};

// One option of a menu section: what pressing it does is told by its kind.
struct DirectoryMenuOption
{
    enum class Kind { choice, sort, order, deletedToggle };
    Kind kind = Kind::choice;
    // The selection's field a choice sets ("type", "status", "platform", "appPlatform",
    // "activity"); the value is the field's (or the sort key, or the order).
    QString field;
    QString value;
    QString label;
    int icon = 0;
};

struct DirectoryMenuSection
{
    QString title;
    QList<DirectoryMenuOption> options;
    // Stacked under the previous section when sections stand side by side.
    bool joinPrevious = false;
};

QString defaultDirectorySort(bool organizations);
QStringList directorySortKeys(bool organizations);
// A to Z for names and e-mails, oldest or newest for dates, fewest or most for counts.
QString directoryOrderLabel(const QString &sort, const QString &order);

QList<DirectoryMenuSection> directorySortSections(bool organizations);
// The deleted-accounts toggle sits after the application platforms on desktop and last on
// phones.
QList<DirectoryMenuSection> directoryFilterSections(bool organizations, bool phone);

// What pressing the option makes of `selection`: a new sort key takes its natural order (A
// to Z for names and e-mails, descending for the rest); the current key keeps the order.
DirectorySelection pressDirectoryOption(const DirectorySelection &selection,
                                        const DirectoryMenuOption &option);
bool isDirectoryOptionSelected(const DirectorySelection &selection,
                               const DirectoryMenuOption &option);
// The order options read after the selection's sort.
QString directoryOptionLabel(const DirectorySelection &selection,
                             const DirectoryMenuOption &option);

} // namespace melodeck
