/*
 * Answers a request with a list of options taken from the catalogue. It uses the parser's
 * catalogue when that is at hand and otherwise waits for the catalogue to load, then emits ready()
 * or failed(). Neither signal comes if the object is destroyed during the wait.
 */
#include "features/chords/pickers/chord_notation_picker_source.h"

#include "features/chords/chord_catalog_providers.h"
#include "features/chords/pickers/chord_notation_choices.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace melodeck {

void ChordNotationPickerSource::request(const QString &currentId, bool isStyle)
{
    load(currentId, isStyle);
}

// Takes the id by value: the coroutine may outlast the caller's string, and a reference would
// dangle after the co_await.
QCoro::Task<> ChordNotationPickerSource::load(QString currentId, bool isStyle)
{
    const QPointer<ChordNotationPickerSource> self(this);
    if (!registry()) {
        emit failed();
        co_return;
    }
    std::optional<ChordCatalog> catalog;
    const AsyncValue<CatalogChordParser> parser = registry()->read(catalogChordParserProvider);
    if (parser.hasValue()) {
        catalog = parser.value().catalog();
    } else {
        // A load that throws is swallowed here; catalog stays empty and the request ends in
        // failed().
        try {
            auto loading = registry()->notifier(chordCatalogProvider).future();
            const ChordCatalogSnapshotPtr snapshot = co_await loading;
            if (snapshot)
                catalog = snapshot->catalog;
        } catch (...) {
        }
    }
    // The object may have gone during the wait, so this test comes before anything that uses it,
    // signals included.
    if (!self)
        co_return;
    if (!catalog) {
        emit failed();
        co_return;
    }
    QVariantList options;
    const QString language = Translator::instance().locale().language();
    for (const ChordNotationEntry &entry :
         chordNotationEntries(*catalog, isStyle, language, currentId))
        options.append(QVariantMap{
            {u"value"_s, entry.id}, {u"title"_s, entry.label}, {u"selected"_s, entry.selected}});
    emit ready(options);
}

} // namespace melodeck
