# Choosing the currency category asks for fresh rates; the answer, or a failure, comes back later.
> {"now": "2026-12-16T09:00:00Z"}
> {"click": {"action": "setMode", "value": "convert"}}
> {"select": {"box": "category"}}
= {"convert": {"openMenu": "category"}}
> {"select": {"box": "category", "item": "currency"}}
= {"effects": {"ratesRequest": "https://api.frankfurter.app/latest?from=USD"}}
= {"convert": {"categoryTrigger": "Currency (Updating...)"}}
> {"rates": {"body": "{\"amount\":1.0,\"base\":\"USD\",\"rates\":{\"EUR\":0.5,\"GBP\":0.25}}"}}
= {"convert": {"categoryTrigger": "Currency", "fromMenu": ["EUR", "GBP", "USD"]}}

# An hour later the rates are asked for again.
> {"now": "2026-12-16T10:00:00Z"}
> {"select": {"box": "category", "item": "currency"}}
> {"rates": {"error": "no route to host"}}
= {"effects": {"console": ["Failed to fetch currency rates: no route to host"]}}
= {"convert": {"categoryTrigger": "Currency"}}

# A click on an action elsewhere closes the select menus; one inside the History panel does not.
> {"select": {"box": "from"}}
> {"click": {"action": "append", "value": "1", "inHistory": true}}
= {"convert": {"openMenu": "from"}}
> {"click": {"action": "append", "value": "1"}}
= {"convert": {"openMenu": null}}
