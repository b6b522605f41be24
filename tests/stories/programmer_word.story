# Programming mode's word: the signed view, the word sizes, base 2 and every base at once.
> {"click": {"action": "setMode", "value": "programmer"}}
= {"prog": {"wordSize": "64", "signed": false, "bases": {"16": "0", "10": "0", "8": "0", "2": "0"}}}

# 127+1 in the signed 8-bit word wraps to the most negative number; the other bases show its bits.
> {"click": {"action": "setWordSize", "value": "8"}}
> {"click": {"action": "toggleSigned"}}
> {"click": {"action": "appendHex", "value": "1"}}
> {"click": {"action": "appendHex", "value": "2"}}
> {"click": {"action": "appendHex", "value": "7"}}
> {"click": {"action": "append", "value": "+"}}
> {"click": {"action": "appendHex", "value": "1"}}
> {"click": {"action": "calculateProg"}}
= {"display": "-128", "prog": {"wordSize": "8", "signed": true, "wordBits": 8, "active": ["btnToggleBin", "btnBase10", "btnSigned"], "bases": {"16": "80", "10": "-128", "8": "200", "2": "10000000"}}}

# Cells above the word do nothing.
> {"click": {"action": "toggleBit", "value": "8"}}
= unchanged

# A wider signed word keeps the number; the unsigned view shows its bits as a number.
> {"click": {"action": "setWordSize", "value": "16"}}
= {"display": "-128", "prog": {"bases": {"16": "FF80", "10": "-128", "8": "177600", "2": "1111111110000000"}}}
> {"click": {"action": "toggleSigned"}}
= {"display": "65408"}

# Base 2 takes 0 and 1 only; a row of the bases, like a base button, chooses its base.
> {"click": {"action": "setBase", "value": "2"}}
> {"click": {"action": "clearAll"}}
> {"click": {"action": "appendHex", "value": "1"}}
> {"click": {"action": "appendHex", "value": "2"}}
> {"click": {"action": "appendHex", "value": "0"}}
> {"key": "1"}
> {"key": "0"}
= {"display": "1010", "prog": {"base": 2, "bases": {"16": "A", "10": "10", "8": "12", "2": "1010"}}}
> {"click": {"action": "setBase", "value": "10"}}
= {"display": "10", "prog": {"base": 10}}

# F5 to F8 choose bases 16, 10, 8 and 2 in Programming mode, and nothing elsewhere.
> {"key": "F5"}
= {"display": "A", "prog": {"base": 16}}
> {"key": "F8"}
= {"display": "1010", "prog": {"base": 2}}
> {"key": "F7"}
= {"display": "12", "prog": {"base": 8}}
> {"key": "F6"}
= {"display": "10", "prog": {"base": 10}}
> {"click": {"action": "setMode", "value": "basic"}}
> {"key": "F5"}
= unchanged

# A programming result is logged with its base, word and view, and restores into them.
> {"click": {"action": "setMode", "value": "programmer"}}
> {"click": {"action": "setWordSize", "value": "16"}}
> {"click": {"action": "toggleSigned"}}
> {"key": "F5"}
> {"click": {"action": "clearAll"}}
> {"key": "f"}
> {"key": "f"}
> {"key": "+"}
> {"key": "1"}
> {"key": "Enter"}
= {"display": "100", "history": [{"raw": "FF+1 = 100\nBase 16, 16-bit, signed"}, {"raw": "127+1 = -128\nBase 10, 8-bit, signed"}]}
> {"click": {"action": "setMode", "value": "basic"}}
> {"click": {"action": "setMode", "value": "programmer"}}
> {"click": {"action": "setWordSize", "value": "64"}}
> {"click": {"action": "toggleSigned"}}
> {"history": 0}
> {"click": {"action": "restoreHistory", "inHistory": true}}
= {"mode": "programmer", "input": "FF+1", "prog": {"base": 16, "wordSize": "16", "signed": true, "hexDisabled": false}}

# In the signed view a hexadecimal number is the word's bit pattern: FF in 8 bits is -1, and -1/2 is 0.
> {"click": {"action": "setWordSize", "value": "8"}}
= {"display": "FF", "prog": {"bases": {"16": "FF", "10": "-1", "8": "377", "2": "11111111"}}}
> {"key": "/"}
> {"key": "2"}
> {"key": "Enter"}
= {"display": "0"}
