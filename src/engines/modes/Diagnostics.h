// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantrel {

// Lines meant for the web view's diagnostic console ("Prog calc error: ...",
// "Failed to fetch currency rates: ..."). Engines write; the interface drains them after each event.
class DiagnosticLog {
  public:
    void write(std::string line) { lines_.push_back(std::move(line)); }
    std::vector<std::string> take() { return std::exchange(lines_, {}); }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

}  // namespace vantrel
