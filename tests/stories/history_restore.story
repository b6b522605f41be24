# Restore puts an entry back into the calculator.

# A converter entry names a unit: it switches to convert mode and brings back the number only.
> {"click": {"action": "setMode", "value": "convert"}}
> {"click": {"action": "append", "value": "1"}}
> {"click": {"action": "append", "value": "2"}}
> {"click": {"action": "calculate"}}
> {"click": {"action": "setMode", "value": "basic"}}
> {"click": {"action": "append", "value": "9"}}
> {"history": 0}
> {"click": {"action": "restoreHistory", "inHistory": true}}
= {"mode": "convert", "input": "12"}

# An arithmetic entry restored in programmer mode goes back to the mode it was written in.
> {"click": {"action": "setMode", "value": "basic"}}
> {"click": {"action": "clearAll"}}
> {"click": {"action": "append", "value": "8"}}
> {"click": {"action": "append", "value": "+"}}
> {"click": {"action": "append", "value": "1"}}
> {"click": {"action": "calculate"}}
> {"click": {"action": "setMode", "value": "programmer"}}
> {"history": 0}
> {"click": {"action": "restoreHistory", "inHistory": true}}
= {"mode": "basic", "input": "8+1"}

# A graph entry fills the panel, switches to graphing mode at its size and plots; the entry stays.
> {"click": {"action": "setMode", "value": "graphing"}}
> {"edit": {"field": "graphEqRight", "text": "x*2"}}
> {"edit": {"field": "gXMax", "text": "4"}}
> {"click": {"action": "plotGraph"}}
> {"edit": {"field": "graphEqRight", "text": "x"}}
> {"edit": {"field": "gXMax", "text": "9"}}
> {"click": {"action": "setMode", "value": "basic"}}
= {"graph": {"plotCount": 6}}
> {"history": 0}
> {"click": {"action": "restoreHistory", "inHistory": true}}
= {"mode": "graphing", "calcWindowClass": "calculator mode-graphing", "effects": {"window": [["setLogicalSize", 380, 760]]}}
= {"graph": {"eqRight": "x*2", "xMax": "4", "plotCount": 7}, "input": "8+1"}
# The selection stays.
= {"history": [{"selected": true}, {}, {}]}
