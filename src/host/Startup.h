// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "host/AppDescription.h"

namespace vantrel {

inline constexpr std::size_t kStartupStackSize = 8 * 1024 * 1024;
inline constexpr int kExitNormal = 0;
inline constexpr int kExitFailure = 101;

using DescriptionBuilder = std::function<AppDescription()>;
// Runs the window shell until its loop ends; nothing on a normal end, the error's text otherwise.
using ShellRunner = std::function<std::optional<std::string>(const AppDescription&)>;

// The program's start and end: builds the description on a thread of its own with an 8 MiB stack, waits
// for it, then hands it to the shell on the calling thread. Returns the process's exit status; failures
// are written to errors as one line each.
int runApplication(const DescriptionBuilder& build, const ShellRunner& runShell, std::ostream& errors);

}  // namespace vantrel
