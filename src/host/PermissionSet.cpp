// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/PermissionSet.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/AppScheme.h"

namespace vantrel {

namespace {

// Maps each host operation to the name a page request uses, and grants them all to one window.
// Each request is decided by checking, in turn, that its name is known, that a grant exists, that
// the asking window's label is among the grant's exact labels, and that the page URI is the
// application's own. The first check that fails gives the refusal text. Every lookup scans this
// six-entry table or the grant list linearly.
constexpr std::array<std::pair<HostOperation, std::string_view>, 6> kOperationNames{{
    {HostOperation::closeWindow, "closeWindow"},
    {HostOperation::minimizeWindow, "minimizeWindow"},
    {HostOperation::setLogicalSize, "setLogicalSize"},
    {HostOperation::startWindowDrag, "startWindowDrag"},
    {HostOperation::toggleWindowMaximize, "toggleWindowMaximize"},
    {HostOperation::interfaceEvent, "event"},
}};

}  // namespace

// Returns "unknown" for a value the table lacks instead of failing.
std::string_view hostOperationName(HostOperation operation) {
    for (const auto& [op, name] : kOperationNames) {
        if (op == operation) return name;
    }
    return "unknown";
}

std::optional<HostOperation> hostOperationFromName(std::string_view name) {
    for (const auto& [op, opName] : kOperationNames) {
        if (opName == name) return op;
    }
    return std::nullopt;
}

// The first grant for the operation, or null when there is none; a later duplicate grant is never
// seen.
const PermissionGrant* PermissionSet::find(HostOperation operation) const {
    const auto it = std::find_if(grants.begin(), grants.end(),
                                 [&](const PermissionGrant& g) { return g.operation == operation; });
    return it == grants.end() ? nullptr : &*it;
}

PermissionSet buildPermissionSet(std::string_view mainWindowLabel) {
    PermissionSet set;
    for (const auto& entry : kOperationNames) {
        set.grants.push_back({entry.first, {std::string(mainWindowLabel)}});
    }
    return set;
}

PermissionDecision decideHostRequest(const PermissionSet& permissions, std::string_view operationName,
                                     const HostRequestOrigin& origin) {
    // The name is copied once so that every refusal can quote it, for example "event not allowed
    // on this window"; an empty name is simply not found.
    const std::string name(operationName);
    const auto operation = hostOperationFromName(operationName);
    if (!operation) return {false, "operation " + name + " not found"};
    const PermissionGrant* grant = permissions.find(*operation);
    if (grant == nullptr) return {false, name + " not allowed"};
    const bool windowGranted = std::find(grant->windowLabels.begin(), grant->windowLabels.end(),
                                         origin.windowLabel) != grant->windowLabels.end();
    if (!windowGranted) return {false, name + " not allowed on this window"};
    if (!isAppUri(origin.pageUri)) return {false, name + " not allowed from this page"};
    return {true, {}};
}

}  // namespace vantrel
