# The keyboard's groups. "group" names the group whose item holds the focus and "index" that item's place
# among the group's shown items; "focusGroups" gives each shown group's one Tab stop.
= {"focusGroups": {"titleBar": 0, "keypad": 0}}

# The arrow keys move within a group and are kept from the page; typing still reaches the calculator.
> {"key": "ArrowRight", "control": "close", "group": "titleBar", "index": 0}
= {"focusGroups": {"titleBar": 1}, "withheld": true}
> {"key": "ArrowDown", "group": "keypad", "index": 0}
= {"focusGroups": {"keypad": 4}, "withheld": true}
> {"key": "1", "group": "keypad", "index": 4}
> {"key": "+", "group": "keypad", "index": 4}
> {"key": "2", "group": "keypad", "index": 4}
> {"key": "Enter", "group": "keypad", "index": 4}
= {"display": "3", "focusGroups": {"keypad": 4}}

# A choice from the main menu by the keyboard hands the keys back to the keypad.
> {"key": "Enter", "dropDown": "menu", "group": "titleBar", "index": 2}
> {"key": "ArrowDown", "dropDown": "menu"}
> {"key": "ArrowDown", "dropDown": "menu"}
> {"key": "Enter", "dropDown": "menu"}
= {"mode": "programmer", "effects": {"focus": "keypad"}, "focusGroups": {"titleBar": 1, "progControls": 0, "progWord": 0, "progBases": 0, "progBits": 0, "keypad": 0}}

# The focus put on an item some other way (a screen reader, a menu closing onto its box) makes it the
# group's stop.
> {"focus": {"group": "titleBar", "index": 2}}
= {"focusGroups": {"titleBar": 2}}

# Enter and Space press Programming mode's controls, base rows and bit cells.
> {"key": " ", "group": "progControls", "index": 6}
= {"prog": {"base": 16, "hexDisabled": false}, "withheld": true}
> {"key": "Enter", "group": "progWord", "index": 3}
= {"prog": {"wordSize": "8"}}
> {"key": " ", "group": "progBits", "index": 63}
= {"display": "2"}
> {"key": "Enter", "group": "progBases", "index": 3}
= {"prog": {"base": 2}, "display": "10"}
# The keypad's stop passes over the letter keys, greyed outside base 16.
> {"key": "ArrowRight", "group": "keypad", "index": 2}
= {"focusGroups": {"keypad": 6}}
# A group the page does not know of is refused as the event it came in.
> {"key": "ArrowRight", "group": "sidebar", "index": 0}
= {"error": "unknown group \"sidebar\""}

# A formula's remove key pressed from the keyboard goes with its formula: the keys go on to "f+", which
# can add it again. A click with the pointer leaves the keyboard where it was.
> {"click": {"action": "setMode", "value": "graphing"}}
> {"click": {"action": "addFormula", "value": "1"}}
> {"click": {"action": "removeFormula", "value": "1", "keyboard": true}}
= {"effects": {"focus": "graphView"}, "focusGroups": {"graphView": 3}}
> {"click": {"action": "addFormula", "value": "1"}}
> {"click": {"action": "removeFormula", "value": "1"}}
= {"effects": {"focus": null}, "focusGroups": {"graphView": 3}}
