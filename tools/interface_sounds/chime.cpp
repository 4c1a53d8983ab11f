/*
 * Defines the interface chimes as data and renders one to 16-bit samples. Each note is a sine with
 * partials under a decaying envelope, added into a shared floating-point mix. A second pass fades
 * the end, limits the level and converts to integers.
 */
#include "chime.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck::sounds {

namespace {

constexpr double kAttackSeconds = 0.004;
constexpr double kFadeSeconds = 0.010;

} // namespace

const QList<Chime> &interfaceChimes()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const QList<Chime> chimes{
        // A quick rising blip.
        {u"message_sent.mp3"_s,
         0.18,
         {{880.0, 0.0, 0.35, 22.0, {{2.0, 0.2}}}, {1318.5, 0.05, 0.35, 20.0, {{2.0, 0.2}}}}},
        // Two falling notes.
        {u"message_received.mp3"_s,
         0.32,
         {{1046.5, 0.0, 0.4, 12.0, {{2.0, 0.25}, {3.0, 0.08}}},
          {784.0, 0.09, 0.4, 10.0, {{2.0, 0.25}, {3.0, 0.08}}}}},
        // One soft note for the conversation on screen.
        {u"message_received_in_chat.mp3"_s, 0.16, {{659.3, 0.0, 0.22, 24.0, {{2.0, 0.15}}}}},
        // A three-note bell.
        {u"notification_received.mp3"_s,
         0.6,
         {{784.0, 0.0, 0.32, 6.0, {{2.0, 0.3}, {2.76, 0.12}, {5.4, 0.05}}},
          {987.8, 0.1, 0.3, 6.0, {{2.0, 0.3}, {2.76, 0.12}, {5.4, 0.05}}},
          {1174.7, 0.2, 0.28, 5.0, {{2.0, 0.3}, {2.76, 0.12}, {5.4, 0.05}}}}},
    };
    return chimes;
}

std::vector<std::int16_t> renderChime(const Chime &chime)
{
    const auto count = static_cast<std::size_t>(std::lround(chime.lengthSeconds * kSampleRate));
    std::vector<double> mix(count, 0.0);
    for (const ChimeNote &note : chime.notes) {
        // A note sounds from its start to the end of the chime; one starting at or after the end
        // adds nothing.
        const auto first = static_cast<std::size_t>(std::lround(note.startSeconds * kSampleRate));
        for (std::size_t i = first; i < count; ++i) {
            const double t = double(i - first) / kSampleRate;
            // The level climbs from zero over the first 4 ms, since a sudden start would click,
            // while the exponential decay already runs. At 2 ms the ramp factor is 0.5.
            const double envelope = note.amplitude * std::exp(-note.decayPerSecond * t) *
                                    std::min(1.0, t / kAttackSeconds);
            double value = std::sin(2.0 * M_PI * note.frequency * t);
            for (const auto &[multiple, share] : note.partials)
                value += share * std::sin(2.0 * M_PI * note.frequency * multiple * t);
            mix[i] += envelope * value;
        }
    }
    std::vector<std::int16_t> samples(count);
    const double fadeStart = chime.lengthSeconds - kFadeSeconds;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        // Decay alone does not reach silence: at 6 per second, a note still has about 3% of its
        // level after 0.6 s. The last 10 ms are therefore drawn down to zero; in a 0.18 s chime
        // the gain at 0.175 s is 0.5.
        const double fade =
            t > fadeStart ? std::max(0.0, (chime.lengthSeconds - t) / kFadeSeconds) : 1.0;
        // Overlapping notes and partials can add up past full scale, which would overflow the
        // integer. Scaling by 32000 also stays under the 16-bit limit of 32767.
        const double value = std::clamp(mix[i] * fade, -1.0, 1.0);
        samples[i] = static_cast<std::int16_t>(std::lround(value * 32000.0));
    }
    return samples;
}

} // namespace melodeck::sounds
