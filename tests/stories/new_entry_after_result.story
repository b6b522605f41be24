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

# NOT, NEG, the flips and a bit cell compute at once, as "=" does: a digit starts a new number, in
# every base and view; an operator continues from the result and Backspace edits it.
> {"click": {"action": "setBase", "value": "10"}}
> {"key": "Escape"}
> {"key": "5"}
> {"click": {"action": "progFunc", "value": "neg"}}
> {"key": "3"}
= {"input": "3"}
> {"click": {"action": "progFunc", "value": "not"}}
> {"key": "7"}
= {"input": "7"}
> {"click": {"action": "flipBytes", "value": "16"}}
> {"key": "1"}
= {"input": "1"}
> {"click": {"action": "flipBytes", "value": "8"}}
> {"key": "2"}
= {"input": "2"}
> {"click": {"action": "toggleBit", "value": "0"}}
> {"key": "4"}
= {"input": "4"}
> {"click": {"action": "progFunc", "value": "not"}}
> {"key": "+"}
> {"key": "1"}
= {"input": "18446744073709551611+1"}
> {"key": "Escape"}
> {"key": "5"}
> {"click": {"action": "progFunc", "value": "neg"}}
> {"key": "Backspace"}
= {"input": "1844674407370955161"}
> {"click": {"action": "setBase", "value": "16"}}
> {"key": "Escape"}
> {"key": "5"}
> {"click": {"action": "progFunc", "value": "neg"}}
> {"key": "c"}
= {"input": "C"}
> {"click": {"action": "setBase", "value": "2"}}
> {"click": {"action": "progFunc", "value": "not"}}
> {"key": "1"}
= {"input": "1"}
> {"click": {"action": "setBase", "value": "8"}}
> {"click": {"action": "toggleSigned"}}
> {"click": {"action": "progFunc", "value": "neg"}}
> {"key": "6"}
= {"input": "6"}
> {"click": {"action": "setBase", "value": "10"}}
> {"click": {"action": "progFunc", "value": "neg"}}
> {"key": "2"}
= {"input": "2"}

# A result stays one through a change of base, word or view, which only writes it anew; a number being
# typed stays one being typed.
> {"click": {"action": "progFunc", "value": "neg"}}
> {"click": {"action": "toggleSigned"}}
> {"click": {"action": "setWordSize", "value": "16"}}
> {"click": {"action": "setBase", "value": "16"}}
= {"input": "FFFE"}
> {"key": "9"}
= {"input": "9"}
> {"key": "1"}
> {"click": {"action": "setBase", "value": "10"}}
> {"key": "2"}
= {"input": "1452"}
> {"click": {"action": "setWordSize", "value": "64"}}

# A programming result restored from the History is a shown value too.
> {"key": "Escape"}
> {"key": "6"}
> {"key": "+"}
> {"key": "1"}
> {"key": "Enter"}
> {"key": "Escape"}
> {"click": {"action": "toggleHistory"}}
> {"history": 0}
> {"click": {"action": "restoreHistory", "inHistory": true}}
> {"click": {"action": "toggleHistory"}}
= {"input": "6+1"}
> {"key": "8"}
= {"input": "8"}

# Convert mode: after "=" the next number is a new amount.
> {"click": {"action": "setMode", "value": "convert"}}
> {"key": "1"}
> {"key": "2"}
> {"key": "Enter"}
> {"key": "3"}
= {"input": "3"}

# A Scientific function key's result is a result as one of "=" is: a digit or a paste starts a new
# entry, an operator continues from it, Backspace edits it, and the memory keys leave it a result.
> {"click": {"action": "setMode", "value": "scientific"}}
> {"click": {"action": "toggleAngleUnit"}}
> {"click": {"action": "toggleSecond"}}
> {"key": "Escape"}
> {"key": "."}
> {"key": "5"}
> {"click": {"action": "sciFunc", "value": "Math.sin(x)"}}
> {"click": {"action": "toggleSecond"}}
= {"input": "30"}
> {"paste": {"text": "asind(0.5)"}}
= {"input": "asind(0.5)", "display": "sin⁻¹(0.5)°"}
> {"key": "Enter"}
> {"key": "5"}
= {"input": "5"}
> {"click": {"action": "sciFunc", "value": "x**2"}}
> {"key": "5"}
= {"input": "5"}
> {"click": {"action": "sciFunc", "value": "Math.sqrt(x)"}}
> {"key": "*"}
> {"key": "2"}
= {"input": "2.236067977*2"}
> {"key": "Escape"}
> {"key": "5"}
> {"click": {"action": "factorial"}}
> {"key": "Backspace"}
> {"key": "5"}
= {"input": "125"}
> {"click": {"action": "sciFunc", "value": "Math.log(x)"}}
> {"click": {"action": "memory", "value": "clear"}}
> {"click": {"action": "memory", "value": "add"}}
> {"key": "7"}
= {"input": "7", "memory": "4.828313737"}
> {"click": {"action": "sciFunc", "value": "1/x"}}
> {"click": {"action": "memory", "value": "recall"}}
= {"input": "4.828313737"}
