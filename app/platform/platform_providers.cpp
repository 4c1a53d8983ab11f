/*
 * Defines how each platform facility is built: a provider pairs a name with a function that makes
 * the implementation and returns it as the interface type, so users depend on the interface alone.
 * Where systems differ, platform macros pick the class at compile time. The share sheet, the
 * recorder factory and, on Windows, the microphone permission get their parts from other providers
 * through ref, so an override of such a part reaches them too. Players and recorders come from
 * factories, which give each caller an object of its own. The messenger is borrowed from the
 * process, not created here.
 */
#include "platform_providers.h"

#include "method_channel/in_process_messenger.h"
#include "multi_window/process_multi_window.h"
#include "secure_storage/keychain_secure_storage.h"
#ifdef Q_OS_LINUX
#include "wake_lock/screen_saver_wake_lock.h"
#endif

#ifdef Q_OS_WIN
#include "microphone/windows_microphone_permission.h"
#endif

namespace melodeck {

const Provider<std::shared_ptr<SecureStorage>> secureStorageProvider{
    QStringLiteral("secureStorageProvider"), [](Ref &) -> std::shared_ptr<SecureStorage> {
        return std::make_shared<KeychainSecureStorage>();
    }};

const Provider<std::shared_ptr<AppLifecycle>> appLifecycleProvider{
    QStringLiteral("appLifecycleProvider"),
    [](Ref &) -> std::shared_ptr<AppLifecycle> { return std::make_shared<QtAppLifecycle>(); }};

const Provider<std::shared_ptr<UrlOpener>> urlOpenerProvider{
    QStringLiteral("urlOpenerProvider"),
    [](Ref &) -> std::shared_ptr<UrlOpener> { return std::make_shared<QtUrlOpener>(); }};

const Provider<std::shared_ptr<Clipboard>> clipboardProvider{
    QStringLiteral("clipboardProvider"),
    [](Ref &) -> std::shared_ptr<Clipboard> { return std::make_shared<QtClipboard>(); }};

const Provider<std::shared_ptr<Displays>> displaysProvider{
    QStringLiteral("displaysProvider"),
    [](Ref &) -> std::shared_ptr<Displays> { return std::make_shared<QtDisplays>(); }};

const Provider<std::shared_ptr<IncomingLinks>> incomingLinksProvider{
    QStringLiteral("incomingLinksProvider"), [](Ref &) -> std::shared_ptr<IncomingLinks> {
        return std::make_shared<ProcessIncomingLinks>();
    }};

const Provider<std::shared_ptr<WakeLock>> wakeLockProvider{
    QStringLiteral("wakeLockProvider"), [](Ref &) -> std::shared_ptr<WakeLock> {
#ifdef Q_OS_LINUX
        // The header of this class is included under the same macro, so the two conditions must
        // change together.
        return std::make_shared<ScreenSaverWakeLock>();
#else
        return std::make_shared<SystemWakeLock>();
#endif
    }};

const Provider<std::shared_ptr<AudioSession>> audioSessionProvider{
    QStringLiteral("audioSessionProvider"),
    [](Ref &) -> std::shared_ptr<AudioSession> { return std::make_shared<DesktopAudioSession>(); }};

const Provider<AudioPlayerFactory> audioPlayerFactoryProvider{
    QStringLiteral("audioPlayerFactoryProvider"), [](Ref &) -> AudioPlayerFactory {
        // Each call makes a new player that its caller owns. The explicit unique_ptr type makes
        // the lambda return the interface pointer, not one to QtAudioPlayer.
        return [] { return std::unique_ptr<AudioPlayer>(std::make_unique<QtAudioPlayer>()); };
    }};

const Provider<std::shared_ptr<PushMessaging>> pushMessagingProvider{
    QStringLiteral("pushMessagingProvider"), [](Ref &) -> std::shared_ptr<PushMessaging> {
        // Chosen on every platform: callers get an object that answers denied and no token, so
        // they need no null check.
        return std::make_shared<UnsupportedPushMessaging>();
    }};

const Provider<std::shared_ptr<Haptics>> hapticsProvider{
    QStringLiteral("hapticsProvider"),
    [](Ref &) -> std::shared_ptr<Haptics> { return std::make_shared<DesktopHaptics>(); }};
const Provider<std::shared_ptr<FileChooser>> fileChooserProvider{
    QStringLiteral("fileChooserProvider"),
    [](Ref &) -> std::shared_ptr<FileChooser> { return std::make_shared<QuickFileChooser>(); }};

const Provider<std::shared_ptr<JpegEncoder>> jpegEncoderProvider{
    QStringLiteral("jpegEncoderProvider"),
    [](Ref &) -> std::shared_ptr<JpegEncoder> { return std::make_shared<TurboJpegEncoder>(); }};

const Provider<std::shared_ptr<MicrophonePermission>> microphonePermissionProvider{
    QStringLiteral("microphonePermissionProvider"),
    [](Ref &ref) -> std::shared_ptr<MicrophonePermission> {
#ifdef Q_OS_WIN
        // The opener comes from its provider, which is defined above. Objects in one file are
        // initialized from top to bottom, so keep a provider below those it watches.
        return std::make_shared<WindowsMicrophonePermission>(ref.watch(urlOpenerProvider));
#else
        // Only the Windows branch uses ref; this keeps other builds free of an unused-parameter
        // warning.
        Q_UNUSED(ref);
        return std::make_shared<GrantedMicrophonePermission>();
#endif
    }};

const Provider<MicrophoneRecorderFactory> microphoneRecorderFactoryProvider{
    QStringLiteral("microphoneRecorderFactoryProvider"), [](Ref &ref) -> MicrophoneRecorderFactory {
        // The permission is looked up once, when the factory is built, and captured by value.
        // Every recorder from this factory therefore shares one permission object, and the factory
        // needs no ref when it is called later.
        return [permission = ref.watch(microphonePermissionProvider)] {
            return std::unique_ptr<MicrophoneRecorder>(
                std::make_unique<QtMicrophoneRecorder>(permission));
        };
    }};

const Provider<std::shared_ptr<SaveFileDialog>> saveFileDialogProvider{
    QStringLiteral("saveFileDialogProvider"),
    [](Ref &) -> std::shared_ptr<SaveFileDialog> { return std::make_shared<QtSaveFileDialog>(); }};

bool linuxDependenciesUnavailable()
{
    return false;
}

const Provider<std::shared_ptr<MultiWindow>> multiWindowProvider{
    QStringLiteral("multiWindowProvider"),
    [](Ref &) -> std::shared_ptr<MultiWindow> { return std::make_shared<ProcessMultiWindow>(0); }};

// The empty deleter lets a shared_ptr carry an object it does not own: when the last copy goes,
// nothing is deleted. A plain shared_ptr would call delete on the process's messenger.
const Provider<std::shared_ptr<MethodMessenger>> methodMessengerProvider{
    QStringLiteral("methodMessengerProvider"), [](Ref &) -> std::shared_ptr<MethodMessenger> {
        // The messenger outlives every registry: the host holds its channels until exit.
        return std::shared_ptr<MethodMessenger>(&processMessenger(), [](MethodMessenger *) {});
    }};

const Provider<std::shared_ptr<PdfRasterizer>> pdfRasterizerProvider{
    QStringLiteral("pdfRasterizerProvider"),
    [](Ref &) -> std::shared_ptr<PdfRasterizer> { return std::make_shared<QtPdfRasterizer>(); }};

const Provider<std::shared_ptr<PrintService>> printServiceProvider{
    QStringLiteral("printServiceProvider"),
    [](Ref &) -> std::shared_ptr<PrintService> { return std::make_shared<QtPrintService>(); }};

const Provider<std::shared_ptr<FolderDialog>> folderDialogProvider{
    QStringLiteral("folderDialogProvider"),
    [](Ref &) -> std::shared_ptr<FolderDialog> { return std::make_shared<QtFolderDialog>(); }};

const Provider<std::shared_ptr<ShareSheet>> shareSheetProvider{
    QStringLiteral("shareSheetProvider"), [](Ref &ref) -> std::shared_ptr<ShareSheet> {
        // Sharing reuses the two dialogs from their providers instead of making its own, so
        // replacing a dialog there also changes what the share sheet opens.
        return std::make_shared<SaveDialogShareSheet>(ref.watch(saveFileDialogProvider),
                                                      ref.watch(folderDialogProvider));
    }};

} // namespace melodeck
