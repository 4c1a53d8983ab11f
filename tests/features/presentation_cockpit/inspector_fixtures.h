#pragma once

#include "presentation_fixtures.h"

namespace melodeck::test {

// A set list's presentation with a song of `lines` lines and, by `kind`, a countdown, an
// image page or a video selected: "song" (the song's first slide), "countdown", "document",
// "video", or "none" (no songs, nothing selected).
inline void selectInspectorSlide(LyricsPresentationNotifier &presentation, const QString &kind,
                                 int lines = 9)
{
    using namespace Qt::StringLiterals;
    if (kind == u"none"_s)
        return;
    presentation.configure(u"Sunday"_s, {entry(1, 10, u"Amazing Grace"_s, verse(lines)),
                                         entry(2, 11, u"Be Thou My Vision"_s, verse(3))});
    if (kind == u"countdown"_s)
        presentation.addCountdownCustomSlide();
    else if (kind == u"document"_s)
        presentation.addDocumentImageCustomSlide(u"order.png"_s, u"AAAA"_s, u"image/png"_s);
    else if (kind == u"video"_s)
        presentation.addVideoCustomSlide(u"clip.mp4"_s, u"video/mp4"_s, u"/tmp/clip.mp4"_s);
    if (kind != u"song"_s)
        presentation.showCustomSlide(0);
}
inline void selectInspectorSlide(PresentationFixture &f, const QString &kind, int lines = 9)
{
    selectInspectorSlide(f.notifier(), kind, lines);
}

} // namespace melodeck::test
