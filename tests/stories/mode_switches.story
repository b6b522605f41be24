# Each mode switch prepares its mode.
> {"click": {"action": "append", "value": "1"}}
> {"click": {"action": "append", "value": "2"}}
> {"click": {"action": "setMode", "value": "scientific"}}
= {"input": "12"}
> {"click": {"action": "setMode", "value": "convert"}}
= {"input": "0"}
# A digit in convert mode redraws the converter at once; the main display is not written there.
> {"click": {"action": "append", "value": "5"}}
= {"convert": {"inText": "5 CM"}, "display": "12"}
> {"click": {"action": "setMode", "value": "convert"}}
= {"convert": {"inText": "0 CM"}}

# Programmer mode again: the entry is read in base 16 and written in base 10.
> {"click": {"action": "setMode", "value": "programmer"}}
> {"click": {"action": "setBase", "value": "16"}}
> {"click": {"action": "appendHex", "value": "F"}}
> {"click": {"action": "appendHex", "value": "F"}}
> {"click": {"action": "setMode", "value": "programmer"}}
= {"input": "255", "prog": {"base": 10, "active": ["btnToggleBin", "btnBase10"]}}

# Graphing mode plots once on the switch and leaves the entry alone.
= {"graph": {"plotCount": 0}}
> {"click": {"action": "setMode", "value": "graphing"}}
= {"graph": {"plotCount": 1}, "input": "255"}
