#pragma once

#include "audio/audio_player.h"
#include "audio/audio_session.h"
#include "clipboard/clipboard.h"
#include "displays/displays.h"
#include "file_chooser/file_chooser.h"
#include "file_chooser/save_file_dialog.h"
#include "haptics/haptics.h"
#include "imaging/jpeg_encoder.h"
#include "incoming_links/incoming_links.h"
#include "lifecycle/app_lifecycle.h"
#include "method_channel/method_channel.h"
#include "microphone/microphone_permission.h"
#include "microphone/microphone_recorder.h"
#include "multi_window/multi_window.h"
#include "pdf/pdf_rasterizer.h"
#include "print/print_service.h"
#include "push/push_messaging.h"
#include "registry/provider.h"
#include "secure_storage/secure_storage.h"
#include "share/share_sheet.h"
#include "url_opener/url_opener.h"
#include "wake_lock/wake_lock.h"

#include <memory>

namespace melodeck {

// The platform facilities, one provider each; tests override them with stand-ins.
extern const Provider<std::shared_ptr<SecureStorage>> secureStorageProvider;
extern const Provider<std::shared_ptr<AppLifecycle>> appLifecycleProvider;
extern const Provider<std::shared_ptr<UrlOpener>> urlOpenerProvider;
extern const Provider<std::shared_ptr<Clipboard>> clipboardProvider;
extern const Provider<std::shared_ptr<Displays>> displaysProvider;
extern const Provider<std::shared_ptr<WakeLock>> wakeLockProvider;
// Links into the application; the start-up gives it the command line's link and the
// links that later starts hand over.
extern const Provider<std::shared_ptr<IncomingLinks>> incomingLinksProvider;
// The process's audio session, and a new audio player for each owner that plays something.
extern const Provider<std::shared_ptr<AudioSession>> audioSessionProvider;
extern const Provider<AudioPlayerFactory> audioPlayerFactoryProvider;
// Push messaging; this desktop build has none.
extern const Provider<std::shared_ptr<PushMessaging>> pushMessagingProvider;
// Touch feedback; nothing on desktops.
extern const Provider<std::shared_ptr<Haptics>> hapticsProvider;
// The dialog that picks a file to open, and the JPEG writer of uploads and exports.
extern const Provider<std::shared_ptr<FileChooser>> fileChooserProvider;
extern const Provider<std::shared_ptr<JpegEncoder>> jpegEncoderProvider;
// The system's microphone permission (Windows: its privacy switches; elsewhere granted), and a
// new recorder for each user of the microphone.
extern const Provider<std::shared_ptr<MicrophonePermission>> microphonePermissionProvider;
extern const Provider<MicrophoneRecorderFactory> microphoneRecorderFactoryProvider;
// The system's save dialog.
extern const Provider<std::shared_ptr<SaveFileDialog>> saveFileDialogProvider;
// The method channels between the application and its host: the process's one messenger.
extern const Provider<std::shared_ptr<MethodMessenger>> methodMessengerProvider;
// The process's top-level windows as this engine instance's window sees them (the main window,
// 0, unless the output window's start-up overrides it with its own id).
extern const Provider<std::shared_ptr<MultiWindow>> multiWindowProvider;
// PDF pages to images, the system's print service, the folder dialog and the share sheet (on
// the desktop: the save or folder dialog).
extern const Provider<std::shared_ptr<PdfRasterizer>> pdfRasterizerProvider;
extern const Provider<std::shared_ptr<PrintService>> printServiceProvider;
extern const Provider<std::shared_ptr<FolderDialog>> folderDialogProvider;
extern const Provider<std::shared_ptr<ShareSheet>> shareSheetProvider;

// Whether recording needs system packages that are missing: Qt Multimedia is part of the
// program, so nothing more is needed on any platform.
bool linuxDependenciesUnavailable();

} // namespace melodeck
