#pragma once

#include "chord_test_catalog.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/presentation_random.h"
#include "test_registry.h"

#include <QSignalSpy>

#include <cmath>

namespace melodeck::test {

// JSON compared as its text, which also shows in a failure.
inline QString dumped(const nlohmann::ordered_json &json)
{
    return QString::fromStdString(json.dump());
}

// A set-list entry whose embedded song has the given text.
inline SetlistSongResponse entry(qint64 id, qint64 songId, const QString &title,
                                 const QString &content, qint64 transposeSteps = 0)
{
    SongResponse::Fields song;
    song.id = songId;
    song.title = title;
    song.content = content;
    SetlistSongResponse::Fields fields;
    fields.id = id;
    fields.setlistId = 7;
    fields.songId = songId;
    fields.orderIndex = id;
    fields.transposeSteps = transposeSteps;
    fields.song = SongResponse(std::move(song));
    return SetlistSongResponse(std::move(fields));
}

// A song text of `lines` short lyric lines in one verse.
inline QString verse(int lines, const QString &word = QStringLiteral("line"))
{
    QStringList text{QStringLiteral("[Verse]")};
    for (int i = 1; i <= lines; ++i)
        text.append(QStringLiteral("[C]%1 %2").arg(word).arg(i));
    return text.join(u'\n');
}

// Draws that repeat but differ from one call to the next, so generated palettes vary.
class SequenceRandom final : public PresentationRandom
{
public:
    int nextInt(int bound) override { return bound <= 0 ? 0 : m_ints++ % bound; }
    double nextDouble() override
    {
        m_real = std::fmod(m_real + 0.377, 1.0);
        return m_real;
    }

private:
    int m_ints = 0;
    double m_real = 0.1;
};

inline std::vector<Override> presentationOverrides()
{
    return {chordRenderingProvider.overrideWithValue(ChordRendering(assetParser())),
            presentationRandomProvider.overrideWithValue(
                PresentationRandomFactory([] { return std::make_unique<SequenceRandom>(); }))};
}

// A registry with the bundled chord catalogue and fixed random draws; the presentation of
// set list 7.
struct PresentationFixture
{
    explicit PresentationFixture(std::vector<Override> extra = {})
        : registry([&] {
              auto overrides = presentationOverrides();
              for (Override &override : extra)
                  overrides.push_back(std::move(override));
              return overrides;
          }())
    {
    }

    LyricsPresentationNotifier &notifier()
    {
        return registry.container->notifier(lyricsPresentationNotifierProvider(7));
    }
    const LyricsPresentationState &state() { return notifier().state(); }

    TestRegistry registry;
};

} // namespace melodeck::test
