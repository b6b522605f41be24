# The main menu closes only where it should.
> {"click": {"action": "toggleMenu"}}
= {"menuOpen": true}
# An ordinary key leaves it open.
> {"click": {"action": "append", "value": "5"}}
= {"menuOpen": true}
# A click inside the History panel that finds no action, or on an entry: nothing.
> {"click": null, "inHistory": true}
> {"history": 0}
= {"menuOpen": true}
# Empty space, or an inert key such as "mc".
> {"click": null}
= {"menuOpen": false}

> {"click": {"action": "toggleMenu"}}
> {"click": {"action": "toggleMenu"}}
= {"menuOpen": false}
> {"click": {"action": "toggleMenu"}}
> {"click": {"action": "setMode", "value": "scientific"}}
= {"menuOpen": false}
> {"click": {"action": "toggleMenu"}}
> {"click": {"action": "toggleHistory"}}
= {"menuOpen": false}
