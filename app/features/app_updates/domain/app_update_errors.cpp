/*
 * Builds the texts of the two update channel errors and turns a caught failure into one log line.
 * The constructors put the whole sentence into what(), and describeAppUpdateError later rethrows
 * the stored exception to find its type and adds the kind in front where the text lacks it.
 */
#include "features/app_updates/domain/app_update_errors.h"

#include "core/api_client_error.h"
#include "models/api/record_format_error.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// The base class is initialized first, so the text is built from code and message before the
// members move them away.
PlatformChannelError::PlatformChannelError(QString code, QString message)
    : std::runtime_error(
          (u"PlatformException(code="_s + code + u", message="_s + message + u')').toStdString()),
      m_code(std::move(code)), m_message(std::move(message))
{
}

MissingPluginError::MissingPluginError(const QString &method)
    : std::runtime_error(
          (u"No implementation found for method "_s + method + u" on the update channel"_s)
              .toStdString())
{
}

// The pointer must hold an exception: rethrowing a null one is undefined behaviour.
QString describeAppUpdateError(const std::exception_ptr &error)
{
    auto described = [](const char *kind, const std::exception &failure) {
        return QString::fromLatin1(kind) + u": "_s + QString::fromUtf8(failure.what());
    };
    // Handlers are tried from top to bottom, so std::exception has to stay below the kinds derived
    // from it; placed first, it would log a format error as "Exception: ...". A new error kind
    // needs its handler above that one.
    try {
        std::rethrow_exception(error);
    } catch (const PlatformChannelError &failure) {
        return QString::fromUtf8(failure.what());
    } catch (const MissingPluginError &failure) {
        return described("MissingPluginException", failure);
    } catch (const AppUpdateFormatError &failure) {
        return described("FormatException", failure);
    } catch (const AppUpdateTypeError &failure) {
        return described("TypeError", failure);
    } catch (const AppUpdateUnsupportedError &failure) {
        return described("UnsupportedError", failure);
    } catch (const AppUpdateFileSystemError &failure) {
        return described("FileSystemException", failure);
    } catch (const AppUpdateTimeoutError &failure) {
        return described("TimeoutException", failure);
    } catch (const ApiClientError &failure) {
        return described("ApiClientError", failure);
    } catch (const RecordFormatError &failure) {
        return described("RecordFormatError", failure);
    } catch (const std::exception &failure) {
        return described("Exception", failure);
    } catch (...) {
        return u"Unknown error"_s;
    }
}

} // namespace melodeck
