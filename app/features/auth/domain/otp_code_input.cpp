/*
 * Picks out ASCII digits in order and stops at the sixth: "12 34-5678" gives "123456".
 */
#include "features/auth/domain/otp_code_input.h"

namespace melodeck {

QString cleanOtpInput(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
        if (digits.size() == 6)
            break;
    }
    return digits;
}

} // namespace melodeck
