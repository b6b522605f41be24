# Printable characters that stand for a key of the mode's keypad type that key; others do nothing.
> {"key": "3"}
> {"key": "x"}
> {"key": "4"}
> {"key": "X"}
> {"key": "2"}
= {"input": "3*4*2"}
> {"key": "="}
= {"display": "24"}
> {"key": "Escape"}
> {"key": "q"}
> {"key": "&"}
= {"input": "0"}

> {"click": {"action": "setMode", "value": "scientific"}}
> {"key": "2"}
> {"key": "x"}
> {"key": "3"}
> {"key": "^"}
> {"key": "2"}
= {"input": "2*3**2"}

# Programming: | & < > % type OR, AND, X<<Y, X>>Y and mod.
> {"click": {"action": "setMode", "value": "programmer"}}
> {"key": "Escape"}
> {"key": "1"}
> {"key": "2"}
> {"key": "|"}
> {"key": "3"}
> {"key": "Enter"}
= {"display": "15"}
> {"key": "Escape"}
> {"key": "1"}
> {"key": "2"}
> {"key": "&"}
> {"key": "1"}
> {"key": "0"}
> {"key": "Enter"}
= {"display": "8"}
> {"key": "Escape"}
> {"key": "1"}
> {"key": "<"}
> {"key": "4"}
> {"key": "Enter"}
= {"display": "16"}
# Typed twice, as the operator is written, it is still one X<<Y.
> {"key": "Escape"}
> {"key": "1"}
> {"key": "<"}
> {"key": "<"}
> {"key": "4"}
= {"input": "1<<4"}
> {"key": "Escape"}
> {"key": "6"}
> {"key": "4"}
> {"key": ">"}
> {"key": "2"}
> {"key": "%"}
> {"key": "5"}
= {"input": "64>>2%5"}
# "x" is no key here.
> {"key": "x"}
= unchanged

# Graphing, no field focused: "x" is the variable and "^" the keypad's own power key.
> {"click": {"action": "setMode", "value": "graphing"}}
> {"key": "Escape"}
> {"key": "x"}
> {"key": "^"}
> {"key": "2"}
= {"graph": {"eqRight": "x^2"}}
