# A copy takes the selected History entry only while the panel shows it and the selection is the
# person's latest act; otherwise it takes what the calculator shows.
> {"key": "2"}
> {"key": "Enter"}
> {"click": {"action": "toggleHistory"}}
> {"history": 0}
> {"copy": {}}
= {"effects": {"clipboard": "2 = 2"}}

# Closing the panel ends the selection.
> {"click": {"action": "toggleHistory"}}
> {"key": "7"}
> {"key": "*"}
> {"key": "6"}
> {"key": "Enter"}
> {"copy": {}}
= {"effects": {"clipboard": "42"}, "history": [{"selected": false}, {"selected": false}]}

# A restore keeps the selection; a key or a new calculation afterwards ends it.
> {"click": {"action": "toggleHistory"}}
> {"history": 1}
> {"click": {"action": "restoreHistory", "inHistory": true}}
> {"copy": {}}
= {"effects": {"clipboard": "2 = 2"}, "display": "2"}
> {"key": "+"}
> {"copy": {}}
= {"effects": {"clipboard": "2+"}}
> {"history": 0}
> {"click": {"action": "append", "value": "1"}}
> {"copy": {}}
= {"effects": {"clipboard": "2+1"}}

# A click on the selected entry unselects it.
> {"history": 0}
> {"history": 0}
> {"copy": {}}
= {"effects": {"clipboard": "2+1"}, "history": [{"selected": false}, {"selected": false}]}

# In Programming mode too.
> {"click": {"action": "setMode", "value": "programmer"}}
> {"key": "Escape"}
> {"history": 1}
> {"copy": {}}
= {"effects": {"clipboard": "2 = 2"}}
> {"key": "5"}
> {"copy": {}}
= {"effects": {"clipboard": "5"}}

# Moving the focus is no act on the calculator: after Tab, Clear still removes the selected entry.
> {"history": 1}
> {"key": "Tab"}
> {"click": {"action": "deleteSelectedHistory", "inHistory": true}}
= {"history": [{"raw": "7*6 = 42"}]}
