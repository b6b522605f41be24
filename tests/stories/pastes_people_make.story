# A History text pastes its calculation.
> {"paste": {"text": "6×7 = 42"}}
= {"input": "6*7", "notice": null}
# Grouping commas go where exactly three digits follow; any other comma is refused, and the window says so.
> {"key": "Escape"}
> {"paste": {"text": "1,234.5"}}
= {"input": "1234.5"}
> {"key": "Escape"}
> {"paste": {"text": "1,234,567"}}
= {"input": "1234567"}
> {"paste": {"text": "1,23"}}
= {"input": "1234567", "notice": "Paste refused: \",\" cannot be entered in Basic mode"}
# The next action clears the notice.
> {"key": "+"}
= {"notice": null}

# The names the keys show call their functions; in degrees the circular ones take degrees.
> {"click": {"action": "setMode", "value": "scientific"}}
> {"key": "Escape"}
> {"paste": {"text": "√9"}}
> {"key": "Enter"}
= {"display": "3"}
> {"paste": {"text": "π"}}
= {"input": "Math.PI"}
> {"key": "Escape"}
> {"paste": {"text": "sin(0)+ln(e)"}}
> {"key": "Enter"}
= {"display": "1"}
> {"click": {"action": "toggleAngleUnit"}}
> {"paste": {"text": "sin(30)"}}
= {"input": "sind(30)"}
> {"key": "Enter"}
= {"display": "0.5"}
# What the history writes pastes back as well.
> {"paste": {"text": "Math.asin(1) = 1.570796327"}}
= {"input": "Math.asin(1)"}

# Programming mode: the prefix of the current base is taken, another base's is not.
> {"click": {"action": "setMode", "value": "programmer"}}
> {"click": {"action": "setBase", "value": "16"}}
> {"key": "Escape"}
> {"paste": {"text": "0x1F"}}
= {"input": "1F"}
> {"key": "Escape"}
> {"paste": {"text": "0o17"}}
= {"input": "0", "notice": "Paste refused: \"o\" cannot be entered in Programming mode in base 16"}
> {"click": {"action": "setBase", "value": "8"}}
> {"paste": {"text": "0o17"}}
= {"input": "17"}

# Convert mode takes the amount of a conversion.
> {"click": {"action": "setMode", "value": "convert"}}
> {"paste": {"text": "2 M = 6.5617 FT"}}
= {"input": "2"}

# Graphing, no field focused: a paste replaces the formula.
> {"click": {"action": "setMode", "value": "graphing"}}
> {"paste": {"text": "x*3"}}
> {"paste": {"text": "x+1"}}
= {"graph": {"eqRight": "x+1"}}
