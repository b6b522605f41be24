// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <webkit2/webkit2.h>

#include "host/AppDescription.h"

namespace vantrel::gtk {

// Answers every request on the application's scheme from the compiled-in documents. The description
// must outlive the context.
void registerAppScheme(WebKitWebContext* context, const AppDescription& app);

}  // namespace vantrel::gtk
