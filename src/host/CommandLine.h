// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace vantrel {

// The arguments handed on to the application's option parser: the program name, then only the options
// it answers (--version, the standard help options, D-Bus activation's --gapplication-service and GTK's
// --display). Every other argument is
// dropped, so nothing else on the command line can change what the program does, and a stray word is
// never an error.
std::vector<std::string> recognisedArguments(int argc, const char* const* argv);

}  // namespace vantrel
