/*
 * Runs LAME once over a whole sound held in memory and returns the finished MP3 bytes. The order
 * of calls matters: settings first, then lame_init_params, then encode, flush, and last the Info
 * frame, which LAME can fill in only after the flush.
 */
#include "mp3_encoder.h"

#include "chime.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>

namespace melodeck::sounds {

QByteArray encodeMp3(const std::vector<std::int16_t> &samples)
{
    // lame_close as the deleter frees the encoder on the throwing paths too.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    if (!lame)
        throw std::runtime_error("LAME could not start");
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 96);
    lame_set_quality(lame.get(), 2);
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0)
        throw std::runtime_error("LAME refused the settings");

    // LAME's own bound: 1.25 times the samples and 7200 bytes.
    std::vector<unsigned char> buffer(samples.size() * 5 / 4 + 7200);
    QByteArray mp3;
    // In mono LAME reads the left channel, so the same pointer serves for both. A sound of 0.2 s
    // has 8820 samples and gets a buffer of 11025 + 7200 = 18225 bytes.
    const int written = lame_encode_buffer(lame.get(), samples.data(), samples.data(),
                                           static_cast<int>(samples.size()), buffer.data(),
                                           static_cast<int>(buffer.size()));
    if (written < 0)
        throw std::runtime_error("LAME could not encode the sound");
    mp3.append(reinterpret_cast<const char *>(buffer.data()), written);
    // LAME holds back samples until a frame is full; the flush pads and emits them. The buffer can
    // be reused because its first bytes are already in mp3.
    const int flushed =
        lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0)
        throw std::runtime_error("LAME could not finish the sound");
    mp3.append(reinterpret_cast<const char *>(buffer.data()), flushed);

    // The Info frame at the start now that the whole length is known.
    std::vector<unsigned char> info(7200);
    // LAME returns 0 when there is no tag and the needed size when the buffer is too small, hence
    // both tests. The replaced bytes are the placeholder frame LAME put first.
    const std::size_t infoSize = lame_get_lametag_frame(lame.get(), info.data(), info.size());
    if (infoSize > 0 && infoSize <= info.size())
        mp3.replace(0, static_cast<qsizetype>(infoSize),
                    QByteArray(reinterpret_cast<const char *>(info.data()),
                               static_cast<qsizetype>(infoSize)));
    return mp3;
}

} // namespace melodeck::sounds
