// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Everything the page may ask of the host. The five window operations serve the title bar, its boxes and
// the window size rule; interfaceEvent carries the page's clicks and keys to the interface model.
enum class HostOperation {
    closeWindow,
    minimizeWindow,
    setLogicalSize,
    startWindowDrag,
    toggleWindowMaximize,
    interfaceEvent,
};

std::string_view hostOperationName(HostOperation operation);
std::optional<HostOperation> hostOperationFromName(std::string_view name);

struct PermissionGrant {
    HostOperation operation;
    std::vector<std::string> windowLabels;  // exact labels of the windows the operation is granted to
};

// Grants only; whatever is not granted is refused. Every grant is limited to pages the host served itself.
struct PermissionSet {
    std::vector<PermissionGrant> grants;

    const PermissionGrant* find(HostOperation operation) const;
};

// The six operations, each granted to the main window.
PermissionSet buildPermissionSet(std::string_view mainWindowLabel);

// Who is asking: the label of the window holding the page and the URI of the page's main frame.
struct HostRequestOrigin {
    std::string_view windowLabel;
    std::string_view pageUri;
};

struct PermissionDecision {
    bool allowed = false;
    std::string refusal;  // why not, when not allowed
};

// Allowed only for a known, granted operation, asked by a window the grant names, from a page on the
// application's own scheme and host.
PermissionDecision decideHostRequest(const PermissionSet& permissions, std::string_view operationName,
                                     const HostRequestOrigin& origin);

}  // namespace vantrel
