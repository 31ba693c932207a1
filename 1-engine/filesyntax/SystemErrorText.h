// The reason of a failed system call on a file, in words a user understands and
// can act on ("no space left on the disk"), for the messages that name it.
#pragma once

#include <string>

namespace rz {

std::string SystemErrorText(int error);

}  // namespace rz
