# Clear removes the selected entry, and the newest when none is selected.
> {"key": "Escape"}
> {"key": "1"}
> {"key": "+"}
> {"key": "1"}
> {"key": "Enter"}
> {"key": "Escape"}
> {"key": "2"}
> {"key": "+"}
> {"key": "2"}
> {"key": "Enter"}
> {"key": "Escape"}
> {"key": "3"}
> {"key": "+"}
> {"key": "3"}
> {"key": "Enter"}
> {"history": 1}
= {"history": [{"selected": false}, {"raw": "2+2 = 4", "selected": true}, {"selected": false}]}
> {"click": {"action": "deleteSelectedHistory", "inHistory": true}}
= {"history": [{"raw": "3+3 = 6"}, {"raw": "1+1 = 2"}]}
> {"click": {"action": "deleteSelectedHistory", "inHistory": true}}
= {"history": [{"raw": "1+1 = 2"}]}
