/*
 * Builds a POST whose body is a one-file multipart form, and gives it a builder that makes an
 * equal form again on demand.
 */
#include "core/file_upload_request.h"

#include "core/transport_limits.h"

#include <QMimeDatabase>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

MultipartForm fileForm(const QByteArray &bytes, const QString &fileName)
{
    MultipartForm form;
    form.addFile({u"file"_s, fileName,
                  QMimeDatabase().mimeTypeForFileNameAndData(fileName, bytes).name(), bytes});
    return form;
}

} // namespace

ApiRequest fileUploadRequest(QString path, QByteArray bytes, QString fileName)
{
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = std::move(path);
    request.body = fileForm(bytes, fileName);
    request.deadline = transferDeadline;
    // The lambda captures copies, since it can run long after this function and its parameters are
    // gone.
    request.setRetryDataBuilder([bytes, fileName]() -> QCoro::Task<ApiRequestBody> {
        co_return fileForm(bytes, fileName);
    });
    return request;
}

} // namespace melodeck
