/*
 * Turns the field differences of a refused save into translated display rows, shows them in the
 * hosting view's conflict dialog and reduces the dialog's result to a yes or no.
 */
#include "features/library/song_conflict_reviewer.h"

#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<bool> SongConflictReviewer::review(QList<SongConflictDifference> differences)
{
    // Named before the co_await: this compiler mishandles braced temporaries there.
    const QUrl dialog = libraryDialog(u"SongConflictDialog"_s);
    const QVariantMap properties{{u"differences"_s, differencesForView(differences)}};
    const QVariant result = co_await showDialog(dialog, properties);
    // Anything but a genuine bool counts as declining, an invalid result included. toBool() alone
    // would also accept a text such as "true" or a non-zero number.
    co_return result.typeId() == QMetaType::Bool &&result.toBool();
}

QVariantList
SongConflictReviewer::differencesForView(const QList<SongConflictDifference> &differences)
{
    QVariantList rows;
    for (const SongConflictDifference &difference : differences) {
        rows.append(QVariantMap{
            {u"field"_s, difference.field},
            {u"label"_s, Tr::t(songConflictFieldLabelKey(difference.field))},
            {u"current"_s, songConflictValueText(difference.current)},
            {u"draft"_s, songConflictValueText(difference.draft)},
        });
    }
    return rows;
}

} // namespace melodeck
