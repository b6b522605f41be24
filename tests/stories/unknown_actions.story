# A misspelt action, or a value outside its action's type, is said on the console and changes nothing.
> {"click": {"action": "toggleMenu"}}
> {"click": {"action": "apend", "value": "7"}}
= unchanged
= {"effects": {"console": ["Unknown action \"apend\""]}, "menuOpen": true}
> {"click": {"action": "setBase", "value": "12"}}
= unchanged
= {"effects": {"console": ["Action \"setBase\" does not take the value \"12\""]}}
