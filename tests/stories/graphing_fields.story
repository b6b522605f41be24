# Graphing mode: a focused field types its own keys; Enter plots once; Escape clears the right side.
> {"click": {"action": "setMode", "value": "graphing"}}
> {"focus": "gXMin"}
# The field types "/" and Backspace itself: not withheld, and the model's text stays.
> {"key": "/", "focus": "gXMin"}
= {"withheld": false}
> {"key": "Backspace", "focus": "gXMin"}
= {"withheld": false, "graph": {"xMin": "-10"}}

> {"key": "Enter", "focus": "gXMin"}
= {"withheld": true, "history": [{"raw": "P: y = sin(x)*x\nX: -10 to 10\nY: -10 to 10"}]}
= {"graph": {"plotCount": 2}}
> {"key": "Escape", "focus": "gYMax"}
= {"graph": {"eqRight": "", "plotCount": 3}}

# Keypad keys go to the last focused field once the focus has moved to the key.
> {"focus": "graphEqRight"}
> {"click": {"action": "append", "value": "x"}}
> {"click": {"action": "append", "value": "^"}}
> {"click": {"action": "append", "value": "2"}}
= {"graph": {"eqRight": "x^2"}}
> {"edit": {"field": "graphEqRight", "text": "tan(x)"}}
= {"graph": {"eqRight": "tan(x)"}}
