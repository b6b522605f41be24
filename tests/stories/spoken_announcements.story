# What a screen reader says for an event: each result once (an error too), the chosen mode, the History
# panel coming and going, a restored entry, a notice and a new word on the rates. Typing is echoed by the
# screen reader itself, so a key that only extends the entry says nothing.
> {"key": "1"}
= {"effects": {"announcement": null}}
> {"key": "2"}
> {"key": "+"}
> {"key": "3"}
> {"key": "Enter"}
= {"display": "15", "effects": {"announcement": "15"}}
# The same result again is said again: it is a new result.
> {"key": "Enter"}
= {"effects": {"announcement": "15"}}
> {"key": "Escape"}
> {"key": "1"}
> {"key": "/"}
> {"key": "0"}
> {"key": "="}
= {"display": "Error", "effects": {"announcement": "Error"}}

# Choosing a mode says which; the History panel says it comes and goes.
> {"click": {"action": "setMode", "value": "scientific"}}
= {"effects": {"announcement": "Scientific"}}
> {"click": {"action": "toggleHistory"}}
= {"historyOpen": true, "effects": {"announcement": "History shown"}}
> {"history": 1}
= {"effects": {"announcement": null}}
> {"click": {"action": "restoreHistory", "inHistory": true}}
= {"input": "12+3", "effects": {"announcement": "Restored 12+3 = 15"}}
> {"click": {"action": "toggleHistory"}}
= {"historyOpen": false, "effects": {"announcement": "History hidden"}}

# Programming mode's = says its result too.
> {"click": {"action": "setMode", "value": "programmer"}}
= {"effects": {"announcement": "Programming"}}
> {"click": {"action": "clearAll"}}
> {"click": {"action": "append", "value": "5"}}
> {"click": {"action": "calculateProg"}}
= {"effects": {"announcement": "5"}}

# A refused paste's notice is said as it appears.
> {"click": {"action": "setMode", "value": "basic"}}
> {"paste": {"text": "abc"}}
= {"notice": "Paste refused: \"a\" cannot be entered in Basic mode", "effects": {"announcement": "Paste refused: \"a\" cannot be entered in Basic mode"}}

# The converter says its result on Enter, with the unit's full name, and the rates note when it changes,
# not on every redraw. The units' menus are named by the same full names.
> {"click": {"action": "setMode", "value": "convert"}}
= {"convert": {"unitNames": {"CM": "Centimetres", "FT": "Feet", "MI": "Miles"}}}
> {"click": {"action": "append", "value": "1"}}
> {"click": {"action": "append", "value": "2"}}
= {"effects": {"announcement": null}}
> {"click": {"action": "calculate"}}
= {"convert": {"outText": "0.3937 FT"}, "effects": {"announcement": "0.3937 Feet"}}
> {"select": {"box": "category", "item": "currency"}}
= {"effects": {"announcement": "Updating…"}}
> {"rates": {"error": "no route to host"}}
= {"effects": {"announcement": "Built-in rates · offline. Currency rates not updated: no connection to the rates service"}}
> {"select": {"box": "category", "item": "currency"}}
= {"effects": {"announcement": "Updating…"}}
> {"rates": {"body": "{\"amount\":1.0,\"base\":\"USD\",\"date\":\"2026-12-15\",\"rates\":{\"EUR\":0.5}}"}}
= {"effects": {"announcement": "Rates of 2026-12-15"}}
