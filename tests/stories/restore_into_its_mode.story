# An entry goes back into the mode and form it was written from, so "=" on it gives its result again.
> {"click": {"action": "setMode", "value": "scientific"}}
> {"click": {"action": "append", "value": "Math.PI"}}
> {"key": "Enter"}
> {"click": {"action": "setMode", "value": "convert"}}
> {"click": {"action": "toggleHistory"}}
> {"history": 0}
> {"click": {"action": "restoreHistory", "inHistory": true}}
= {"mode": "scientific", "input": "Math.PI", "display": "π"}
> {"key": "Enter"}
= {"display": "3.141592654"}

# A conversion comes back into Convert mode with its amount and units, whatever the category shown.
> {"click": {"action": "setMode", "value": "convert"}}
> {"select": {"box": "from", "item": "M"}}
> {"select": {"box": "to", "item": "FT"}}
> {"key": "2"}
> {"key": "Enter"}
> {"select": {"box": "category", "item": "weight"}}
> {"click": {"action": "setMode", "value": "basic"}}
> {"history": 0}
> {"click": {"action": "restoreHistory", "inHistory": true}}
= {"mode": "convert", "input": "2", "convert": {"category": "length", "from": "M", "to": "FT"}}

# An arithmetic entry leaves Programming (and Graphing) mode for Basic, or Scientific where it needs its
# keys.
> {"click": {"action": "setMode", "value": "basic"}}
> {"paste": {"text": "2.5*2"}}
> {"key": "Enter"}
> {"click": {"action": "setMode", "value": "programmer"}}
> {"history": 0}
> {"click": {"action": "restoreHistory", "inHistory": true}}
= {"mode": "basic", "input": "2.5*2"}
> {"click": {"action": "setMode", "value": "graphing"}}
> {"history": 2}
> {"click": {"action": "restoreHistory", "inHistory": true}}
= {"mode": "scientific", "input": "Math.PI"}
