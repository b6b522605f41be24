# 7 x 6 = by clicks logs one entry; the keyboard reaches the same engine.
> {"click": {"action": "append", "value": "7"}}
> {"click": {"action": "append", "value": "*"}}
> {"click": {"action": "append", "value": "6"}}
= {"display": "7×6"}
> {"click": {"action": "calculate"}}
= {"display": "42", "history": [{"raw": "7*6 = 42", "shown": "7×6 = 42", "selected": false}]}

> {"key": "Escape"}
> {"key": "9"}
> {"key": "/"}
> {"key": "3"}
> {"key": "Enter"}
= {"withheld": true, "display": "3", "history": [{"raw": "9/3 = 3"}, {"raw": "7*6 = 42"}]}
