# The calculator starts in Basic mode, sized for it, with every panel in its first state.
= {"mode": "basic", "calcWindowClass": "calculator mode-basic", "display": "0", "menuOpen": false, "historyOpen": false, "windowSize": [300, 520]}
= {"effects": {"window": [["setLogicalSize", 300, 520]]}}
= {"prog": {"active": ["btnBase10"], "hexDisabled": true}}
= {"convert": {"inText": "0 CM", "outText": "0 FT"}, "graph": {"lastFocused": "graphEqRight"}, "history": []}
