// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vantrel {

// Says a text to the person through the desktop's screen reader, once, without changing what the window
// shows.
class Announcer {
  public:
    virtual ~Announcer() = default;
    virtual void announce(std::string_view text) = 0;
};

}  // namespace vantrel
