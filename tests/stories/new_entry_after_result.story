# Right after "=", a value starts a new entry; an operator continues from the result; Backspace edits it.
> {"key": "2"}
> {"key": "Enter"}
> {"key": "2"}
> {"key": "*"}
> {"key": "2"}
> {"key": "Enter"}
= {"display": "4"}
> {"key": "*"}
> {"key": "3"}
> {"key": "Enter"}
= {"display": "12"}
> {"key": "."}
> {"key": "5"}
= {"input": "0.5"}
> {"key": "Enter"}
> {"key": "Backspace"}
> {"key": "7"}
= {"input": "0.7"}

# π and e in Scientific mode, and a paste, start afresh too.
> {"click": {"action": "setMode", "value": "scientific"}}
> {"key": "Enter"}
> {"click": {"action": "append", "value": "Math.PI"}}
= {"input": "Math.PI"}
> {"key": "Enter"}
> {"paste": {"text": "6×7"}}
= {"input": "6*7"}
> {"key": "Enter"}
> {"paste": {"text": "×2"}}
= {"input": "42*2"}

# A restored entry, and a recalled memory, count as shown values.
> {"click": {"action": "toggleHistory"}}
> {"history": 0}
> {"click": {"action": "restoreHistory", "inHistory": true}}
= {"input": "6*7"}
> {"key": "9"}
= {"input": "9"}
> {"click": {"action": "memory", "value": "add"}}
> {"key": "Escape"}
> {"key": "1"}
> {"key": "+"}
> {"click": {"action": "memory", "value": "recall"}}
> {"key": "5"}
= {"input": "1+5"}

# Programming mode: the letter digits start afresh as well.
> {"click": {"action": "setMode", "value": "programmer"}}
> {"click": {"action": "setBase", "value": "16"}}
> {"key": "f"}
> {"key": "Enter"}
> {"key": "a"}
= {"input": "A"}

# Convert mode: after "=" the next number is a new amount.
> {"click": {"action": "setMode", "value": "convert"}}
> {"key": "1"}
> {"key": "2"}
> {"key": "Enter"}
> {"key": "3"}
= {"input": "3"}
