// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vantrel {

// The desktop's clipboard, as copy and paste use it.
class DesktopClipboard {
  public:
    using TextReceiver = std::function<void(std::optional<std::string> text)>;

    virtual ~DesktopClipboard() = default;
    virtual void setText(const std::string& text) = 0;
    // Calls receive later, on the main loop, with the clipboard's text, or nothing when it holds no text.
    virtual void requestText(TextReceiver receive) = 0;
};

}  // namespace vantrel
