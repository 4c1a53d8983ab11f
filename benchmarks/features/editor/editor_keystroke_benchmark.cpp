// One character typed in the song editor's lyrics, inside a chord on the middle line of
// a 300-line song with 600 chords: first the editor's own work (the session takes the
// text, the text is validated for the review, the tokens are classified for the
// highlighting and the chord suggestions are computed), then the same keystroke through
// the editor state, which also keeps the live preview's rows current.

#include "features/chords/catalog_chord_builder.h"
#include "features/chords/chord_catalog.h"
#include "features/chords/chord_catalog_notifier.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_document_validator.h"
#include "features/chords/chord_editor_session.h"
#include "features/chords/editing/chord_token_highlights.h"
#include "features/editor/create_edit_song_screen_state.h"
#include "preferences/preferences_store.h"
#include "preferences/shared_preferences_provider.h"
#include "registry/provider_container.h"
#include "song_text_fixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;
using melodeck::bench::songText;

namespace {

// Both benchmarks alternate between a song text and the same text with one 7 inserted about
// halfway down, so each iteration is one edit. The first calls the session, validator, highlighter
// and suggestion builder directly. The second sends the edit through the screen state's
// controller, with a provider container behind it. That container takes its catalogue from the
// bundled resource through an overridden notifier, and it must have delivered a parser before the
// editor is attached.
ChordCatalog catalog()
{
    QFile file(u":/assets/chords/catalog.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the chord catalogue");
    return ChordCatalog::decode(file.readAll());
}

class BundledCatalog : public ChordCatalogNotifier
{
public:
    explicit BundledCatalog(Ref &ref) : ChordCatalogNotifier(ref) {}

protected:
    QCoro::Task<ChordCatalogSnapshotPtr> build() override
    {
        // Nothing is awaited, so the task completes as soon as it runs.
        co_return std::make_shared<const ChordCatalogSnapshot>(
            ChordCatalogSnapshot{catalog(), std::nullopt});
    }
};

// Inside the first chord of the middle line, right after its "[".
int typingPosition(const QString &text)
{
    qsizetype line = 0;
    for (int i = 0; i < 150; ++i)
        line = text.indexOf(u'\n', line) + 1;
    return int(text.indexOf(u'[', line)) + 2;
}

void BM_EditorWork(benchmark::State &state)
{
    const CatalogChordParser parser(catalog());
    const QString stored = songText();
    ChordEditorSession session(parser, u"standard"_s, u"shorthand"_s, stored);
    const CatalogChordBuilder builder(parser, u"standard"_s, u"shorthand"_s);
    const ChordDocumentValidator validator(parser);
    const QString shown = session.text();
    const int at = typingPosition(shown);
    const int open = int(shown.lastIndexOf(u'[', at));
    bool typed = false;
    for (auto _ : state) {
        // Starting from the unchanged text each time keeps it from growing: the 7 is there in one
        // iteration and gone in the next.
        QString text = shown;
        if (!typed)
            text.insert(at, u'7');
        typed = !typed;
        // The session must take the new text first, since the validator reads the session's
        // storage content and the highlights are computed against the session.
        session.updateText(text);
        benchmark::DoNotOptimize(validator.validate(session.storageContent()));
        benchmark::DoNotOptimize(chordTokenHighlights(text, &session, MusicalNotationSystem(), {}));
        // The query is the text between the bracket and the caret. typed has already been flipped,
        // so true means the 7 is in the text: the query then has two characters, otherwise one.
        benchmark::DoNotOptimize(
            builder.suggestions(text.mid(open + 1, at + (typed ? 1 : 0) - open - 1)));
    }
}

void BM_EditorStateWithPreview(benchmark::State &state)
{
    QTemporaryDir dir;
    // Declared before the container, which is given a raw pointer to the store, so the store is
    // destroyed after it.
    auto preferences = PreferencesStore::open(dir.filePath(u"preferences.json"_s));
    ProviderContainer container(ProviderContainer::Options{
        {chordCatalogProvider.overrideWith(
             [](Ref &ref) { return std::make_unique<BundledCatalog>(ref); }),
         sharedPreferencesProvider.overrideWithValue(preferences.get())}});
    static_cast<void>(container.read(catalogChordParserProvider));
    // The parser arrives through the event loop. The loop turns events until the value is there,
    // which keeps loading out of the measurement.
    while (!container.read(catalogChordParserProvider).hasValue())
        QCoreApplication::processEvents();

    SongResponse::Fields fields;
    fields.id = 1;
    fields.title = u"Long song"_s;
    fields.content = songText();
    CreateEditSongMobileScreenState editor;
    editor.setRequest(SongResponse(fields), std::nullopt, std::nullopt);
    editor.attach(container);
    ChordHighlightController *controller = editor.contentController();
    // Positions are computed on the controller's text, since the edits are made to that and not to
    // the stored content.
    const QString shown = controller->text();
    const int at = typingPosition(shown);
    controller->select(shown, at, at);
    bool typed = false;
    for (auto _ : state) {
        QString text = shown;
        if (!typed)
            text.insert(at, u'7');
        typed = !typed;
        // The caret follows the inserted character and steps back when it is removed. Passing it
        // twice to edit means an empty selection.
        const int caret = typed ? at + 1 : at;
        controller->edit(text, caret, caret, QString());
        benchmark::DoNotOptimize(editor.chordValidation());
        benchmark::DoNotOptimize(
            chordTokenHighlights(text, editor.editorSession().get(), MusicalNotationSystem(), {}));
    }
}

} // namespace

BENCHMARK(BM_EditorWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorStateWithPreview)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Must be set before the application is constructed, which is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
