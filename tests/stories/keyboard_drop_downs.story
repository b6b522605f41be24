# The main menu and the converter's select boxes from the keyboard. "dropDown" names the drop-down that
# holds the focus (its box, or an item of its open menu); its items are counted from the top.

# Typing still reaches the calculator while the menu box has the focus; Escape on a closed menu is AC.
> {"key": "7", "dropDown": "menu"}
= {"input": "7", "menuOpen": false}
> {"key": "Escape", "dropDown": "menu"}
= {"input": "0", "withheld": true}
> {"key": "7", "dropDown": "menu"}

# Enter opens it at the current mode's item instead of calculating.
> {"key": "Enter", "dropDown": "menu"}
= {"menuOpen": true, "menuHighlight": 0, "input": "7", "history": [], "withheld": true}
> {"key": "ArrowDown", "dropDown": "menu"}
= {"menuHighlight": 1}
> {"key": "End", "dropDown": "menu"}
= {"menuHighlight": 6}
# The highlight stops at either end.
> {"key": "ArrowDown", "dropDown": "menu"}
= {"menuHighlight": 6}
> {"key": "Home", "dropDown": "menu"}
> {"key": "ArrowUp", "dropDown": "menu"}
= {"menuHighlight": 0}
# Escape closes it choosing nothing, and leaves the entry alone.
> {"key": "ArrowDown", "dropDown": "menu"}
> {"key": "Escape", "dropDown": "menu"}
= {"menuOpen": false, "menuHighlight": null, "mode": "basic", "input": "7", "withheld": true}

# Space (or Alt+Down: modifiers are not examined) opens it; Space chooses the highlighted mode.
> {"key": " ", "dropDown": "menu"}
> {"key": "ArrowDown", "dropDown": "menu"}
> {"key": " ", "dropDown": "menu"}
= {"mode": "scientific", "windowSize": [660, 560], "menuOpen": false, "menuHighlight": null, "withheld": true}
> {"key": "ArrowDown", "dropDown": "menu"}
= {"menuOpen": true, "menuHighlight": 1}
# History and Keep History are chosen like the modes.
> {"key": "ArrowDown", "dropDown": "menu"}
> {"key": "ArrowDown", "dropDown": "menu"}
> {"key": "ArrowDown", "dropDown": "menu"}
> {"key": "ArrowDown", "dropDown": "menu"}
> {"key": "Enter", "dropDown": "menu"}
= {"historyOpen": true, "menuOpen": false, "mode": "scientific"}

# Tab closes it and is not withheld: the focus moves on.
> {"key": "Enter", "dropDown": "menu"}
> {"key": "Tab", "dropDown": "menu"}
= {"menuOpen": false, "withheld": false}

# Opened by a click, nothing is highlighted: Enter closes it, the first arrow starts at the current mode.
> {"click": {"action": "toggleMenu"}}
= {"menuOpen": true, "menuHighlight": null}
> {"key": "Enter", "dropDown": "menu"}
= {"menuOpen": false, "mode": "scientific", "history": []}
> {"click": {"action": "toggleMenu"}}
> {"key": "ArrowUp", "dropDown": "menu"}
= {"menuHighlight": 1}
# A click elsewhere closes it and forgets the highlight.
> {"click": null}
> {"click": {"action": "toggleMenu"}}
= {"menuOpen": true, "menuHighlight": null}
> {"key": "Home", "dropDown": "menu"}
> {"key": "ArrowDown", "dropDown": "menu"}
> {"key": "ArrowDown", "dropDown": "menu"}
> {"key": "ArrowDown", "dropDown": "menu"}
> {"key": "ArrowDown", "dropDown": "menu"}
> {"key": "Enter", "dropDown": "menu"}
= {"mode": "convert", "input": "0"}

# A select box: Enter opens it at the current category, the arrows move, Enter chooses.
> {"key": "Enter", "dropDown": "category"}
= {"convert": {"openMenu": "category", "raisedBox": "category", "highlight": "length"}, "history": []}
> {"key": "ArrowDown", "dropDown": "category"}
= {"convert": {"highlight": "power", "category": "length"}}
> {"key": "Enter", "dropDown": "category"}
= {"convert": {"category": "power", "categoryTrigger": "Power", "openMenu": null, "highlight": null}}
# Each unit box is named by its unit in full, the code it shows being no word to a listener.
= {"convert": {"boxNames": {"category": "Category", "from": "From unit, Horsepower", "to": "To unit, Kilowatts"}}}
# Space opens the from-unit box; Escape closes it and keeps the unit; the entry keeps its digits.
> {"key": "5", "dropDown": "from"}
> {"key": " ", "dropDown": "from"}
= {"convert": {"openMenu": "from", "highlight": "HP"}, "input": "5"}
> {"key": "End", "dropDown": "from"}
= {"convert": {"highlight": "W"}}
> {"key": "Escape", "dropDown": "from"}
= {"convert": {"openMenu": null, "highlight": null, "from": "HP"}, "input": "5"}
# Alt+Down on the to-unit box, then Up and Enter.
> {"key": "ArrowDown", "dropDown": "to"}
= {"convert": {"openMenu": "to", "highlight": "KW"}}
> {"key": "ArrowUp", "dropDown": "to"}
> {"key": "Enter", "dropDown": "to"}
= {"convert": {"to": "HP", "toTrigger": "HP", "openMenu": null, "inText": "5 HP", "outText": "5 HP"}}
= {"convert": {"boxNames": {"to": "To unit, Horsepower"}}}
# Opening the main menu from the keyboard closes an open select menu, as a click on the menu box does.
> {"key": "Enter", "dropDown": "category"}
> {"key": "Enter", "dropDown": "menu"}
= {"menuOpen": true, "menuHighlight": 4, "convert": {"openMenu": null, "highlight": null}}
> {"key": "Escape", "dropDown": "menu"}

# Outside Convert mode the select boxes are not shown: the calculator takes the key.
> {"click": {"action": "setMode", "value": "basic"}}
> {"key": "Enter", "dropDown": "category"}
= {"convert": {"openMenu": null}, "history": [{"raw": "5 = 5"}]}

# A key names one drop-down, or one field, at most.
> {"key": "Enter", "dropDown": "attic"}
= {"error": "unknown drop-down \"attic\""}
> {"key": "Enter", "dropDown": "menu", "focus": "gXMin"}
= {"error": "a key has one focus: a field or a drop-down"}

# A key is one character or a key the calculator knows by name; a misspelt name is refused.
> {"key": "Arrowdown", "dropDown": "menu"}
= {"error": "Unknown key \"Arrowdown\""}
> {"key": "Insert"}
= {"error": "Unknown key \"Insert\""}
