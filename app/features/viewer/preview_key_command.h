#pragma once

#include <QString>
#include <Qt>

namespace melodeck {

// What a hardware key does in the viewer. Arrows move between songs only in the
// performance host and without Control or Shift; Control with a plus or minus key changes
// the text size. Alt disables both; the Meta (Windows) key is not Control.
enum class PreviewKeyCommand { none, previousSong, nextSong, largerText, smallerText };

PreviewKeyCommand previewKeyCommand(int key, Qt::KeyboardModifiers modifiers, const QString &text,
                                    bool performanceHost);

} // namespace melodeck
