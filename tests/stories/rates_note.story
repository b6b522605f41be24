# The Currency category says which rates are in force and how old they are; other categories name none.
> {"now": "2026-12-16T09:00:00Z"}
> {"click": {"action": "setMode", "value": "convert"}}
= {"convert": {"ratesNote": null}}
# Nothing fetched yet: the choice waits for the request.
> {"select": {"box": "category", "item": "currency"}}
= {"convert": {"ratesNote": "Updating…", "categoryTrigger": "Currency (Updating...)"}}
# No connection: the built-in rates, said to be offline, and the reason once.
> {"rates": {"error": "no route to host"}}
= {"convert": {"ratesNote": "Built-in rates · offline"}, "notice": "Currency rates not updated: no connection to the rates service"}
> {"click": {"action": "append", "value": "1"}}
= {"notice": null, "convert": {"ratesNote": "Built-in rates · offline"}}
# Rates of a day.
> {"select": {"box": "category", "item": "currency"}}
= {"convert": {"ratesNote": "Updating…"}}
> {"rates": {"body": "{\"amount\":1.0,\"base\":\"USD\",\"date\":\"2026-12-15\",\"rates\":{\"EUR\":0.5}}"}}
= {"convert": {"ratesNote": "Rates of 2026-12-15"}, "notice": null, "effects": {"keepRates": {"date": "2026-12-15", "codes": 2}}}
# The service failing: the rates in force stay, said to be offline, and the service's error said once.
> {"click": {"action": "refreshRates"}}
= {"convert": {"ratesNote": "Updating…"}}
> {"rates": {"body": "{\"message\":\"unavailable\"}", "status": 503}}
= {"convert": {"ratesNote": "Rates of 2026-12-15 · offline", "fromMenu": ["EUR", "USD"]}, "notice": "Currency rates not updated: the rates service answered with error 503", "effects": {"keepRates": null}}
# A bad answer is no rates either.
> {"click": {"action": "refreshRates"}}
> {"rates": {"body": "<html>"}}
= {"convert": {"ratesNote": "Rates of 2026-12-15 · offline"}, "notice": "Currency rates not updated: the rates service's answer could not be used", "effects": {"keepRates": null}}
# A week on the rates still serve quietly; past seven days they say their age.
> {"now": "2026-12-22T23:59:59Z"}
> {"click": {"action": "refreshRates"}}
> {"rates": {"body": "{\"date\":\"2026-12-15\",\"rates\":{\"EUR\":0.5}}"}}
= {"convert": {"ratesNote": "Rates of 2026-12-15"}}
> {"now": "2026-12-24T00:00:00Z"}
> {"click": {"action": "append", "value": "2"}}
= {"convert": {"ratesNote": "Rates of 2026-12-15 · 9 days old"}}
> {"click": {"action": "refreshRates"}}
> {"rates": {"error": "timed out"}}
= {"convert": {"ratesNote": "Rates of 2026-12-15 · 9 days old · offline"}}
# Another category names no rates.
> {"select": {"box": "category", "item": "length"}}
= {"convert": {"ratesNote": null}}
