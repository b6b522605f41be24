# The scientific keypad's memory, 2nd, angle unit, factorial and root keys.
= {"memory": null, "second": false, "angleUnit": "rad"}
> {"click": {"action": "setMode", "value": "scientific"}}

# 5 m+ AC 2 m+ AC mr gives 7; the mark shows while the memory holds a value.
> {"click": {"action": "append", "value": "5"}}
> {"click": {"action": "memory", "value": "add"}}
= {"memory": "5", "display": "5", "history": []}
> {"click": {"action": "clearAll"}}
> {"click": {"action": "append", "value": "2"}}
> {"click": {"action": "memory", "value": "add"}}
> {"click": {"action": "clearAll"}}
> {"click": {"action": "memory", "value": "recall"}}
= {"memory": "7", "display": "7"}
# m- of an entry that is no number leaves the memory as it was.
> {"click": {"action": "append", "value": "/"}}
> {"click": {"action": "append", "value": "0"}}
> {"click": {"action": "memory", "value": "subtract"}}
= {"memory": "7"}
> {"click": {"action": "clearAll"}}
> {"click": {"action": "append", "value": "9"}}
> {"click": {"action": "memory", "value": "subtract"}}
= {"memory": "-2"}
# After an operator a negative memory goes in parentheses.
> {"click": {"action": "append", "value": "*"}}
> {"click": {"action": "memory", "value": "recall"}}
= {"display": "9×(-2)"}
> {"click": {"action": "memory", "value": "clear"}}
= {"memory": null}

# 2nd then 1 sin gives asin(1).
> {"click": {"action": "clearAll"}}
> {"click": {"action": "toggleSecond"}}
= {"second": true}
> {"click": {"action": "append", "value": "1"}}
> {"click": {"action": "sciFunc", "value": "Math.sin(x)"}}
= {"display": "1.570796327", "second": true}
> {"click": {"action": "toggleSecond"}}
= {"second": false}

# In degrees 30 sin gives 0.5, and 2nd 0.5 sin gives 30.
> {"click": {"action": "toggleAngleUnit"}}
= {"angleUnit": "deg"}
> {"click": {"action": "clearAll"}}
> {"click": {"action": "append", "value": "30"}}
> {"click": {"action": "sciFunc", "value": "Math.sin(x)"}}
= {"display": "0.5"}
> {"click": {"action": "toggleSecond"}}
> {"click": {"action": "sciFunc", "value": "Math.sin(x)"}}
= {"display": "30"}
> {"click": {"action": "toggleSecond"}}
> {"click": {"action": "toggleAngleUnit"}}
= {"angleUnit": "rad", "second": false}

# 5 x! gives 120, logged readably.
> {"click": {"action": "clearAll"}}
> {"click": {"action": "append", "value": "5"}}
> {"click": {"action": "factorial"}}
= {"display": "120", "history": [{"shown": "5! = 120"}, {}, {}, {}]}

# 27 ʸ√x 3 = gives 3.
> {"click": {"action": "clearAll"}}
> {"click": {"action": "append", "value": "27"}}
> {"click": {"action": "rootOf"}}
= {"display": "27ʸ√"}
> {"click": {"action": "append", "value": "3"}}
> {"click": {"action": "calculate"}}
= {"display": "3"}

# The memory keys reach the engine from every mode's clicks alike; a bad value is a page fault.
> {"click": {"action": "memory", "value": "store"}}
= {"effects": {"console": ["Action \"memory\" does not take the value \"store\""]}}
