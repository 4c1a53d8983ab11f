#pragma once

#include <QString>

#include <stdexcept>

namespace melodeck {

class AppPathsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Folders recorded once at start-up.
class AppPaths
{
public:
    // Records the user's documents folder. Throws AppPathsError when there is none
    // ("Unable to get application documents directory") and ProgrammingError when called
    // a second time.
    static void init();
    // The absolute path recorded by init(); empty before it.
    static QString documentsDir();
};

} // namespace melodeck
