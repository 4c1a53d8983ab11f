#pragma once

#include <QString>

namespace melodeck {

// Where the open, save and folder dialogs start: the documents folder, or the home folder when
// the account has none, so that the path first offered is one a file can be written to.
QString dialogStartFolder();

} // namespace melodeck
