#include "logging/library_logs.h"

#include <QLoggingCategory>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#endif

namespace melodeck {

Q_LOGGING_CATEGORY(lcFfmpeg, "melodeck.audio.ffmpeg", QtInfoMsg)

void quietUncategorizedDebugLines()
{
    // Rules of QT_LOGGING_RULES come after these and win.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

#ifdef Q_OS_LINUX
namespace {

constexpr int kFfmpegLogQuiet = -8;

// FFmpeg comes in with the back end's plugin, not into the program's own symbols: it is
// found among the loaded libraries by its name.
int findFfmpegUtilities(dl_phdr_info *info, size_t, void *found)
{
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "/libavutil.so"))
        return 0;
    *static_cast<std::string *>(found) = info->dlpi_name;
    return 1;
}

} // namespace

void quietFfmpegLog()
{
    if (lcFfmpeg().isDebugEnabled())
        return;
    std::string path;
    dl_iterate_phdr(findFfmpegUtilities, &path);
    if (path.empty())
        return;
    void *library = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using SetLevel = void (*)(int);
    if (auto setLevel = reinterpret_cast<SetLevel>(dlsym(library, "av_log_set_level")))
        setLevel(kFfmpegLogQuiet);
    dlclose(library);
}
#else
void quietFfmpegLog() {}
#endif

} // namespace melodeck
