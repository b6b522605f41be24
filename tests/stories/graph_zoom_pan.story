# Zoom and pan: the wheel about the pointer, a drag, "+"/"-" and Shift+arrows with the graph focused,
# "0" and the Reset key; the bound fields follow, and typed bounds still work.
> {"click": {"action": "setMode", "value": "graphing"}}
> {"click": {"action": "zoomIn"}}
= {"graph": {"xMin": "-8", "xMax": "8", "yMin": "-8", "yMax": "8"}}
> {"click": {"action": "zoomOut"}}
= {"graph": {"xMin": "-10", "xMax": "10", "yMin": "-10", "yMax": "10"}}

# The wheel zooms about the pointer: at the top right corner (10, 10) stays where it is.
> {"pointer": {"kind": "wheel", "x": 300, "y": 0, "width": 300, "height": 300, "deltaY": -53}}
= {"graph": {"xMin": "-6", "xMax": "10", "yMin": "-6", "yMax": "10"}}
> {"pointer": {"kind": "wheel", "x": 300, "y": 0, "width": 300, "height": 300, "deltaY": 53}}
= {"graph": {"xMin": "-10", "xMax": "10", "yMin": "-10", "yMax": "10"}}

# A drag of 30 pixels right and 15 down, in two moves of the pointer, moves the plane with it.
> {"pointer": {"kind": "press", "x": 150, "y": 150, "width": 300, "height": 300}}
> {"pointer": {"kind": "drag", "x": 160, "y": 150, "width": 300, "height": 300}}
> {"pointer": {"kind": "drag", "x": 180, "y": 165, "width": 300, "height": 300}}
= {"graph": {"xMin": "-12", "xMax": "8", "yMin": "-9", "yMax": "11"}}

# "0" resets the view, also while tracing, unless it continues a number being typed.
> {"focus": "graph"}
> {"key": "ArrowRight", "focus": "graph"}
> {"key": "0", "focus": "graph"}
= {"withheld": true, "graph": {"xMin": "-10", "xMax": "10", "yMin": "-10", "yMax": "10"}}
> {"key": "ArrowRight", "focus": "graph", "shift": true}
> {"key": "ArrowUp", "focus": "graph", "shift": true}
= {"graph": {"xMin": "-8", "xMax": "12", "yMin": "-8", "yMax": "12", "trace": {"curve": 0, "x": "-2"}}}
# Without a trace "+" and "-" zoom about the centre (while tracing, "-" starts a negative number).
> {"pointer": {"kind": "leave"}}
> {"key": "+", "focus": "graph"}
= {"withheld": true, "graph": {"xMin": "-6", "xMax": "10", "yMin": "-6", "yMax": "10"}}
> {"key": "-", "focus": "graph"}
= {"graph": {"xMin": "-8", "xMax": "12", "yMin": "-8", "yMax": "12"}}

# Typed bounds still work, and the next zoom starts from them.
> {"edit": {"field": "gXMin", "text": "0"}}
> {"edit": {"field": "gXMax", "text": "1"}}
> {"key": "+", "focus": "graph"}
= {"graph": {"xMin": "0.1", "xMax": "0.9"}}

# The Reset key returns to the default bounds.
> {"click": {"action": "resetView"}}
= {"graph": {"xMin": "-10", "xMax": "10", "yMin": "-10", "yMax": "10"}}
