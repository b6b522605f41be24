# The trace: with the graph focused the arrows move a point along the chosen curve, a typed number jumps
# it, the pointer traces the nearest point, and Ctrl+C copies "(x, y)".
> {"click": {"action": "setMode", "value": "graphing"}}
> {"edit": {"field": "graphEqRight", "text": "1/x"}}
> {"click": {"action": "addFormula", "value": "1"}}
> {"edit": {"field": "graphEqRight2", "text": "x^2/4"}}
> {"focus": "graph"}
= {"graph": {"trace": null}}

# The first arrow shows the point in the middle; 1/x has no value there.
> {"key": "ArrowRight", "focus": "graph"}
= {"withheld": true, "graph": {"trace": {"curve": 0, "x": "0", "y": "undefined"}, "drawing": {"traceMark": []}}}
> {"key": "ArrowRight", "focus": "graph"}
= {"graph": {"trace": {"curve": 0, "x": "0.06666666667", "y": "15"}}}
> {"key": "PageDown", "focus": "graph"}
= {"graph": {"trace": {"x": "-0.6", "y": "-1.666666667"}}}
> {"key": "End", "focus": "graph"}
= {"graph": {"trace": {"x": "10", "y": "0.1"}, "drawing": {"traceMark": [[295, 143.5, 305, 153.5], [295, 153.5, 305, 143.5]], "traceStyle": {"stroke": "trace"}}}}
> {"key": "Home", "focus": "graph"}
= {"graph": {"trace": {"x": "-10", "y": "-0.1"}}}

# Down chooses the next curve, keeping x.
> {"key": "ArrowDown", "focus": "graph"}
= {"graph": {"trace": {"curve": 1, "x": "-10", "y": "25"}}}

# A typed number jumps the trace to that x.
> {"key": "3", "focus": "graph"}
> {"key": ".", "focus": "graph"}
> {"key": "5", "focus": "graph"}
= {"withheld": true, "graph": {"trace": {"curve": 1, "x": "3.5", "y": "3.0625"}, "eqRight": "1/x"}}
> {"copy": {}}
= {"effects": {"clipboard": "(3.5, 3.0625)"}}

# The pointer traces the nearest point: at the middle of the left edge the nearest is 1/x near x = -10.
> {"pointer": {"kind": "move", "x": 0, "y": 150, "width": 300, "height": 300}}
= {"graph": {"trace": {"curve": 0, "x": "-10", "y": "-0.1"}}}
# In the page's pixels: a graph drawn at 600 pixels square halves them.
> {"pointer": {"kind": "move", "x": 300, "y": 300, "width": 600, "height": 600}}
= {"graph": {"trace": {"curve": 1, "x": "0", "y": "0"}}}
> {"pointer": {"kind": "leave"}}
= {"graph": {"trace": null, "drawing": {"traceMark": []}}}
