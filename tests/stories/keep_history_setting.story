# "Keep History" is a main-menu item, off at first start; each switch asks the host to store or delete.
= {"keepHistory": false}
> {"click": {"action": "append", "value": "2"}}
> {"click": {"action": "calculate"}}
= {"effects": {"store": null}}
> {"click": {"action": "toggleMenu"}}
> {"click": {"action": "toggleKeepHistory"}}
= {"keepHistory": true, "menuOpen": false, "effects": {"store": {"keepHistory": true, "entries": 1}}}
# Each change of the history asks for a store; a selection or a redraw changes nothing kept.
> {"click": {"action": "append", "value": "+1"}}
= {"effects": {"store": null}}
> {"click": {"action": "calculate"}}
= {"effects": {"store": {"keepHistory": true, "entries": 2}}}
> {"history": 0}
= {"effects": {"store": null}}
> {"click": {"action": "deleteSelectedHistory"}}
= {"effects": {"store": {"keepHistory": true, "entries": 1}}}
# Switching off deletes what was stored, and nothing is stored while off.
> {"click": {"action": "toggleKeepHistory"}}
= {"keepHistory": false, "effects": {"store": {"keepHistory": false, "entries": 0}}}
> {"click": {"action": "calculate"}}
= {"effects": {"store": null}}
