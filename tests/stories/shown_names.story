# The display, the History panel and a copy name things as the keys do, and what they show pastes back.
> {"click": {"action": "setMode", "value": "scientific"}}
> {"click": {"action": "toggleHistory"}}

# π, e and rand show as their keys; Backspace takes a constant whole.
> {"key": "2"}
> {"key": "*"}
> {"click": {"action": "append", "value": "Math.PI"}}
= {"input": "2*Math.PI", "display": "2×π"}
> {"key": "Backspace"}
= {"display": "2×"}
> {"click": {"action": "append", "value": "Math.E"}}
= {"display": "2×e"}
> {"key": "Escape"}
> {"click": {"action": "append", "value": "Math.random()"}}
= {"display": "rand"}
> {"key": "Backspace"}
= {"display": "0"}

# xʸ shows "^" on the display and in the History.
> {"key": "2"}
> {"click": {"action": "append", "value": "**"}}
> {"key": "3"}
= {"display": "2^3"}
> {"key": "Enter"}
= {"display": "8", "history": [{"shown": "2^3 = 8"}]}

# Every key that computes at once writes one entry, in the names its key shows.
> {"click": {"action": "clearAll"}}
> {"key": "9"}
> {"click": {"action": "sciFunc", "value": "x**2"}}
> {"click": {"action": "sciFunc", "value": "Math.sqrt(x)"}}
> {"click": {"action": "sciFunc", "value": "1/x"}}
= {"history": [{"shown": "1÷9 = 0.1111111111"}, {"shown": "√81 = 9"}, {"shown": "9^2 = 81"}, {"shown": "2^3 = 8"}]}
> {"click": {"action": "clearAll"}}
> {"key": "1"}
> {"click": {"action": "sciFunc", "value": "Math.exp(x)"}}
> {"click": {"action": "sciFunc", "value": "Math.log(x)"}}
> {"click": {"action": "sciFunc", "value": "Math.sinh(x)"}}
> {"click": {"action": "sciFunc", "value": "Math.sin(x)"}}
> {"click": {"action": "factorial"}}
= {"history": [{"shown": "0.9227673886! = 0.9697689022"}, {"shown": "sin(1.175201193) = 0.9227673886"}, {"shown": "sinh(0.9999999998) = 1.175201193"}, {"shown": "ln(2.718281828) = 0.9999999998"}, {"shown": "e^1 = 2.718281828"}, {}, {}, {}, {}]}

# In degrees the angle carries "°": taken by sin, given by sin⁻¹.
> {"click": {"action": "clearAll"}}
> {"click": {"action": "toggleAngleUnit"}}
> {"key": "3"}
> {"key": "0"}
> {"click": {"action": "sciFunc", "value": "Math.sin(x)"}}
> {"click": {"action": "toggleSecond"}}
> {"click": {"action": "sciFunc", "value": "Math.sin(x)"}}
> {"click": {"action": "toggleSecond"}}
= {"display": "30", "history": [{"raw": "asind(0.5) = 30", "shown": "sin⁻¹(0.5)° = 30"}, {"raw": "sind(30) = 0.5", "shown": "sin(30°) = 0.5"}, {}, {}, {}, {}, {}, {}, {}, {}, {}]}

# A copy of an entry is what the History shows, and pasting it back in radians gives the same value.
> {"history": 0}
> {"copy": {}}
= {"effects": {"clipboard": "sin⁻¹(0.5)° = 30"}}
> {"click": {"action": "toggleAngleUnit"}}
> {"key": "Escape"}
> {"paste": {"text": "sin⁻¹(0.5)° = 30"}}
= {"angleUnit": "rad", "input": "asind(0.5)", "display": "sin⁻¹(0.5)°"}
> {"key": "Enter"}
= {"display": "30"}
> {"paste": {"text": "sin(30°)"}}
> {"key": "Enter"}
= {"display": "0.5"}
# An unmarked call in a History text was in radians, whatever the unit now; typed alone, the unit decides.
> {"click": {"action": "toggleAngleUnit"}}
> {"paste": {"text": "sin(1.175201193) = 0.9227673886"}}
> {"key": "Enter"}
= {"angleUnit": "deg", "display": "0.9227673886"}
> {"paste": {"text": "sin(30)"}}
= {"display": "sin(30°)"}
> {"key": "Enter"}
= {"display": "0.5"}

# The other shown names paste as their keys.
> {"paste": {"text": "2^3 = 8"}}
= {"input": "2**3", "display": "2^3"}
> {"key": "Escape"}
> {"paste": {"text": "√81+e^1+ln(e)+rand×0+π-π"}}
= {"display": "√81+e^1+ln(e)+rand×0+π-π"}
> {"key": "Enter"}
= {"display": "12.71828183"}
# Backspace takes a pasted call's name whole, as it takes a constant.
> {"paste": {"text": "1+sin⁻¹("}}
= {"display": "1+sin⁻¹("}
> {"key": "Backspace"}
= {"display": "1+"}

# A restore puts back the entry as it was computed, shown in the same names.
> {"history": 1}
> {"click": {"action": "restoreHistory", "inHistory": true}}
= {"input": "sind(30)", "display": "sin(30°)"}

# A unit's code is a name: the History and a copy keep its "/", and the copy pastes back as the amount.
> {"click": {"action": "setMode", "value": "convert"}}
> {"select": {"box": "category", "item": "speed"}}
> {"select": {"box": "from", "item": "KM/H"}}
> {"select": {"box": "to", "item": "M/S"}}
> {"key": "3"}
> {"key": "6"}
> {"key": "Enter"}
> {"history": 0}
> {"copy": {}}
= {"effects": {"clipboard": "36 KM/H = 10 M/S"}}
> {"key": "Escape"}
> {"paste": {"text": "36 KM/H = 10 M/S"}}
= {"input": "36", "convert": {"from": "KM/H", "to": "M/S", "outText": "10 M/S"}}
