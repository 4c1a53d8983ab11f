// Opening a song in the viewer: the 300-line song is parsed, every line laid out
// at 820 px in the program's fonts and painted, as the lyric area does when it
// first shows the song.

#include "features/chords/chord_catalog.h"
#include "features/chords/chord_rendering.h"
#include "features/chords/song_preview_parser.h"
#include "features/viewer/qt_preview_text_measurer.h"
#include "features/viewer/song_preview_chord_line.h"
#include "song_text_fixture.h"
#include "theme/app_fonts.h"
#include "theme/app_text_styles.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

ChordRendering rendering()
{
    QFile file(u":/assets/chords/catalog.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the chord catalogue");
    return ChordRendering(CatalogChordParser(ChordCatalog::decode(file.readAll())));
}

void BM_OpenSong(benchmark::State &state)
{
    const QString song = bench::songText();
    const ChordRendering chords = rendering();
    const TextStyle lyric = AppTextStyles::songPreviewLyric(Qt::white, false, 18);
    const TextStyle chord = AppTextStyles::songPreviewChord(QColor(0x8c, 0x9e, 0xff), 19.44);
    // One screen's worth of image; lines below it are painted (and clipped) too.
    QImage image(820, 1200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const PreviewSongDocument document = SongPreviewParser([&](const QString &tag) {
                                                 return chords.isSection(tag);
                                             }).parseDocument(song);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        qreal y = 0;
        for (const PreviewSection &section : document.sections) {
            for (const PreviewLine &line : section.lines) {
                const SongPreviewChordLineLayout layout = SongPreviewChordLineLayout::build(
                    line.text, line.anchors, lyric, chord, PreviewTextAlign::left, line.type,
                    Qt::LeftToRight, 820, QtPreviewTextMeasurer::instance());
                painter.save();
                painter.translate(0, y);
                SongPreviewChordLine::paintLayout(&painter, layout, lyric, PreviewTextAlign::left);
                painter.restore();
                y += layout.totalHeight();
            }
        }
        painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenSong)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerAppFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
