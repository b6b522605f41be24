# Restore with nothing selected changes nothing.
> {"click": {"action": "restoreHistory", "inHistory": true}}
= unchanged
= {"effects": {"window": [], "console": []}}
