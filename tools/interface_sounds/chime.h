#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace melodeck::sounds {

constexpr int kSampleRate = 44100;

// One struck note: its pitch, when it starts, how loud, how fast it dies away, and the
// overtones above it (a multiple of the pitch and its share of the loudness).
struct ChimeNote
{
    double frequency = 440.0;
    double startSeconds = 0.0;
    double amplitude = 0.5;
    double decayPerSecond = 8.0;
    QList<std::pair<double, double>> partials = {{2.0, 0.3}, {3.0, 0.1}};
};

// One interface sound: a file name and its notes over a length.
struct Chime
{
    QString fileName;
    double lengthSeconds = 0.2;
    QList<ChimeNote> notes;
};

// The four interface sounds.
const QList<Chime> &interfaceChimes();

// Mono 16-bit samples of the chime: sine partials under an exponential decay, with a short
// attack against clicks and a fade over the last 10 ms. The same input gives the same samples.
std::vector<std::int16_t> renderChime(const Chime &chime);

} // namespace melodeck::sounds
