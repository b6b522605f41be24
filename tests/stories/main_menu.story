# The main menu closes only where it should.
> {"click": {"action": "toggleMenu"}}
= {"menuOpen": true}
# A click on a calculator key closes it, so it never stays over the display.
> {"click": {"action": "append", "value": "5"}}
= {"menuOpen": false, "input": "5"}
> {"click": {"action": "toggleMenu"}}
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
