#pragma once

#include "audio/audio_session.h"

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace melodeck::test {

// The audio session as a test sees it: every configuration and activation, optionally failing.
class FakeAudioSession final : public AudioSession
{
public:
    QList<AudioSessionConfiguration> configurations;
    int activations = 0;
    std::optional<QString> failure;

    QCoro::Task<> configure(AudioSessionConfiguration configuration) override
    {
        if (failure)
            throw std::runtime_error(failure->toStdString());
        configurations << configuration;
        co_return;
    }
    QCoro::Task<> activate() override
    {
        if (failure)
            throw std::runtime_error(failure->toStdString());
        ++activations;
        co_return;
    }
};

} // namespace melodeck::test
