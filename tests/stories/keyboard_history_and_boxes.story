# The History list and the window's boxes from the keyboard. "control" names what holds the focus: the
# History list (the list, or one of its entries), or a box: "close", "minimize", "closeHistory".

> {"key": "7"}
> {"key": "*"}
> {"key": "6"}
> {"key": "Enter"}
> {"key": "Escape"}
> {"key": "2"}
> {"key": "+"}
> {"key": "3"}
> {"key": "Enter"}
> {"key": "Escape"}
> {"key": "9"}
> {"key": "-"}
> {"key": "1"}
> {"key": "Enter"}
# A hidden list takes no keys.
> {"key": "ArrowDown", "control": "historyList"}
= {"historyHighlight": null, "input": "8", "withheld": false}
> {"click": {"action": "toggleHistory"}}

# Reached with Tab, the first arrow highlights the newest entry; the arrows stop at either end.
> {"key": "ArrowDown", "control": "historyList"}
= {"historyHighlight": 0, "input": "8", "withheld": true}
> {"key": "ArrowUp", "control": "historyList"}
= {"historyHighlight": 0}
> {"key": "End", "control": "historyList"}
> {"key": "ArrowDown", "control": "historyList"}
= {"historyHighlight": 2, "history": [{"selected": false}, {"selected": false}, {"selected": false}]}

# Space selects the highlighted entry, as a click on it does, and keeps the keyboard in the list.
> {"key": "ArrowUp", "control": "historyList"}
> {"key": " ", "control": "historyList"}
= {"historyHighlight": 1, "history": [{"selected": false}, {"raw": "2+3 = 5", "selected": true}, {"selected": false}], "input": "8", "withheld": true}

# Typing still reaches the calculator; the highlight stays on its entry as a new one comes in above it.
# A typed key is a newer act than the selection, which it ends.
> {"key": "+", "control": "historyList"}
> {"key": "1", "control": "historyList"}
> {"key": "=", "control": "historyList"}
= {"input": "9", "historyHighlight": 2, "history": [{"raw": "8+1 = 9"}, {}, {"raw": "2+3 = 5", "selected": false}, {}]}

# Enter restores the highlighted entry, as "Restore" does, and hands the keyboard back to the calculator.
> {"key": "End", "control": "historyList"}
> {"key": "Enter", "control": "historyList"}
= {"input": "7*6", "display": "7×6", "historyHighlight": null, "history": [{}, {}, {"selected": false}, {"raw": "7*6 = 42", "selected": true}], "historyOpen": true, "withheld": true}

# Escape leaves the list, the entry kept; with nothing highlighted it is AC, as anywhere.
> {"key": "ArrowUp", "control": "historyList"}
= {"historyHighlight": 3}
> {"key": "Escape", "control": "historyList"}
= {"historyHighlight": null, "input": "7*6", "withheld": true}
> {"key": "Escape", "control": "historyList"}
= {"input": "0"}

# Tab leaves it and is not withheld; a key from elsewhere, or a click elsewhere, means the focus has gone.
> {"key": "ArrowDown", "control": "historyList"}
> {"key": "Tab", "control": "historyList"}
= {"historyHighlight": null, "withheld": false}
> {"key": "ArrowDown", "control": "historyList"}
> {"key": "7"}
= {"historyHighlight": null, "input": "7"}
> {"key": "ArrowDown", "control": "historyList"}
> {"click": {"action": "append", "value": "8"}}
= {"historyHighlight": null, "input": "78"}
# A click on an entry while the keyboard is in the list takes the highlight with it.
> {"key": "ArrowDown", "control": "historyList"}
> {"history": 1}
= {"historyHighlight": 1, "history": [{}, {"selected": true}, {}, {}]}
# Deleting the highlighted entry leaves nothing highlighted.
> {"click": {"action": "deleteSelectedHistory", "inHistory": true}}
= {"historyHighlight": null, "history": [{}, {}, {}]}

# The History panel's close box: Enter or Space does what a click does; other keys reach the calculator.
> {"key": "9", "control": "closeHistory"}
= {"input": "789", "historyOpen": true}
> {"key": " ", "control": "closeHistory"}
= {"historyOpen": false, "windowSize": [300, 520], "input": "789", "withheld": true}

# The title bar's boxes likewise.
> {"key": "Enter", "control": "minimize"}
= {"effects": {"window": [["minimizeWindow"]]}, "input": "789", "withheld": true}
> {"key": "Escape", "control": "minimize"}
= {"effects": {"window": []}, "input": "0"}
> {"key": "Enter", "control": "close"}
= {"effects": {"window": [["closeWindow"]]}, "input": "0", "withheld": true}
