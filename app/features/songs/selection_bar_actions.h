#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// What a host hands the selection action bar; an absent label takes the default.
struct SelectionBarInput
{
    qint64 selectedCount = 0;
    bool isSelectionMode = false;
    bool showWhenEmpty = false;
    bool hasAddToSetlist = false;
    bool canAddToSetlist = true;
    std::optional<QString> addToSetlistLabel;
    bool hasAddToSongbook = false;
    bool canAddToSongbook = true;
    std::optional<QString> addToSongbookLabel;
    bool hasCopy = false;
    bool canCopy = true;
    std::optional<QString> copyLabel;
    bool canDelete = true;
    std::optional<QString> deleteLabel;
    // The remove glyph asks for "remove" wording; anything else (the trash) "delete".
    bool deleteIsRemove = false;
};

// One button of the bar: either a label to show as it is or a translation key.
struct SelectionBarAction
{
    QString id;
    QString label;
    QString labelKey;
    QColor color;
    bool enabled = false;

    friend bool operator==(const SelectionBarAction &, const SelectionBarAction &) = default;
};

bool selectionBarShown(const SelectionBarInput &input);

// Set list, songbook and copy when the host gives them, then delete, always.
QList<SelectionBarAction> selectionBarActions(const SelectionBarInput &input);

} // namespace melodeck
