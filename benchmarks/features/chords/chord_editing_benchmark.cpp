// One keystroke in the song editor's field: the whole 300-line song is validated
// through the editor session and every token restyled, as the field does on each
// change; the document's layout is brought up to date as the view would before
// drawing the next frame.

#include "features/chords/chord_catalog.h"
#include "features/chords/chord_editor_session.h"
#include "features/chords/editing/chord_syntax_highlighter.h"
#include "features/chords/editing/chord_token_highlights.h"
#include "song_text_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;
using melodeck::bench::songText;

namespace {

CatalogChordParser parser()
{
    QFile file(u":/assets/chords/catalog.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the chord catalogue");
    return CatalogChordParser(ChordCatalog::decode(file.readAll()));
}

void BM_ClassifyTokens(benchmark::State &state)
{
    const QString song = songText();
    ChordEditorSession session(parser(), u"standard"_s, u"shorthand"_s, song);
    for (auto _ : state)
        benchmark::DoNotOptimize(chordTokenHighlights(song, &session, MusicalNotationSystem(), {}));
}

// A character typed on the middle line and taken back, each a keystroke.
void BM_Keystroke(benchmark::State &state)
{
    const QString song = songText();
    ChordEditorSession session(parser(), u"standard"_s, u"shorthand"_s, song);
    QTextDocument document;
    document.setPlainText(session.text());
    document.setTextWidth(900);
    ChordSyntaxHighlighter highlighter(&document, [&](const QString &text) {
        return chordTokenHighlights(text, &session, MusicalNotationSystem(), {});
    });
    const int position = document.findBlockByNumber(150).position() + 4;
    benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    bool typed = false;
    for (auto _ : state) {
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        if (typed)
            cursor.deleteChar();
        else
            cursor.insertText(u"x"_s);
        typed = !typed;
        highlighter.restyle(false);
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}

} // namespace

BENCHMARK(BM_ClassifyTokens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
