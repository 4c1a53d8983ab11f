#include "host_console.h"

namespace melodeck::host {

void attachConsole() {}

} // namespace melodeck::host
