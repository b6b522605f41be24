// SPDX-License-Identifier: GPL-3.0-or-later
// The program answers --version and --help and ignores every other argument; everything it needs is
// compiled in. It keeps the last currency rates it fetched under $XDG_CACHE_HOME/vantrel-calc (by default
// ~/.cache/vantrel-calc), so that currency works offline; it stores nothing personal unless the user
// switches "Keep History" on: then the history and the memory are kept under $XDG_STATE_HOME/vantrel-calc
// (by default ~/.local/state/vantrel-calc).
#include <cstdlib>
#include <iostream>
#include <memory>

#include "host/AppDescription.h"
#include "host/CommandLine.h"
#include "host/InterfaceBridge.h"
#include "host/Startup.h"
#include "host/WindowShell.h"
#include "store/HistoryStore.h"
#include "store/RatesCache.h"

namespace {

vantrel::RatesClient::Options ratesOptions() {
    vantrel::RatesClient::Options options;
#ifdef VANTREL_TEST_SHELL
    // The end-to-end tests' own HTTPS service and its throw-away certificate; never in the shipped program.
    if (const char* base = std::getenv("VANTREL_TEST_RATES_BASE")) options.baseUrl = base;
    if (const char* certificate = std::getenv("VANTREL_TEST_RATES_CERTIFICATE"))
        options.trustedCertificatesFile = certificate;
#endif
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<vantrel::InterfaceBridge> bridge;
    vantrel::ShellConfiguration configuration;
    configuration.arguments = vantrel::recognisedArguments(argc, argv);
    configuration.setupStep = [&bridge](vantrel::ShellServices& shell) {
        bridge = std::make_unique<vantrel::InterfaceBridge>(
            shell.windowControls(), [&shell](std::string_view json) { shell.sendToPage(json); },
            ratesOptions());
        bridge->useClipboard(shell.clipboard());
        bridge->useAnnouncer(shell.announcer());
        // Without a home folder there is nowhere to keep anything: "Keep History" then stores nothing.
        if (auto folder =
                vantrel::HistoryStore::defaultFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")))
            bridge->keepHistoryIn(*folder);
        if (auto folder = vantrel::RatesCache::defaultFolder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME")))
            bridge->keepRatesIn(*folder);
        shell.setInterfaceEventHandler(
            [&bridge](const nlohmann::ordered_json& event) { return bridge->handleEvent(event); });
        shell.setEarlyKeyHandler([&bridge](vantrel::Key key) { return bridge->handleEarlyKey(key); });
    };
    return vantrel::runApplication(
        &vantrel::buildAppDescription,
        [&](const vantrel::AppDescription& app) { return vantrel::runWindowShell(configuration, app); },
        std::cerr);
}
