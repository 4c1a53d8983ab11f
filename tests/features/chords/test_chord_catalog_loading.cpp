/*
 * Drives the loading of the chord catalogue through its three sources: the built-in asset, the
 * entry cached in the preferences and the reply of a fake service. Most tests first await the
 * local snapshot and then call refresh, so they can tell what was in force before the reply from
 * what the reply changed. Comparing snapshot pointers shows whether anything new was published,
 * while the preferences show what the next start would read. Other tests build the repository
 * directly, to choose between asset and cache or to replace the asset with an unusable one.
 */
#include "chord_test_catalog.h"

#include "core/app_config.h"
#include "deep_json.h"
#include "fake_service.h"
#include "features/chords/chord_catalog_providers.h"
#include "test_registry.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Changes only the revision of a copy of the built-in document, so the result stays as valid as
// the asset and differs from it in nothing but age.
CatalogJson catalogWithRevision(int revision)
{
    CatalogJson document = assetDocument();
    document["catalog_revision"] = revision;
    return document;
}

// Wraps the catalogue in the service's envelope, with the document under "content" beside "meta".
// The quotation marks inside the tag are part of its value, as HTTP entity tags are quoted
// strings.
FakeReply catalogReply(const CatalogJson &document, const QByteArray &etag = "\"r2\"")
{
    CatalogJson body = CatalogJson::object();
    body["meta"] = {{"message", "ok"}};
    body["content"] = document;
    return FakeReply::json(200, body).withHeader("ETag", etag);
}

// Builds the text the repository expects to find in the preferences. The tag is passed as JSON,
// not as a string, so that a caller can store null for a catalogue that has no tag.
QString cacheEntry(const CatalogJson &document, const CatalogJson &etag)
{
    CatalogJson entry = CatalogJson::object();
    entry["catalog"] = document;
    entry["etag"] = etag;
    return QString::fromStdString(entry.dump());
}

AppConfig configFor(const QString &baseUrl)
{
    return AppConfig({{u"API_BASE_URL"_s, baseUrl}});
}

// A registry whose catalogue client talks to the fake service.
struct CatalogRegistry
{
    // The base address is the one setting these tests override. It decides where requests go and
    // also which cache entry is read.
    explicit CatalogRegistry(const QString &baseUrl)
        : registry({appConfigProvider.overrideWithValue(configFor(baseUrl))})
    {
    }

    ProviderContainer &container() { return *registry.container; }
    ChordCatalogNotifier &notifier() { return container().notifier(chordCatalogProvider); }
    // Waits for the notifier's first load to end. A test that seeds the cache does so before
    // calling this, or the load would run without the entry.
    ChordCatalogSnapshotPtr snapshot() { return await(notifier().future()); }
    // Asks the repository for its key, so a seeded entry lies exactly where the load will look for
    // it.
    QString cacheKey() { return container().read(chordCatalogRepositoryProvider)->cacheKey(); }

    TestRegistry registry;
};

} // namespace

class TestChordCatalogLoading : public QObject
{
    Q_OBJECT

private slots:
    void offlineUsesTheAsset()
    {
        // No service is expected at this address, so the refresh below fails and the asset has to
        // carry on alone.
        CatalogRegistry r(u"http://127.0.0.1:1"_s);
        const ChordCatalogSnapshotPtr first = r.snapshot();
        QCOMPARE(first->catalog.revision(), assetCatalog().revision());
        // Tags come from the service, so a catalogue read from the asset has none.
        QCOMPARE(first->etag, std::nullopt);
        await(r.notifier().refresh());
        // Compares pointers, not contents: a failed refresh must leave the very same snapshot in
        // force, not publish an equal copy.
        QCOMPARE(r.container().read(chordCatalogProvider).value().get(), first.get());
        QVERIFY(r.container().read(chordRenderingProvider).parser().has_value());
    }

