// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/PageGuards.h"

#include <algorithm>
#include <array>
#include <string>

#include "host/AppScheme.h"

namespace vantrel::gtk {

namespace {

// Returning TRUE marks the decision as handled here. Navigation to the application's own URI is
// used and anything else is ignored, including a request with no URI. Any request to open a new
// window is ignored. Every other decision type returns FALSE, so WebKit decides it.
gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer) {
    switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
            WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
                WEBKIT_NAVIGATION_POLICY_DECISION(decision));
            const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
            if (uri != nullptr && isAppUri(uri)) {
                webkit_policy_decision_use(decision);
            } else {
                webkit_policy_decision_ignore(decision);
            }
            return TRUE;
        }
        case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
            webkit_policy_decision_ignore(decision);
            return TRUE;
        default:
            return FALSE;  // responses: WebKit's own handling
    }
}

// Stock actions allowed to stay in the menu. Every other entry WebKit offers, such as reload, back
// or inspect, is removed in onContextMenu.
constexpr std::array kEditingActions{
    WEBKIT_CONTEXT_MENU_ACTION_CUT,    WEBKIT_CONTEXT_MENU_ACTION_COPY,
    WEBKIT_CONTEXT_MENU_ACTION_PASTE,  WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT,
    WEBKIT_CONTEXT_MENU_ACTION_DELETE, WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL,
};

// Owned by the context-menu signal connection and freed by its destroy notify. aboutLabel is
// copied into a std::string, so the caller's buffer need not outlive the connection.
struct MenuActions {
    GAction* about;
    std::string aboutLabel;
    GAction* quit;
    GAction* copy;
    GAction* paste;
};

gboolean onContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult* hit,
                       gpointer data) {
    const auto* actions = static_cast<const MenuActions*>(data);
    // Iterates over a copy because removing items from the menu while walking the menu's own list
    // would invalidate the walk. Only the list is copied and freed; the items stay owned by the
    // menu.
    GList* items = g_list_copy(webkit_context_menu_get_items(menu));
    for (GList* it = items; it != nullptr; it = it->next) {
        auto* item = static_cast<WebKitContextMenuItem*>(it->data);
        const auto action = webkit_context_menu_item_get_stock_action(item);
        if (std::find(kEditingActions.begin(), kEditingActions.end(), action) == kEditingActions.end()) {
            webkit_context_menu_remove(menu, item);
        }
    }
    g_list_free(items);
    // Outside an editable field, even the kept editing items are dropped. They are replaced by the
    // application's own copy and paste actions.
    if (!webkit_hit_test_result_context_is_editable(hit)) {
        webkit_context_menu_remove_all(menu);  // the page's own text is not selectable
        webkit_context_menu_append(menu,
                                   webkit_context_menu_item_new_from_gaction(actions->copy, "Copy", nullptr));
        webkit_context_menu_append(
            menu, webkit_context_menu_item_new_from_gaction(actions->paste, "Paste", nullptr));
    }
    // The separator is added only when something comes before it, so the menu never starts with
    // one. Example: in an editable field where WebKit offered none of kEditingActions, the count
    // is 0, and the menu is just About and Quit.
    if (webkit_context_menu_get_n_items(menu) > 0) {
        webkit_context_menu_append(menu, webkit_context_menu_item_new_separator());
    }
    webkit_context_menu_append(menu, webkit_context_menu_item_new_from_gaction(
                                         actions->about, actions->aboutLabel.c_str(), nullptr));
    webkit_context_menu_append(menu,
                               webkit_context_menu_item_new_from_gaction(actions->quit, "Quit", nullptr));
    // Returning TRUE would suppress the menu; FALSE lets WebKit show it as modified above.
    return FALSE;  // show the trimmed menu
}

}  // namespace

void guardNavigation(WebKitWebView* view) {
    g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
}

// The heap MenuActions lives exactly as long as this connection, and the lambda passed as the
// destroy notify deletes it.
void useApplicationContextMenu(WebKitWebView* view, GAction* about, const char* aboutLabel, GAction* quit,
                               GAction* copy, GAction* paste) {
    auto* actions = new MenuActions{about, aboutLabel, quit, copy, paste};
    g_signal_connect_data(
        view, "context-menu", G_CALLBACK(onContextMenu), actions,
        [](gpointer data, GClosure*) { delete static_cast<MenuActions*>(data); }, GConnectFlags{});
}

}  // namespace vantrel::gtk
