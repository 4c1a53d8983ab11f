#pragma once

#include <QStringList>

namespace melodeck {

// The presentation's typefaces, built into the program; registered on first use, since the
// sign-in screen needs none of them. The families registered.
QStringList registerPresentationFonts();
// Their licences among the open-source notices (once).
void registerPresentationFontNotices();

} // namespace melodeck
