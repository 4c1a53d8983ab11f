/*
 * Wires the catalogue together as a chain: preferences and configuration feed the repository, the
 * notifier publishes its snapshot, and a parser and then a renderer are derived from that. Each
 * link watches the one before it, so a new snapshot leads to a new parser and renderer.
 */
#include "features/chords/chord_catalog_providers.h"

#include "core/app_config.h"
#include "preferences/shared_preferences_provider.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<std::shared_ptr<ChordCatalogRepository>> chordCatalogRepositoryProvider{
    u"chordCatalogRepositoryProvider"_s, [](Ref &ref) {
        PreferencesStore *preferences = ref.watch(sharedPreferencesProvider);
        const QString baseUrl = ref.watch(appConfigProvider).apiBaseUrl();
        return std::make_shared<ChordCatalogRepository>(
            std::make_unique<ChordCatalogHttpClient>(baseUrl, ref.clock()), preferences,
            readBuiltInChordCatalog);
    }};

const NotifierProvider<ChordCatalogNotifier> chordCatalogProvider{u"chordCatalogProvider"_s};

const Provider<AsyncValue<CatalogChordParser>> catalogChordParserProvider{
    u"catalogChordParserProvider"_s, [](Ref &ref) {
        using ParserValue = AsyncValue<CatalogChordParser>;
        const AsyncValue<ChordCatalogSnapshotPtr> snapshot = ref.watch(chordCatalogProvider);
        std::optional<CatalogChordParser> parser;
        if (snapshot.hasValue())
            parser = CatalogChordParser(snapshot.value()->catalog);
        // An error still carries the parser when the snapshot has a value beside the error, so a
        // consumer may go on with it.
        if (snapshot.hasError())
            return ParserValue::error(snapshot.error(), parser);
        if (!parser)
            return ParserValue::loading();
        const ParserValue data = ParserValue::data(*parser);
        if (snapshot.isRefreshing())
            return data.asRefreshing();
        return snapshot.isReloading() ? data.asReloading() : data;
    }};

const Provider<ChordRendering> chordRenderingProvider{
    u"chordRenderingProvider"_s, [](Ref &ref) {
        const AsyncValue<CatalogChordParser> parser = ref.watch(catalogChordParserProvider);
        // The error is tested as well because a value can accompany it; in that case the rendering
        // has no parser.
        if (parser.hasError() || !parser.hasValue())
            return ChordRendering();
        return ChordRendering(parser.value());
    }};

} // namespace melodeck
