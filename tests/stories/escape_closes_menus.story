# While a menu is open, Escape closes it and does nothing else.
> {"click": {"action": "setMode", "value": "convert"}}
> {"key": "1"}
> {"key": "0"}
> {"key": "0"}
> {"select": {"box": "from"}}
= {"convert": {"openMenu": "from"}}
> {"key": "Escape"}
= {"input": "100", "convert": {"openMenu": null}, "withheld": true}
> {"click": {"action": "toggleMenu"}}
> {"key": "Escape"}
= {"input": "100", "menuOpen": false}
# With nothing open, Escape is AC again.
> {"key": "Escape"}
= {"input": "0"}

# A click on a calculator key closes an open main menu, and the key works.
> {"click": {"action": "toggleMenu"}}
> {"click": {"action": "append", "value": "5"}}
= {"input": "5", "menuOpen": false}
