#include "features/song_recordings/upload/upload_overlay_hook.h"

namespace melodeck {

const Provider<UploadOverlayHook> uploadOverlayHookProvider{
    QStringLiteral("uploadOverlayHookProvider"), [](Ref &) { return UploadOverlayHook([] {}); }};

} // namespace melodeck
