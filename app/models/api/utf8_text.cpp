/*
 * Decodes UTF-8 bytes into a QString, taking a separate path when they begin with a byte-order
 * mark.
 */
#include "models/api/utf8_text.h"

#include <QStringDecoder>

namespace melodeck {

QString utf8Text(std::string_view bytes)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (!view.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(view);
    // ConvertInitialBom makes the decoder keep the mark as U+FEFF in the result.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder(view);
}

} // namespace melodeck