    void requestCarriesEntityTagAndNoSessionHeaders()
    {
        FakeService service;
        // A 304 has no body, so the client must be content with the catalogue it already holds.
        service.on(u"GET"_s, u"/chord-catalog"_s, FakeReply::text(304, {}));
        CatalogRegistry r(service.baseUrl().toString());
        r.registry.preferences->setString(r.cacheKey(),
                                          cacheEntry(assetDocument(), CatalogJson("\"v1\"")));
        const ChordCatalogSnapshotPtr cached = r.snapshot();
        QCOMPARE(cached->etag, u"\"v1\""_s);

        int changes = 0;
        // Counts notifications from here on, after the first load has settled, so that only the
        // refresh can raise the number. The subscription object is kept in a variable to stay
        // alive through the refresh.
        const auto subscription = r.container().listen(
            chordCatalogProvider, [&](const auto &, const auto &) { ++changes; });
        await(r.notifier().refresh());

        const RecordedRequest request = service.requests(u"GET"_s, u"/chord-catalog"_s).first();
        // The tag travels back with its quotation marks, just as it was cached.
        QCOMPARE(request.header("If-None-Match"), QByteArray("\"v1\""));
        QCOMPARE(request.query.queryItemValue(u"schema_version"_s), u"1"_s);
        QCOMPARE(request.hasHeader("token"), false);
        QCOMPARE(request.hasHeader("device-id"), false);
        QCOMPARE(request.hasHeader("X-Correlation-ID"), false);
        QCOMPARE(r.container().read(chordCatalogProvider).value().get(), cached.get());
        QCOMPARE(changes, 0);
    }

    void newerRevisionIsPublishedAndCached()
    {
        const int newer = assetCatalog().revision() + 1;
        FakeService service;
        service.on(u"GET"_s, u"/chord-catalog"_s, catalogReply(catalogWithRevision(newer)));
        CatalogRegistry r(service.baseUrl().toString());
        r.snapshot();
        // Loading the first snapshot sends nothing; only the refresh that follows goes to the
        // service.
        QCOMPARE(service.requests().isEmpty(), true);
        await(r.notifier().refresh());

        const ChordCatalogSnapshotPtr now = r.container().read(chordCatalogProvider).value();
        QCOMPARE(now->catalog.revision(), newer);
        QCOMPARE(now->etag, u"\"r2\""_s);
        // The rendering provider must follow the new catalogue too, or chords would still be read
        // by the old one after the update.
        QCOMPARE(r.container().read(chordRenderingProvider).parser()->catalog().revision(), newer);
        // Catalogue and tag are stored in one entry. A tag beside some other catalogue would let a
        // later 304 confirm the wrong content.
        const CatalogJson entry =
            CatalogJson::parse(r.registry.preferences->getString(r.cacheKey())->toStdString());
        QCOMPARE(entry.at("catalog").at("catalog_revision"), CatalogJson(newer));
        QCOMPARE(entry.at("etag"), CatalogJson("\"r2\""));
        // Pins the order of the keys in the stored text, with the catalogue before the tag.
        QCOMPARE(QString::fromStdString(entry.begin().key()), u"catalog"_s);

        // The next start reads the cached catalogue with its tag.
        CatalogRegistry restarted(service.baseUrl().toString());
        // The second registry has its own preferences, so the entry is copied over by hand. It
        // uses the same base address, which gives the same key.
        restarted.registry.preferences->setString(restarted.cacheKey(),
                                                  *r.registry.preferences->getString(r.cacheKey()));
        QCOMPARE(restarted.snapshot()->catalog.revision(), newer);
        QCOMPARE(restarted.snapshot()->etag, u"\"r2\""_s);
    }

