# Keys whose meaning follows the state are named for what they do now: with 2nd on the trigonometric keys
# compute their inverses, the angle-unit key names the unit in force,
# and the 2nd key says whether it is on.
= {"keyNames": [["sciFunc", "Math.sin(x)", "Sine"], ["sciFunc", "Math.cos(x)", "Cosine"], ["sciFunc", "Math.tan(x)", "Tangent"], ["sciFunc", "Math.sinh(x)", "Hyperbolic sine"], ["sciFunc", "Math.cosh(x)", "Hyperbolic cosine"], ["sciFunc", "Math.tanh(x)", "Hyperbolic tangent"], ["toggleAngleUnit", "", "Angle unit: radians"], ["toggleSecond", "", "Second functions, off"]]}
> {"click": {"action": "setMode", "value": "scientific"}}
> {"click": {"action": "toggleSecond"}}
> {"click": {"action": "toggleAngleUnit"}}
= {"keyNames": [["sciFunc", "Math.sin(x)", "Inverse sine"], ["sciFunc", "Math.cos(x)", "Inverse cosine"], ["sciFunc", "Math.tan(x)", "Inverse tangent"], ["sciFunc", "Math.sinh(x)", "Inverse hyperbolic sine"], ["sciFunc", "Math.cosh(x)", "Inverse hyperbolic cosine"], ["sciFunc", "Math.tanh(x)", "Inverse hyperbolic tangent"], ["toggleAngleUnit", "", "Angle unit: degrees"], ["toggleSecond", "", "Second functions, on"]]}
> {"click": {"action": "toggleSecond"}}
= {"keyNames": [["sciFunc", "Math.sin(x)", "Sine"], ["sciFunc", "Math.cos(x)", "Cosine"], ["sciFunc", "Math.tan(x)", "Tangent"], ["sciFunc", "Math.sinh(x)", "Hyperbolic sine"], ["sciFunc", "Math.cosh(x)", "Hyperbolic cosine"], ["sciFunc", "Math.tanh(x)", "Hyperbolic tangent"], ["toggleAngleUnit", "", "Angle unit: degrees"], ["toggleSecond", "", "Second functions, off"]]}
