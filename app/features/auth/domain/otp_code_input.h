#pragma once

#include <QString>

namespace melodeck {

// What the code boxes keep of typed or pasted text: its digits, at most six.
QString cleanOtpInput(const QString &text);

} // namespace melodeck