    void serviceCatalogueRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("lower revision") << u"lower"_s;
        QTest::newRow("same revision, changed label") << u"changed"_s;
        QTest::newRow("invalid catalogue") << u"invalid"_s;
        QTest::newRow("empty modifier display") << u"empty display"_s;
        QTest::newRow("bracket in display") << u"bracket"_s;
        QTest::newRow("two entity tags") << u"two tags"_s;
        QTest::newRow("server error") << u"500"_s;
        QTest::newRow("not json") << u"text"_s;
        QTest::newRow("a deep value before a further key") << u"deep"_s;
        // A newer catalogue, but past the bound any reply is held to.
        QTest::newRow("past 16 MiB") << u"too large"_s;
    }

    // Each row makes one reply that must change nothing: neither the published snapshot nor the
    // stored entry.
    void serviceCatalogueRefused()
    {
        QFETCH(QString, kind);
        // The cached catalogue is newer than the built-in one, so that it is the one in force
        // and each reply is measured against it, not refused as older than the built-in one.
        const int cachedRevision = assetCatalog().revision() + 1;
        CatalogJson document = catalogWithRevision(cachedRevision);
        FakeReply reply = catalogReply(document);
        if (kind == u"lower") {
            // One below the cached revision, which is the built-in revision itself. It would be
            // acceptable against the asset but is older than the catalogue in force.
            reply = catalogReply(catalogWithRevision(cachedRevision - 1));
        } else if (kind == u"changed") {
            // The revision stays equal while a label differs. One revision number must not stand
            // for two contents, so the reply is refused.
            document["display_styles"][0]["labels"]["en"] = "Short";
            reply = catalogReply(document);
        } else if (kind == u"invalid") {
            document["notes"].erase(0);
            reply = catalogReply(document);
        } else if (kind == u"empty display") {
            document["modifiers"][0]["display_tokens"][0]["text"] = "";
            reply = catalogReply(document);
        } else if (kind == u"bracket") {
            document["forms"][1]["display_suffixes"][0]["text"] = "m]";
            reply = catalogReply(document);
        } else if (kind == u"two tags") {
            // The catalogue equals the cached one, and a reply of that kind with a single tag
            // would renew the tag. The second ETag header is what leaves the reply without a clear
            // tag.
            reply = catalogReply(document).withHeader("ETag", "\"r3\"");
        } else if (kind == u"500") {
            reply = FakeReply::json(500, {{"code", "BOOM"}});
        } else if (kind == u"deep") {
            // Put together as text so that the nested value stands before the revision. The
            // revision is one above the cached one, so the reply cannot be turned down for its
            // age.
            reply = FakeReply::text(200,
                                    R"({"meta":{"message":"ok"},"content":{"x":)" + nestedLists() +
                                        R"(,"catalog_revision":)" +
                                        QByteArray::number(cachedRevision + 1) + "}}",
                                    "application/json")
                        .withHeader("ETag", "\"r2\"");
        } else if (kind == u"too large") {
            CatalogJson body = CatalogJson::object();
            body["meta"] = {{"message", "ok"}};
            body["content"] = catalogWithRevision(cachedRevision + 1);
            // Trailing spaces are legal after a JSON value, so the body would still parse as a
            // newer catalogue. The 17 MiB of padding alone takes it past the bound of 16 MiB.
            reply = FakeReply::text(200,
                                    QByteArray::fromStdString(body.dump()) +
                                        QByteArray(17 * 1024 * 1024, ' '),
                                    "application/json")
                        .withHeader("ETag", "\"r3\"");
        } else {
            reply = FakeReply::text(200, "<html>");
        }
        const SmallStack stack;

        FakeService service;
        service.on(u"GET"_s, u"/chord-catalog"_s, reply);
        CatalogRegistry r(service.baseUrl().toString());
        CatalogJson cached = catalogWithRevision(cachedRevision);
        r.registry.preferences->setString(r.cacheKey(), cacheEntry(cached, CatalogJson("\"c\"")));
        // Kept as raw text, so that even a rewrite of the entry with equal content but other
        // formatting would show up below.
        const QString entryBefore = *r.registry.preferences->getString(r.cacheKey());
        const ChordCatalogSnapshotPtr before = r.snapshot();
        QCOMPARE(before->catalog.revision(), cachedRevision);
        await(r.notifier().refresh());

        // Shows that the reply really was fetched, and fetched once: without this, a refresh that
        // sent nothing would pass the two checks that follow.
        QCOMPARE(service.count(u"GET"_s, u"/chord-catalog"_s), 1);
        QCOMPARE(r.container().read(chordCatalogProvider).value().get(), before.get());
        QCOMPARE(*r.registry.preferences->getString(r.cacheKey()), entryBefore);
    }

    void sameCatalogueInOtherKeyOrderRenewsTheTag()
    {
        // Builds the same catalogue with its top-level keys in reverse. Key order carries no
        // meaning in a JSON object, so this must count as equal content and not as a change under
        // the same revision.
        CatalogJson reordered = CatalogJson::object();
        const CatalogJson document = assetDocument();
        for (auto it = document.rbegin(); it != document.rend(); ++it)
            reordered[it.key()] = it.value();
        FakeService service;
        service.on(u"GET"_s, u"/chord-catalog"_s, catalogReply(reordered, "\"same\""));
        CatalogRegistry r(service.baseUrl().toString());
        const ChordCatalogSnapshotPtr before = r.snapshot();
        await(r.notifier().refresh());

        const ChordCatalogSnapshotPtr now = r.container().read(chordCatalogProvider).value();
        // The snapshot holds the tag as well as the catalogue. A new tag therefore needs a new
        // snapshot, although the catalogue is the same.
        QVERIFY(now.get() != before.get());
        QCOMPARE(now->etag, u"\"same\""_s);
        QVERIFY(r.registry.preferences->getString(r.cacheKey()).has_value());
    }

    void concurrentRefreshesShareOneRequest()
    {
        FakeService service;
        const int newer = assetCatalog().revision() + 1;
        // The delay of 50 ms keeps the first request open while the other two calls are made, so
        // that they have something to join.
        service.on(u"GET"_s, u"/chord-catalog"_s,
                   catalogReply(catalogWithRevision(newer)).after(50ms));
        CatalogRegistry r(service.baseUrl().toString());
        const ChordCatalogSnapshotPtr current = r.snapshot();
        const auto repository = r.container().read(chordCatalogRepositoryProvider);
        // Goes to the repository directly, since sharing the request is its task. All three calls
        // are made before any is awaited; awaiting the first at once would let it finish and leave
        // nothing to share.
        auto first = repository->refresh(current);
        auto second = repository->refresh(current);
        auto third = repository->refresh(current);
        const ChordCatalogSnapshotPtr a = await(std::move(first));
        const ChordCatalogSnapshotPtr b = await(std::move(second));
        const ChordCatalogSnapshotPtr c = await(std::move(third));
        QCOMPARE(service.count(u"GET"_s, u"/chord-catalog"_s), 1);
        QCOMPARE(a->catalog.revision(), newer);
        QCOMPARE(a.get(), b.get());
        // Each caller that joined gets the shared result, not one emptied by the caller before.
        QCOMPARE(a.get(), c.get());
    }

    void cacheEntryChoice_data()
    {
        QTest::addColumn<int>("assetRevision");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("etag");
        // The cached revision is 4 in the rows that use this entry, and the asset revision moves
        // around it.
        const QString cached = cacheEntry(catalogWithRevision(4), CatalogJson("\"t\""));
        // With equal revisions only the tag tells which source won: "t" comes from the cache,
        // while an asset would give none.
        QTest::newRow("equal revision: cache") << 4 << cached << 4 << u"\"t\""_s;
        QTest::newRow("newer cache") << 3 << cached << 4 << u"\"t\""_s;
        QTest::newRow("older cache: asset") << 5 << cached << 5 << QString();
        QTest::newRow("corrupt cache: asset") << 1 << u"{\"catalog\": 7"_s << 1 << QString();
        // The asset has revision 1 and the entry claims 4, so the entry would win if its nested
        // value were accepted. Falling back to the asset is thus a result of the nesting and not
        // of the revision.
        QTest::newRow("deep cache: asset")
            << 1
            << u"{\"catalog\":{\"x\":"_s + QString::fromLatin1(nestedLists()) +
                   u",\"catalog_revision\":4},\"etag\":\"t\"}"_s
            << 1 << QString();
        QTest::newRow("invalid cached catalogue: asset")
            << 1 << cacheEntry(CatalogJson::object(), CatalogJson()) << 1 << QString();
    }

    void cacheEntryChoice()
    {
        QFETCH(int, assetRevision);
        QFETCH(QString, entry);
        QFETCH(int, revision);
        QFETCH(QString, etag);
        const SmallStack stack;
        TestRegistry registry;
        // The asset is turned into bytes first and copied into the reader function, so the
        // repository parses it as it would parse the real one.
        const QByteArray asset =
            QByteArray::fromStdString(catalogWithRevision(assetRevision).dump());
        // The repository is given a bare pointer to the preferences. The registry is declared
        // before it and so is destroyed after it, which keeps the pointer valid.
        const auto repository = std::make_shared<ChordCatalogRepository>(
            std::make_unique<ChordCatalogHttpClient>(u"http://service.test"_s, registry.clock),
            registry.preferences.get(), [asset] { return asset; });
        QCOMPARE(repository->cacheKey(), u"chord_catalog_v1:http://service.test"_s);
        registry.preferences->setString(repository->cacheKey(), entry);
        // Another base address has its own entry.
        registry.preferences->setString(u"chord_catalog_v1:http://other.test"_s,
                                        cacheEntry(catalogWithRevision(9), CatalogJson()));
        const ChordCatalogSnapshotPtr snapshot = await(repository->loadLocal());
        QCOMPARE(snapshot->catalog.revision(), revision);
        // A missing tag is turned into an empty string to match the QString() in the table.
        QCOMPARE(snapshot->etag.value_or(QString()), etag);
    }

    void unreadableAssetFailsTheBuild()
    {
        TestRegistry registry(
            {appConfigProvider.overrideWithValue(configFor(u"http://127.0.0.1:1"_s)),
             chordCatalogRepositoryProvider.overrideWith([](Ref &ref) {
                 // An empty object is well-formed JSON but names no schema, so loading fails on
                 // the schema check and not on the parsing.
                 return std::make_shared<ChordCatalogRepository>(
                     std::make_unique<ChordCatalogHttpClient>(u"http://127.0.0.1:1"_s, ref.clock()),
                     ref.watch(sharedPreferencesProvider), [] { return QByteArray("{}"); });
             })},
            [](int, std::exception_ptr) { return std::optional<Milliseconds>(); });
        ProviderContainer &container = *registry.container;
        // Has to be set before the load starts. QtTest also fails the test if the announced
        // message never arrives, so this line checks the log text too.
        QTest::ignoreMessage(QtDebugMsg, "Could not load chord catalog: Unsupported chord schema");
        await(container.notifier(chordCatalogProvider).refresh());
        QVERIFY(container.read(chordCatalogProvider).hasError());
        QVERIFY(container.read(catalogChordParserProvider).hasError());
        // The error stops at this provider: it still gives a value, only without a parser, so the
        // screens that render chords can go on.
        QCOMPARE(container.read(chordRenderingProvider).parser().has_value(), false);
        // Without a parser the chord comes back as it went in. A working one would have moved Am
        // up two semitones to Bm.
        QCOMPARE(container.read(chordRenderingProvider)
                     .transposeChord(u"Am"_s, 2, ChordNotationStyle(), MusicalNotationSystem()),
                 u"Am"_s);
    }
};

QTEST_GUILESS_MAIN(TestChordCatalogLoading)
#include "test_chord_catalog_loading.moc"
