#pragma once

#include "core/api_request.h"

#include <QByteArray>
#include <QString>

namespace melodeck {

// A POST of one file as the multipart field "file", its type guessed from the name and bytes.
// A form goes out once, so the request carries a builder that makes it again for a repeat
// after a token refresh.
ApiRequest fileUploadRequest(QString path, QByteArray bytes, QString fileName);

} // namespace melodeck
