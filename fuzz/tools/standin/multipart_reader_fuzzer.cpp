// The stand-in's multipart/form-data reader on any request: the input's first line is the
// Content-Type header, the rest the body. The reader refuses with its 422 or gives parts whose
// data lie within the body.
#include "api_error.h"
#include "multipart.h"

#include <cstdint>
#include <cstdlib>

using namespace melodeck::standin;
using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = input.indexOf('\n');
    HttpRequest request;
    request.method = u"POST"_s;
    request.path = u"/song/1/recordings"_s;
    request.headers = {{"Content-Type", newline < 0 ? input : input.left(newline)}};
    request.body = newline < 0 ? QByteArray() : input.mid(newline + 1);
    try {
        const QList<FormPart> parts = parseMultipart(request);
        qsizetype total = 0;
        for (const FormPart &part : parts) {
            total += part.data.size();
            requireOnce(parts, part.name);
        }
        if (total > request.body.size())
            std::abort();
        static_cast<void>(requirePart(parts, u"file"_s));
    } catch (const ApiError &) {
    }
    return 0;
}
