# Programming mode: the digit keys follow the base, and the letter keys only work in base 16.
> {"click": {"action": "setMode", "value": "programmer"}}
> {"click": {"action": "toggleMenu"}}
# Disabled outside base 16: nothing at all, not even the menu closes.
> {"click": {"action": "appendHex", "value": "A"}}
= unchanged

> {"click": {"action": "appendHex", "value": "7"}}
# Letters go nowhere outside base 16.
> {"key": "e"}
= {"input": "7"}
> {"click": {"action": "setBase", "value": "8"}}
> {"click": {"action": "appendHex", "value": "8"}}
> {"click": {"action": "appendHex", "value": "9"}}
> {"key": "8"}
> {"click": {"action": "appendHex", "value": "00"}}
= {"input": "700"}

> {"click": {"action": "setBase", "value": "16"}}
> {"key": "b"}
> {"click": {"action": "appendHex", "value": "FF"}}
= {"input": "1C0BFF"}
> {"key": "."}
= {"input": "1C0BFF.", "prog": {"hexDisabled": false}}

# The bit readout's cells are keys: a click toggles that bit of the entry's value.
> {"click": {"action": "setBase", "value": "10"}}
> {"key": "Escape"}
> {"click": {"action": "toggleBit", "value": "4"}}
= {"display": "16"}
> {"click": {"action": "toggleBit", "value": "64"}}
= unchanged
# A hidden readout takes no clicks.
> {"click": {"action": "toggleBinary"}}
> {"click": {"action": "toggleBit", "value": "0"}}
= {"input": "16"}
