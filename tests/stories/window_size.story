# The window's size follows the mode and the History panel; the title bar's boxes ask the host.
> {"click": {"action": "setMode", "value": "scientific"}}
= {"effects": {"window": [["setLogicalSize", 660, 560]]}}
> {"click": {"action": "toggleHistory"}}
= {"effects": {"window": [["setLogicalSize", 920, 560]]}, "historyOpen": true}
> {"click": {"action": "setMode", "value": "graphing"}}
= {"effects": {"window": [["setLogicalSize", 640, 760]]}}
> {"click": {"action": "toggleHistory", "inHistory": true}}
= {"effects": {"window": [["setLogicalSize", 380, 760]]}}
> {"click": {"action": "closeApp"}}
= {"effects": {"window": [["closeWindow"]]}}
> {"click": {"action": "toggleMinimize"}}
= {"effects": {"window": [["minimizeWindow"]]}}
> {"click": {"action": "append", "value": "1"}}
= {"effects": {"window": []}}
