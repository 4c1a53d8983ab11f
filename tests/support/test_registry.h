#pragma once

#include "await.h"
#include "fake_audio_player.h"
#include "fake_audio_session.h"
#include "fake_clock.h"
#include "fake_desktop_accessibility.h"
#include "fake_microphone_permission.h"
#include "fake_microphone_recorder.h"
#include "fake_save_file_dialog.h"
#include "in_memory_secure_storage.h"
#include "platform_providers.h"
#include "preferences/shared_preferences_provider.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QTemporaryDir>
#include <QTest>

namespace melodeck::test {

// A registry for one test: a fake clock, preferences in a temporary folder, an
// in-memory credential store, the desktop's default accessibility settings, fake audio
// players and session, fake microphones with a granted permission and a save dialog that
// cancels (so no test asks the real desktop or sound system), plus any overrides the test
// adds (they win).
struct TestRegistry
{
    explicit TestRegistry(std::vector<Override> overrides = {},
                          RetryPolicy retry = defaultRetryPolicy)
        : preferences(PreferencesStore::open(dir.filePath(QStringLiteral("preferences.json")))),
          secureStorage(std::make_shared<InMemorySecureStorage>()),
          desktopAccessibility(std::make_shared<FakeDesktopAccessibility>()),
          audioSession(std::make_shared<FakeAudioSession>()),
          microphonePermission(std::make_shared<FakeMicrophonePermission>()),
          saveFileDialog(std::make_shared<FakeSaveFileDialog>())
    {
        overrides.push_back(sharedPreferencesProvider.overrideWithValue(preferences.get()));
        overrides.push_back(secureStorageProvider.overrideWithValue(secureStorage));
        overrides.push_back(desktopAccessibilityProvider.overrideWithValue(
            std::static_pointer_cast<DesktopAccessibility>(desktopAccessibility)));
        overrides.push_back(audioPlayerFactoryProvider.overrideWithValue(audioPlayers.factory()));
        overrides.push_back(audioSessionProvider.overrideWithValue(
            std::static_pointer_cast<AudioSession>(audioSession)));
        overrides.push_back(microphonePermissionProvider.overrideWithValue(
            std::static_pointer_cast<MicrophonePermission>(microphonePermission)));
        overrides.push_back(
            microphoneRecorderFactoryProvider.overrideWithValue(microphoneRecorders.factory()));
        overrides.push_back(saveFileDialogProvider.overrideWithValue(
            std::static_pointer_cast<SaveFileDialog>(saveFileDialog)));
        container = std::make_unique<ProviderContainer>(
            ProviderContainer::Options{std::move(overrides), std::move(retry), &clock});
    }

    // Runs queued work until nothing is left at this instant.
    void settle()
    {
        for (int i = 0; i < 5; ++i) {
            container->scheduler().flush();
            QCoreApplication::processEvents();
        }
    }

    QTemporaryDir dir;
    FakeClock clock;
    std::unique_ptr<PreferencesStore> preferences;
    std::shared_ptr<InMemorySecureStorage> secureStorage;
    std::shared_ptr<FakeDesktopAccessibility> desktopAccessibility;
    FakeAudioPlayerFactory audioPlayers;
    std::shared_ptr<FakeAudioSession> audioSession;
    FakeMicrophoneRecorderFactory microphoneRecorders;
    std::shared_ptr<FakeMicrophonePermission> microphonePermission;
    std::shared_ptr<FakeSaveFileDialog> saveFileDialog;
    std::unique_ptr<ProviderContainer> container;
};

} // namespace melodeck::test
