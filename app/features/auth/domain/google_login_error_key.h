#pragma once

#include <QString>

#include <exception>

namespace melodeck {

// The last part of the "auth." translation key that tells the user why a Google sign-in failed.
QString googleLoginErrorKey(std::exception_ptr failure);

} // namespace melodeck
