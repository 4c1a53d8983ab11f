// A font engine this thread made and another thread (a window's render thread) let go of last
// goes with that thread cleanly: once the program's typefaces are registered at start-up, the
// presentation's first slide and the first export add none, so this thread's font cache keeps
// its engines while render threads hold them.
#include "bundled_fonts.h"
#include "features/lyrics_presentation/canvas/presentation_text_layout.h"
#include "features/song_export/pdf/song_print_fonts.h"
#include "theme/app_fonts.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QThread>

#include <malloc.h>
#include <memory>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

// The engine of this thread that draws `text` in the interface's face at `size`, as a text
// item's glyphs hand it to the render thread.
QRawFont interfaceEngine(int size, const QString &text)
{
    QFont font(AppFonts::display());
    font.setPixelSize(size);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns().value(0).rawFont();
}

// Pixels of `image` that are not transparent.
int inkOf(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) > 0;
    }
    return ink;
}

// What the heap holds now, small blocks and mapped large ones alike.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

QImage drawn(const QString &family, int size, const QString &text)
{
    QImage image(320, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font(family);
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(4, 60), text);
    return image;
}

} // namespace

class BundledFontsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        const qint64 before = heapInUse();
        registerBundledFonts();
        m_heapForFaces = heapInUse() - before;
    }

    // The typefaces (about 20 MB of files) are read where the program holds them: the font
    // database keeps no copy of them on the heap.
    void theTypefacesAreNotCopied()
    {
        QVERIFY2(m_heapForFaces < 4 * 1024 * 1024, qPrintable(QString::number(m_heapForFaces)));
    }

    void aRenderThreadLetsGoOfTheInterfacesFontsWhole_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("a title") << 28;
        QTest::newRow("a label") << 14;
    }
    void aRenderThreadLetsGoOfTheInterfacesFontsWhole()
    {
        QFETCH(int, size);
        auto held = std::make_unique<QRawFont>(interfaceEngine(size, u"Amazing Grace"_s));
        QCOMPARE(held->familyName(), AppFonts::display());

        // What added typefaces on first use before: a slide's text and the export's faces.
        presentationLyricsFont(LyricsPresentationStyle(), 84);
        QCOMPARE(loadSongPrintFonts().sans.family, u"Roboto"_s);

        int threadInk = 0;
        QRawFont *last = held.release();
        std::unique_ptr<QThread> renderThread(QThread::create([last, size, &threadInk] {
            // A face of its own for the same file, then the last reference to this thread's.
            threadInk = inkOf(drawn(last->familyName(), size, u"Abide with Me"_s));
            delete last;
        }));
        renderThread->start();
        QVERIFY(renderThread->wait(10'000));
        QVERIFY(threadInk > 0);
        // And this thread draws in that face again.
        QVERIFY(inkOf(drawn(AppFonts::display(), size, u"Be Thou My Vision"_s)) > 0);
    }

private:
    qint64 m_heapForFaces = 0;
};

QTEST_MAIN(BundledFontsTest)
#include "bundled_fonts_test.moc"
