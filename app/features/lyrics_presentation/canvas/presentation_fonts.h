#pragma once

#include <QStringList>

namespace melodeck {

// The presentation's typefaces, built into the program; registered once, at start-up, before
// any window draws. The families registered.
QStringList registerPresentationFonts();
// Their licences among the open-source notices (once).
void registerPresentationFontNotices();

} // namespace melodeck
