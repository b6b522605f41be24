# Fetched rates are kept in the cache folder, with "Keep History" off, and the next start converts with
# them at once, without a network.
> {"now": "2026-12-15T18:00:00Z"}
> {"click": {"action": "setMode", "value": "convert"}}
> {"select": {"box": "category", "item": "currency"}}
> {"rates": {"body": "{\"date\":\"2026-12-15\",\"rates\":{\"EUR\":0.5,\"GBP\":0.25}}"}}
= {"keepHistory": false, "convert": {"ratesNote": "Rates of 2026-12-15"}, "effects": {"keepRates": {"date": "2026-12-15", "codes": 3}}}
! exists cache/rates.json
! missing state/history.json

! restart
> {"now": "2026-12-16T09:00:00Z"}
> {"click": {"action": "setMode", "value": "convert"}}
# The kept rates are older than an hour: they are asked for again, but listed and used meanwhile.
> {"select": {"box": "category", "item": "currency"}}
= {"effects": {"ratesRequest": "https://api.frankfurter.app/latest?from=USD"}}
= {"convert": {"categoryTrigger": "Currency", "fromMenu": ["EUR", "GBP", "USD"], "ratesNote": "Updating…"}}
> {"click": {"action": "append", "value": "4"}}
= {"convert": {"inText": "4 EUR", "outText": "2 GBP"}}
> {"rates": {"error": "Could not resolve host"}}
= {"convert": {"ratesNote": "Rates of 2026-12-15 · offline", "from": "EUR", "to": "GBP", "outText": "2 GBP"}}
= {"notice": "Currency rates not updated: no connection to the rates service"}

# A hostile answer replaces neither the rates in force nor the kept ones.
> {"click": {"action": "refreshRates"}}
> {"rates": {"body": "{\"rates\":{\"EUR\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}}"}}
= {"convert": {"fromMenu": ["EUR", "GBP", "USD"], "outText": "2 GBP"}, "effects": {"keepRates": null}}
> {"click": {"action": "refreshRates"}}
> {"rates": {"body": "[1, 2, 3]"}}
= {"convert": {"ratesNote": "Rates of 2026-12-15 · offline"}, "effects": {"keepRates": null}}

! restart
> {"now": "2026-12-16T09:30:00Z"}
> {"click": {"action": "setMode", "value": "convert"}}
> {"select": {"box": "category", "item": "currency"}}
= {"convert": {"fromMenu": ["EUR", "GBP", "USD"], "ratesNote": "Updating…"}}
