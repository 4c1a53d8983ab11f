#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace melodeck {

// The platform's image picker: the path of one chosen image file, nothing when the user
// cancelled; a failure of the picker itself is thrown.
class ImageFileChooser
{
public:
    virtual ~ImageFileChooser() = default;
    virtual QCoro::Task<std::optional<QString>> chooseImage() = 0;
};

} // namespace melodeck
