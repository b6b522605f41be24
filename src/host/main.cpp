// The program takes no options, reads no environment variable of its own and stores nothing: everything
// it needs is compiled in.
#include <iostream>

#include "host/AppDescription.h"
#include "host/Startup.h"
#include "host/WindowShell.h"

int main(int /*argc*/, char** /*argv*/) {
    const vantrel::ShellConfiguration configuration;
    return vantrel::runApplication(
        &vantrel::buildAppDescription,
        [&](const vantrel::AppDescription& app) { return vantrel::runWindowShell(configuration, app); },
        std::cerr);
}
