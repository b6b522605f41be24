// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/Key.h"

namespace vantrel {

// The window's boxes (close, minimise, the History panel's close): Enter and Space press the focused one
// as a click does.
bool pressesBox(Key key);

// A key that a drop-down or a control has taken is kept from the page and the host, but for Tab, which
// moves the focus on once the control has let go.
bool withholdsTakenKey(Key key);

// Keys by where the focus is, in the shape the page looks them up in: a key on a focus is listed in
// `always`, in `whenNoFieldFocus` unless a graphing field has the focus, in `whenDropDownFocus` while a
// drop-down has it, under the control's name while that control has it, under the group's name while an
// item of that group has it, or in `whenGraphFocus` while the graph itself has it.
struct FocusKeyLists {
    std::vector<std::string> always;
    std::vector<std::string> whenNoFieldFocus;
    std::vector<std::string> whenDropDownFocus;
    std::map<std::string, std::vector<std::string>, std::less<>> whenControlFocus;
    std::map<std::string, std::vector<std::string>, std::less<>> whenGroupFocus;
    std::vector<std::string> whenGraphFocus;
};

// Which focus takes which key, worked out once from the calculator's own key rules, for the page, which
// has to decide in its key handler, synchronously, whether to keep a key from the field and the host
// (withheld) and whether to send it at all (read: the named keys the calculator reads there; the page
// sends every key named by one character).
struct KeyTable {
    FocusKeyLists withheld;
    FocusKeyLists read;
};
const KeyTable& keyTable();

// Whether the calculator reads the key with nothing focused, as at start-up before the page reports keys.
bool readsWithoutFocus(Key key);

}  // namespace vantrel
