# Graphing mode with several formulas: each further one is added, drawn in its own line style, can be
# removed, and a plot's history entry brings them all back.
> {"click": {"action": "setMode", "value": "graphing"}}
= {"windowSize": [380, 760], "graph": {"formulas": [{"text": "sin(x)*x", "kind": "y", "style": "solid"}], "furtherCurves": []}}

> {"click": {"action": "addFormula", "value": "1"}}
= {"windowSize": [380, 812], "graph": {"lastFocused": "graphEqRight2", "eqRight2": ""}}
> {"click": {"action": "append", "value": "x"}}
> {"click": {"action": "append", "value": "^"}}
> {"click": {"action": "append", "value": "2"}}
= {"graph": {"formulas": [{"style": "solid"}, {"text": "x^2", "kind": "y", "style": "dashed"}]}}
= {"graph": {"furtherCurves": [{"style": {"stroke": "curve", "lineWidth": 2, "dash": [8, 5]}}]}}

# The third is an x-formula, dotted; one that does not evaluate is marked and the others still draw.
> {"click": {"action": "addFormula", "value": "2"}}
> {"focus": "graphEqLeft3"}
> {"edit": {"field": "graphEqLeft3", "text": "x"}}
> {"edit": {"field": "graphEqRight3", "text": "sin("}}
= {"windowSize": [380, 864], "graph": {"formulas": [{"failed": false}, {"failed": false}, {"text": "sin(", "kind": "x", "style": "dotted", "failed": true}]}}
> {"edit": {"field": "graphEqRight3", "text": "y^2/5"}}
= {"graph": {"formulas": [{}, {}, {"text": "y^2/5", "kind": "x", "failed": false}]}}
# A fourth cannot be added.
> {"click": {"action": "addFormula", "value": "2"}}
= {"graph": {"formulas": [{}, {}, {}]}}

> {"key": "Enter", "focus": "graphEqRight3"}
= {"history": [{"raw": "P: y = sin(x)*x\nP: y = x^2\nP: x = y^2/5\nX: -10 to 10\nY: -10 to 10"}]}

# Removing the second moves the third up, into the dashed style.
> {"click": {"action": "removeFormula", "value": "1"}}
= {"windowSize": [380, 812], "graph": {"eqRight2": "y^2/5", "eqLeft2": "x", "eqRight3": "", "formulas": [{"style": "solid"}, {"text": "y^2/5", "kind": "x", "style": "dashed"}]}}
> {"click": {"action": "removeFormula", "value": "1"}}
= {"windowSize": [380, 760], "graph": {"formulas": [{"text": "sin(x)*x"}], "furtherCurves": []}}

# The restore brings back all three.
> {"history": 0}
> {"click": {"action": "restoreHistory", "inHistory": true}}
= {"windowSize": [380, 864], "graph": {"formulas": [{"text": "sin(x)*x"}, {"text": "x^2"}, {"text": "y^2/5", "kind": "x"}]}}
