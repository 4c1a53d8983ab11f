// Opening a song in the viewer: the 300-line song is parsed, every line laid out
// at 820 px in the program's fonts and painted into one screen's image, as the lyric
// area does when it first shows the song.

#include "bundled_chord_rendering.h"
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

void openSong(const QString &song, const ChordRendering &chords, QImage &image)
{
    const TextStyle lyric = AppTextStyles::songPreviewLyric(Qt::white, false, 18);
    const TextStyle chord = AppTextStyles::songPreviewChord(QColor(0x8c, 0x9e, 0xff), 19.44);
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
}

// The sample song, whose lyrics repeat a few words as many songs repeat theirs.
void BM_OpenSong(benchmark::State &state)
{
    const QString song = bench::songText();
    const ChordRendering chords = bench::bundledChordRendering();
    // One screen's worth of image; lines below it are laid out but not drawn.
    QImage image(820, 1200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        openSong(song, chords, image);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenSong)->Unit(benchmark::kMillisecond);

// The same song with words never measured before: every word of every line is new in
// every run, so no width comes from the measurer's memory.
void BM_OpenSongNewWords(benchmark::State &state)
{
    const QStringList lines = bench::songText().split(u'\n');
    const ChordRendering chords = bench::bundledChordRendering();
    QImage image(820, 1200, QImage::Format_ARGB32_Premultiplied);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QStringList fresh;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString tag = u"%1x%2"_s.arg(run).arg(i);
            fresh.append(QString(lines.at(i))
                             .replace(u"word"_s, u"wo"_s + tag + u"rd"_s)
                             .replace(u" and "_s, u" a"_s + tag + u"nd "_s)
                             .replace(u"more"_s, u"mo"_s + tag + u"re"_s));
        }
        const QString song = fresh.join(u'\n');
        ++run;
        state.ResumeTiming();
        openSong(song, chords, image);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenSongNewWords)->Unit(benchmark::kMillisecond);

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
